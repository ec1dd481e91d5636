; Quasiquote
(qq-process '(a ,b ,@c d))      => (append (list (quote a)) (list b) c (list (quote d)) ())
(qq-process '(a . ,b))          => (append (list (quote a)) b)
`(1 (,(+ 1 1) "s") ,@(list 3 4) . end)          => (1 (2 "s") 3 4 . end)
`#(a ,b)                        => #(a (unquote b))
(let ((x '(+ 1 2))) (eval ``(a ,,x)))           => (a 3)
`,@x                            !! ,@ after ` in x
`(a unquote b c)                !! malformed , in (unquote b c)
`(a . ,@b)                      !! dotted ,@ in (unquote-splicing b)

; What is expanded, and what is not
(%expand-macros '(f (when a b) '(when c) . 1))  => (f (if a (begin b)) (quote (when c)) . 1)
(%expand-macros '`(,(when a)))                  => (append (list (when a)) ())
(%expand-macros '(cond (when a) ((unless b)) . c))  => (cond (when a) ((if (not b) (begin))) . c)
(%expand-macros '(set! when (when a)))          => (set! when (if a (begin)))
(%expand-macros '(let* (a (when (when b))) c))  => (let* (a (when (if b (begin)))) c)
(%expand-macros '(let loop ((i (when a))) i))   => (let loop ((i (if a (begin)))) i)
(%expand-macros '(lambda (when &optional (a (when b))) (when c)))
  => (lambda (when &optional (a (when b))) (if c (begin)))
(%expand-macros '(multiple-value-bind (when) (when a) (when b)))
  => (multiple-value-bind (when) (if a (begin)) (if b (begin)))

; Definitions
(%expand-macros '(define (f) (define x 1) (define (g) x) (g) (define y 2)))
  => (define f (named-lambda f () (letrec ((x 1) (g (named-lambda g () x))) (g) (define y 2))))
(%expand-macros '(define ((adder n) . x) n))    => (define adder (named-lambda adder (n) (lambda x n)))
(%expand-macros '(define x (lambda (a) a) 2))   => (define x (named-lambda x (a) a))
(%expand-macros '(define x))                    => (define x ())
(define-integrable (all . args) (declare whatever) (syntax whatever) args)
(all 1 2)                                       => (1 2)

; Making macros
(define-macro (my-when test &body body) `(when ,test ,@body))
(my-when 1 2 3)                 => 3
(macro-expand '(my-when a b))   => (when a b)
(my-when)                       !! too few arguments
(compiler-syntax my-when (lambda (form) '(quote syntax-wins)))  => my-when
(my-when 1 2)                   => syntax-wins
(subst 'x 1 '(1 (2 1.0) . 1))   => (x (2 x) . x)

; Standard macros
(define a 1)
(define b 2)
(define (both) (list a b))
(fluid-let ((a b) (b a)) (both))                => (2 1)
(fluid-let (a (b 5)) (set! a 9) (car 0))        !! incorrect type - 0
(both)                                          => (1 2)
(map (lambda (x) (case x ((1 2) 'low) (3 'three) (else 'other))) '(2 3 4))  => (low three other)
(multiple-value-list (values 1 2))              => (1 2)
(begin (multiple-value-set! (a b) (values 3)) (both))           => (3 ())
(list (dec! a 2) (inc! a))                      => (2 4)
(begin (push! 1 b) (push! 2 b))                 => (2 1)
(list (pop! b) (pop! b) (pop! b))               => (() 1 2)
(dotimes (i 3) (display i))                     >> 012
(let ((n 5)) (dotimes (i n i) (dec! n)))        => 3
(let ((n 5)) (dotimes2 (i n i) (dec! n)))       => 3
(let (all) (dolist (x '(a b) all) (push! x all)))               => (b a)
(let (all) (dolist2 (x '(a b) all) (push! x all)))              => (b a)
(do ((i 0 (+ i 1)) (same 'k) (none)) ((= i 3) (list i same none)))  => (3 k ())
(do () (#t))                                    => ()
(time (display 'x))                             >> x\nElapsed time: <*> seconds
slow (dotimes (i 100000 i))                     => 100000

; Common Lisp names
(defun twice (x) (progn (setq x (* x 2)) x))
(defmacro swap (x y) (list y x))
(list (swap 4 twice) (mapcar #'1- '(1 2)) (nth '(a b) 1) (string-equal "a" "A"))  => (8 (0 1) b #t)
(begin (putprop 'a 5 'size) (get 'a 'size))     => 5
(setq a 1 b 2)                                  !! too many arguments

; Integer functions
(list (gcd) (gcd -4) (gcd 12 -18) (lcm) (lcm -4 6) (lcm 0 5))   => (0 4 6 1 12 0)
(fold-left list 0 '(1 2))                       => ((0 1) 2)
(fold-left + 0 '(1 2 . 3))                      !! wrong-type-argument (1 2 . 3)

; Native records
(define-crecord point ((x short) (y short) (tag uchar 4)))      => point
(list point-size point-y-offset point-tag-offset)               => (8 2 4)
(macro-expand '(point-tag p 2))                 => (get-crecord-field p 6 2)
(macro-expand '(point-x p i))                   => (get-crecord-field p (* 2 i) 3)
(macro-expand '(point-tag-address p i))  => (get-crecord-field-address p (+ 4 i) (quote pointer))
(macro-expand '(make-point n))                  => (allocate-cmemory (quote point) (* 8 n))
(let* ((points (make-point 2)) (p (point-address points 1)))
  (set-point-y! p -3)
  (set-point-tag! p 3 200)
  (let ((seen (list (point-y points) (point-y p) (point-tag p 3))))
    (free-cmemory points)
    seen))                                      => (0 -3 200)
(define-crecord u (((a long) (b short)) (c char)))
(list u-b-offset u-c-offset u-size)             => (0 4 5)
(define-crecord bad ((a float)))                !! unknown type float
