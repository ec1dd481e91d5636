; Making lists
(list (list*) (list* 1) (list* 1 2 '(3)))          => (() 1 (1 2 3))
(acons "k" "v" '((a . 1)))                         => (("k" . "v") (a . 1))
(pairlis '(a b c) '(1 2) '((z . 0)))               => ((b . 2) (a . 1) (z . 0))

; Accessors stop quietly at NIL, but not at another atom.
(list (first '(1)) (rest '(1)) (second '(1 2)) (third '(1)) (fourth '(1 2 3 4))) => (1 () 2 () 4)
(list (cdar '((1 . 2))) (caddar '((1 2 3))) (cdaadr '(0 ((1 . 2)))))             => (2 3 2)
(cadr '(1 . 2))                                    !! incorrect type - 2
(apply set-cdr! (list (list 1) 2))                 => (1 . 2)
(apply set-car! '(() 1))                           !! incorrect type - ()
(%cdr (%set-cdr! (%set-car! (list 1) 2) 3))        => 3
(%car 5)                                           !! incorrect type - 5
(%cdr '())                                         !! incorrect type - ()
(%set-car! (lambda () 1) 5)                        !! incorrect type - #<Procedure <*>>

; A dotted tail ends a walk.
(list (length '(1 2 . 3)) (last-pair '(1 2 . 3)) (last-pair '())) => (2 (2 . 3) ())
(list (list-ref '(a b) 1) (list-ref '(a . b) 1) (list-tail '(a b . c) 5)) => (b () c)
(list-ref '(a) -1)                                 !! bad argument
(length "abc")                                     !! incorrect type - "abc"
(list (reverse '(1 2 . 3)) (copy-list '(1 2 . 3)) (copy-tree '(1 (2) . 3)))
  => ((2 1) (1 2) (1 (2) . 3))

; How deep each copy goes
(define alist '((a (1))))
(mapcar (lambda (copy) (list (eq? (car copy) (car alist)) (eq? (cadar copy) (cadar alist))))
        (list (copy-list alist) (copy-alist alist) (copy-tree alist)))
  => ((#t #t) (() #t) (() ()))
(let ((shared (list 1))) (copy-tree (list shared shared shared))) => ((1) (1) (1))
(let ((ring (list 1 2 3))) (set-car! (cddr ring) ring) (copy-tree ring)) !! value stack overflow

; Joining
(list (append) (append '() 5) (append '(1 . 2) '() '(3) 4)) => (() 5 (1 3 . 4))
(eq? alist (cdr (append '(0) alist)))              => #t
(append '(1) 2 '(3))                               !! incorrect type - 2
(let ((a (list 1))) (list (append! 7 a '() (list 2) 8) a)) => ((1 2 . 8) (1 2 . 8))

; Searching
(list (memq "b" '("b")) (memv "b" '("a" "b")) (memv '(1) '((1))) (member '(1) '(0 (1.0) 2)))
  => (() ("b") () ((1) 2))
(list (assq 'a '(x (a . 1))) (assv 1.0 '((1 . one))) (assoc '(k) '(((k) . 2))) (assq 'z alist))
  => ((a . 1) (1 . one) ((k) . 2) ())

; Neither depth nor length costs native stack.
(define (nest n wrap) (let loop ((n n) (x '())) (if (= n 0) x (loop (- n 1) (wrap x)))))
slow (let ((deep (nest 300000 list))) (equal? deep (copy-tree deep)))                => #t
slow (let ((long (nest 300000 (lambda (x) (cons 0 x))))) (equal? long (copy-tree long))) => #t
slow (equal? (nest 100000 vector) (nest 100001 vector))                             => ()
