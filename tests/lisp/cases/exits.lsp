; Throws
(catch 'a (throw 'a 1 "two"))             => 1 "two"
(catch 'a (throw 'a))                     =>
(catch 'a (list (catch 'b (throw 'a 1)))) => 1
(begin (catch 'a 1) (throw 'a 2))         !! no target for throw - a
(catch 'error (throw-error 7))            => 7

; Cleanups run innermost first, and leave the values alone.
(define (guarded thunk) (unwind-protect (unwind-protect (thunk) (display "in ")) (display "out") (list 1 2)))
(guarded (lambda () (values "a" "b")))                  => "a" "b"
(catch 'a (guarded (lambda () (throw 'a "a" "b"))))     => "a" "b"
(catch 'a (guarded (lambda () (throw 'a 1))))           >> in out
(guarded (lambda () (throw-error 1)))                   >> in out
(guarded (lambda () (let loop () (+ 1 (loop)))))        >> \nAbort: <*>in out
(catch 'a (catch 'b (unwind-protect (throw 'b 1) (throw 'a 2))))  => 2

; Reports
(set! *error-handler* '())
(define (inner x) (list (car x)))
(define (outer y) (list (inner y)))
(outer 5)                    >> \nError: incorrect type - 5\nhappened in: #<Code INNER>
(vector-ref 1 2)             >> \nError: incorrect type - 1\nhappened in: #<Subr VECTOR-REF>
(catch 'error (outer 5))     => error
(define (complain) (list (error "~A and ~S" "a" "b")))
(complain)                   >> \nerror: a and "b"\nhappened in: #<Code COMPLAIN>
(set! *backtrace* 9)
(outer 5)                    >> <*>#<Code INNER>\ncall stack:\n  (outer 5)
(set! *backtrace* '())

; The handler may keep what it is given.
(define kept '())
(set! *error-handler*
      (lambda (function environment sp)
        (set! kept (list function environment (multiple-value-call list (%get-stack-frame sp 1))))))
(catch 'error (list (outer "s")))                       => error
(list (car kept) (environment-bindings (cadr kept)))    => (#<Code INNER> ((x . "s")))
(let ((caller (caddr kept))) (list (car caller) (environment-bindings (cadr caller))))
  => (#<Code OUTER> ((y . "s")))
(%get-stack-frame (%get-stack-pointer) 99)              =>

; Looking at a caller's frame does not cut it off from its variables.
(define (peek) (list (%get-stack-frame (%get-stack-pointer) 0)))
(define (peeked a) (let ((b 1)) (peek) (set! a (+ a b)) (list a ((lambda () a)))))
(peeked 1)                                              => (2 2)

; A throw leaves the handler; an error that nothing catches ends only the handler.
(set! *error-handler* (lambda arguments (throw 'rescue "saved")))
(catch 'rescue (guarded (lambda () (car 5))))           => "saved"
(set! *error-handler* (lambda arguments (display " handled") (throw-error 'reset)))
(guarded (lambda () (outer 5)))                         >> <*>INNER> handledin out
(catch 'error (car 5))                                  => reset
(set! *error-handler* (lambda arguments (car 5)))
slow (car 5)                                            >> <*>\nAbort: control stack overflow<*>
(set! *error-handler* '())

; Errors, throws and continuations pass through native code that called Lisp.
(define table (table-set! (make-table 1) 'key 1))
(define (inside thunk) (map-over-table-entries table (lambda (key value) (thunk))) 'finished)
(catch 'a (guarded (lambda () (inside (lambda () (guarded (lambda () (throw 'a "x" "y"))))))))
  => "x" "y"
(inside (lambda () (car 5)))                            !! incorrect type - 5
(catch 'error (inside (lambda () (car 5))))             => error
(list (call/cc (lambda (k) (inside (lambda () (k "escaped"))))))  => ("escaped")
(define stale '())
(inside (lambda () (call/cc (lambda (k) (set! stale k)))))        => finished
(stale 1)                                               !! continuation is out of reach - <*>
slow (let loop () (inside loop))                        !! control stack overflow

; Continuations can be entered again, and share their variables.
(define again '())
(let ((n 0)) (call/cc (lambda (k) (set! again k))) (set! n (+ n 1)) n)  => 1
(again 0)                                               => 2
(again 0)                                               => 3
(again 1 2)                                             !! too many arguments

; They bring their own catches, and leave those of the caller behind.
(catch 'a (if (call/cc (lambda (k) (set! again k) '())) (throw 'a "caught") "first"))  => "first"
(again #t)                                              => "caught"
(if (call/cc (lambda (k) (set! again k) '())) (throw 'b 1) 0)  => 0
(catch 'b (again #t))                                   !! no target for throw - b

; A report that cannot be printed still ends.
(define console *error-output*)
(begin (set! *error-output* 5) (car 5))                 !! <*>
(set! *error-output* console)

; Listings
(define (listed a) (let ((b "b")) (catch 'tag (list (show-control-stack 4)))))
(listed 1)  >> \nControl Stack Top:\n Code #<Code LISTED>\n  pc: <*>\n  env: <*>\n Catch\n  tag: tag\n<*>\n Frame #<Stack-environment <*>>\n  b = "b"\n Frame <*>\n  a = 1
(list (show-value-stack 1) 'top)                        >> \nValue Stack Top:\n  top
(define (calls n) (if (= n 0) (list (show-stack 3)) (list (calls (- n 1)))))
(calls 5)                                               >> \n  (calls 0)\n  (calls 1)\n  (calls)
