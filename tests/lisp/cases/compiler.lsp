; These go to the compiler as they are, without the library's expansion.
(define (run form) ((%compile form)))

; Special forms
(run '(list (if #f 1) (cond) (or) (and) (begin) (cond (#f 1) (2)) (while #f)))
                                                => (() () () #t () 2 ())
(run '(sequence (define x) (list x (set! x 1 y 2) x)))  => (1 2 ())
(run '(define (f a . more) more))               => f
(run '(let ((x 1)) (define x 2) (define y 3) x))            => 2
(list x y)                                      => (1 3)
(run '(let ((if list) (car cdr)) (if #f 1 (car '(2)))))     => 2
(run '(let* ((a 1) (a (+ a 1))) a))             => 2
(run '(letrec ((a b) (b 1) (c b)) (list a b c)))            => (() 1 1)
(run '(+ 1 (let loop ((i 0)) (if (< i 5) (loop (+ i 1)) i))))   => 6
(run '(multiple-value-bind (a b c) (values 1 2) (list a b c)))  => (1 2 ())
(run '(multiple-value-bind (a) (values 1 2) a))             => 1
(run '(unwind-protect (values 1 2) (list 3 4)))             => 1 2
(run '(list (display 1) (display 2)))           >> 21
((%compile '(set! a (+ a b)) (let ((a 1)) (let ((b 2)) (the-environment)))))  => 3
(define point (class 'new '(px py) '((unit 10))))
(run '(method point scaled (n) (set! py n) (* py unit)))
((point 'new) 'scaled 2)                        => 20

; Lambda lists
((lambda (a #!optional b) (default-object? b)) 1)           => #t
((lambda (a &optional (b a b?) c) (list b b? c)) 1)         => (1 () ())
((lambda (a &optional (b a b?) c) (list b b? c)) 1 7)       => (7 #t ())
(let ((c 'outer)) ((lambda (&optional (b c) c) b)))         => outer
((lambda (&key x ((:why y) 5 y?) &allow-other-keys) (list x y y?)) :z 1 :why 2)  => (() 2 #t)
((lambda (&key x) x) :x)                        !! no value following keyword - :x
((lambda (a &optional b &key c) (list b c)) 1 :c 3)         => (:c ())
((lambda (#!rest r &aux (early r 2) none) (list r early none)) 1)  => ((1) () ())
((lambda (a &optional b . r) r) 1 2 3)          => (3)
((lambda (&optional a) a) 1 2)                  !! too many arguments

; Malformed forms
(run '(define))                     !! expecting symbol or function template - ()
(run '(define 5 1))                 !! expecting symbol or function template - 5
(run '(define ((f) x) 1))           !! expecting function name - (f)
(run '(define (f . args) 1))        !! expecting argument list - args
(run '(set!))                       !! expecting symbol - ()
(run '(set! a 1 2 3))               !! expecting symbol - (2 3)
(run '(set! a))                     !! bad syntax in set! (a)
(run '(quote))                      !! expecting quoted expression - ()
(run '(lambda))                     !! expecting argument list - ()
(run '(named-lambda (x)))           !! expecting function name - ((x))
(run '(method c s))                 !! expecting argument list - (c s)
(run '(delay))                      !! expecting delay expression - ()
(run '(let* 5))                     !! expecting binding list - (5)
(run '(let loop))                   !! expecting binding list - (loop)
(run '(let ((a 1) () (b 2)) b))     !! invalid binding - ()
(run '(letrec ((1 2))))             !! invalid binding - (1 2)
(run '(let (a a)))                  !! duplicate argument name - a
(run '(multiple-value-bind (a)))    !! expecting expression - ()
(run '(multiple-value-bind (1) 2))  !! invalid binding - 1
(run '(multiple-value-call f))      !! expecting multiple value expression - ()
(run '(multiple-value-call f 1 2))  !! only one multiple value expression allowed - (1 2)
(run '(if))                         !! expecting test expression - ()
(run '(if 1 . 2))                   !! expecting then clause - 2
(run '(cond (1) ()))                !! expecting a cond clause - (())
(run '(catch))                      !! expecting tag expression - ()
(run '(unwind-protect))             !! expecting protected expression - ()
(run '(car))                        !! too few arguments - (car)
(run '(eq? 1 2 3))                  !! too many arguments - (eq? 1 2 3)
(lambda (1))                        !! variable must be a symbol - 1
(lambda (#!optional (a 1)))         !! #!optional argument must be a symbol - (a 1)
(lambda (&optional (1)))            !! &optional variable must be a symbol - 1
(lambda (&optional (a 1 . b)))      !! expecting supplied-p variable
(lambda (&optional (a 1 a)))        !! duplicate argument name - a
(lambda (&key (a 1 2)))             !! supplied-p variable must be a symbol - 2
(lambda (&rest &key a))             !! expecting the &rest variable - (&key a)
(lambda (&rest 1))                  !! &rest variable must be a symbol - 1
(lambda (&key ((:a))))              !! expecting keyword variable
(lambda (&key ((1 a))))             !! &key keyword must be a symbol - 1
(lambda (&aux (x . 1)))             !! expecting init expression
(lambda (a &rest r &optional b))    !! bad argument list tail - (&optional b)

; Whatever does not fit its operand is refused, and what just fits works.
(define (numbers n) (let loop ((i n) (all ())) (if (= i 0) all (loop (- i 1) (cons i all)))))
(define (names n) (map (lambda (i) (gensym)) (numbers n)))
(define (nest n wrap form) (if (= n 0) form (nest (- n 1) wrap (wrap form))))
(define (in-let form) (list 'let () form))
slow (run (cons 'begin (numbers 253)))                      => 253
slow (run (cons 'begin (numbers 254)))                      !! too many literals
slow (length (run (cons 'list (map not (numbers 255)))))    => 255
slow (run (cons 'list (map not (numbers 256))))             !! too many arguments in one call
slow (run (list 'let (names 253) 1))                        => 1
slow (run (list 'let (names 254) 1))                        !! too many environment variables
slow (run (list 'multiple-value-bind (names 254) 1))        !! too many environment variables
slow (run (list 'lambda (append (names 250) '(&optional) (names 6))))   !! too many parameters
slow (run (list 'lambda (append (names 250) '(&optional a b c d . r)))) !! too many parameters
slow (run (list 'let '((v 1)) (nest 255 in-let 'v)))        => 1
slow (run (list 'let '((v 1)) (nest 256 in-let 'v)))        !! variable is out of reach - v
slow ((class 'new (append (names 255) '(v))) 'answer 'v () '(v))    !! variable is out of reach - v
slow (run (cons 'begin (map not (numbers 40000))))          !! insufficient code space
slow (procedure? (run (nest 300 (lambda (form) (list 'lambda () form)) 1)))     => #t
slow (run (nest 990 (lambda (form) (list '+ 1 form)) 0))    => 990
slow (run (nest 100000 list 'f))                            !! expression is nested too deeply

; Circular forms
(define (circle . items) (set-cdr! (last-pair items) items) items)
(run (circle 'list))                            !! list is circular or too long
(run (list 'let (circle 'a)))                   !! list is circular or too long
(run (list 'lambda (circle 'a)))                !! list is circular or too long
(run (circle 'begin))                           !! insufficient code space
slow (eval (circle 'list))                      !! list is circular or too long
(run (let ((form (list 'f))) (set-car! form form)))         !! expression is nested too deeply

; Listings
(define (sample a &key k) (multiple-value-bind (v) a (if v k)))
(define (listing procedure)
  (let ((port (make-string-output-stream)))
    (decompile procedure port)
    (display (get-output-stream-string port))))
(listing reset)
  >> \nRESET:0000 12 00       ARGSEQ 00 ; ()\nRESET:0002 04 03       LIT 03 ; reset\nRESET:0004 10          PUSH\nRESET:0005 05 04       GREF 04 ; throw-error\nRESET:0007 0c 01       TCALL 01
(listing sample)    >> <*>:0002 28 00 03 03 FRAME 00 03 03 ; (k)\nSAMPLE:0006 17 04 03 02 KEYARG 04 03 02 ; :k\nSAMPLE:000a 07 01 02    EREF 01 02 ; a\n<*>
(listing sample)    >> <*> MVFRAME 03 05 06 ; (v) (v)\nSAMPLE:0011 15 02 02    OPTARG 02 02\n<*> 02 00 1e    BRF 001e\nSAMPLE:001a 07 02 02    EREF 02 02 ; k\n<*>
(listing (%find-method point 'scaled))          >> <*>METHOD\n<*> ISET 00 02 ; py\n<*> EREF 01 03 ; unit\n<*>
