; Calls
(define (pair a b) (cons a b))
(pair 1)                                  !! too few arguments
(pair 1 2 3)                              !! too many arguments
(5 1)                                     !! bad function type - 5
('() 1)                                   !! bad function type - ()
no-such-variable                          !! unbound variable - no-such-variable
(pair (display 1) (display 2))            >> 21
(eval '(+ 1 2))                           => 3
(apply + '(1 2 . 3))                      => 3

; Tail calls take no stack; other calls take it until it is gone.
(define (count-down n) (let ((next (- n 1))) (if (= n 0) 'done (count-down next))))
(count-down 100000)                       => done
(define (depth n) (if (= n 0) 0 (+ 1 (depth (- n 1)))))
(depth 5000)                              => 5000
(depth 6000)                              !! <*> stack overflow
(catch 'error (depth 6000))               !! <*> stack overflow
(depth 10)                                => 10
(let ((ring (list 1))) (set-cdr! ring ring) (apply + ring))  !! value stack overflow

; Open-coded arithmetic boxes, wraps, and falls back on the primitives.
(+ 1073741823 1)                          => 1073741824
(- -1073741824 1)                         => -1073741825
(* 32768 32768)                           => 1073741824
(* -32768 32768)                          => -1073741824
(+ 2147483647 1)                          => -2147483648
(list (+ 1 0.5) (< 1 1.5) (= 2 2.0) (> 1073741824 1))  => (1.5 #t #t #t)
(+ 1 'x)                                  !! incorrect type - x
(list (quotient 7 -2) (quotient -2147483648 -1))       => (-3 -2147483648)
(quotient 1.5 2)                          !! incorrect type - 1.5
(quotient 1 0)                            !! division by zero
(list (car '()) (cdr '()))                => (() ())
(set-car! '() 1)                          !! incorrect type - ()

; A variable is the same one before and after its frame moves to the heap.
(define (counter)
  (let ((n 0))
    (let ((step (lambda () (set! n (+ n 1)))))
      (step)
      (set! n (* n 10))
      (step)
      (list n step))))
(define made (counter))
(list (car made) ((car (cdr made))))      => (11 12)

; Several values
(values)                                  =>
(let ((a 1)) (let ((b 2)) (values a b "c")))                      => 1 2 "c"
(multiple-value-call list (let ((a 1)) (values a "b" 3.5)))       => (1 "b" 3.5)
(multiple-value-bind (a b c) (values "a" "b") (list a b c))       => ("a" "b" ())
(multiple-value-bind (a) (values) a)      => ()
(list (values 1 2) (values))              => (1 ())
(values-list '(1 2 3))                    => 1 2 3

; Promises
(define tries 0)
(define promise (delay (begin (set! tries (+ tries 1)) (if (= tries 1) (list (force promise)) 'inner))))
(list (force 5) (force promise))          => (5 inner)
(begin (force promise) tries)             => 2

; The unbound handler may bind the variable and return, or go back by its continuation.
(set! *unbound-handler* (lambda (name k) (set-symbol-value! name "late")))
(list 1 first-late)                       => (1 "late")
(set! *unbound-handler* (lambda (name k) (set-symbol-value! name 7) (k 'ignored) (car 5)))
(+ 1 second-late)                         => 8
(set! *unbound-handler* '())

; Files
(define path (string-append *scratch* "forms.lsp"))
(define port '())
(call-with-output-file path
  (lambda (p) (set! port p) (display "(define x 1) (+ x 1) (set! *package* (find-package \"LOOM\"))" p) (values 1 2)))
  => 1
(display "more" port)                     !! port not open - <*>
(load-noisily path)                       >> \nx\n2\n#<Package LOOM>
*package*                                 => #<Package LISP>
(catch 'out (call-with-input-file path (lambda (p) (set! port p) (throw 'out (read p)))))
  => (define x 1)
(read port)                               !! port not open - <*>
(call-with-input-file (string-append path "x") read)  !! can't open file - <*>
(call-with-input-file *scratch* read)                 !! can't open file - <*>
(load-noisily (string-append path "x"))   => ()

; Tracing goes by the machine's general instructions, and must not disturb pending values.
(define (traced) (trace-on) (let ((made (multiple-value-call list (values "a" "b")))) (trace-off) made))
(traced)                                  => ("a" "b")
(traced)                                  >> <*>\nTRACED:<*> MVCALL\n<*>
