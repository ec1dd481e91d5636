; Searching
(find 3 '(1 2 3 4))                               => 3
(find 5 '(1 2 . 5))                               => ()
(find 3 '(1 2 3) :test-not =)                     => 1
(find 2 '(1 2 3) :test < :test-not <)             => 3
(find "b" '(("a") ("b")) :key car :unknown 1)     => ("b")
(find-if-not odd? '(1 2 3))                       => 2
(position 'c '(a b c))                            => 2
(count-if odd? '(1 2 3))                          => 2
(count 'z '())                                    => 0
(loom:member 2.0 '(1 2 3))                        => (2 3)
(member-if zero? '(1 0 2) :start 2)               => (0 2)
(loom:assoc 'b '((a . 1) (b . 2)))                => (b . 2)
(rassoc-if even? '((a . 1) (b . 2)))              => (b . 2)
(assoc-if zero? '(() (0)))                        !! bad association list entry - ()
(find 1 'x)                                       !! incorrect type - x

; Filtering
(define items (list 'a 'b 'a 'c))
(list (remove 'a items) (remove 'a items :count 1) items)  => ((b c) (b a c) (a b a c))
(remove-if-not odd? '(1 2 3 4) :count 0)          => (1 2 3 4)
(eq? (cdr items) (delete 'a items))               => #t
items                                             => (a b c)
(delete-if odd? (list 2 1 1))                     => (2)

; Only the elements from :start up to :end are tested.
(position 'a '(a b a a) :start 1)                 => 2
(find-if odd? '(x 2 4 5) :start 1 :end 3)         => ()
(count 'a '(a a a a) :start 1 :end 3)             => 2
(remove 'a '(a a b a a) :start 1 :end 4)          => (a b a)
(delete 'a (list 'a 'a 'b 'a 'a) :start 1 :end 4) => (a b a)
(remove 'a '(a) :start 9 :end '())                => (a)
(find 1 '(1) :end 'x)                             !! incorrect type - x

; Mapping
(mapcar list '(1 2 3) '("a" "b"))                 => ((1 "a") (2 "b"))
(mapc display '(1 2))                             => (1 2)
(for-each display '(1 2))                         >> 12
(maplist length '(a b c))                         => (3 2 1)
(mapcan (lambda (n) (if (odd? n) (list n n) 'skipped)) '(1 2 3))  => (1 1 3 3)
(mapcon list '(1 2))                              => ((1 2) (2))
(mapcar car 5)                                    => ()
(mapcar car)                                      !! too few arguments
(some (lambda (a b) (and (< a b) b)) '(3 1) '(2 5))  => 5
(list (every odd? '()) (every odd? '(1 2)))       => (#t ())
(list (notany odd? '(2 4)) (notany odd? '(2 3)))  => (#t ())
(list (notevery odd? '(1 2)) (notevery odd? '(1)))   => (#t ())

; A walk is on the Lisp stacks alone: it can be left, entered again, and nested deeply.
(list (catch 'out (mapcar (lambda (a b) (throw 'out b)) '(1) '(2))) 'next)  => (2 next)
(define again '())
(position-if (lambda (x) (call/cc (lambda (k) (if (eq? x 'b) (set! again k)) (eq? x 'd)))) '(a b c d))
  => 3
(again #t)                                        => 1
(define (nest n) (if (= n 0) 'bottom (some nest (list (- n 1)))))
slow (nest 7000)                                  => bottom
(find-if (lambda (x) (show-control-stack 1)) '(a))
  >> \nControl Stack Top:\n SeqTest\n  x: ()\n  list: (a)\n  keyfcn: ()\n<*>\n  work: ()
