; Compiled procedures as text
(define (text-of expression)
  (let ((port (make-string-output-stream)))
    (fasl-write-procedure (compile expression) port)
    (get-output-stream-string port)))
(define (from text) (fasl-read-procedure (make-string-input-stream text)))
(define (again value) ((from (text-of (list 'quote value)))))

(text-of ''(a "b"))                  => "C () ()\n1 5\n12 00 04 03 0d \nD (a \"b\")\n"
((((from (text-of '(lambda (x) (lambda (y) (list x y 'z)))))) 1) 2) => (1 2 z)
(eof-object? (from " \n\t"))         => #t

; Literals come back as they were, whatever the printer has been told.
(map integer? (again '(2.0 2 1e20 -0.0)))            => (() #t () ())
(define awkward (list (/ 1.0 3) 0.1 5e-324 1.7976931348623157e308 1e999 -1e999 #x80000000))
(equal? (again awkward) awkward)     => #t
(define (codes n) (if (< n 0) '() (cons (integer->char n) (codes (- n 1)))))
(let ((text (list->string (codes 255)))) (equal? (again text) text)) => #t
(equal? (again (codes 255)) (codes 255))             => #t
(default-object? (again ((lambda (#!optional x) x)))) => #t
(define restored '())
(begin (print-depth 1) (print-breadth 1) (set! *fixnum-format* "%lx")
       (set! restored (again '(16 (17 #(18)))))
       (print-depth '()) (print-breadth '()) (set! *fixnum-format* "%ld")
       restored)                     => (16 (17 #(18)))
(again (list car))                   !! value would not read back - #<Subr CAR>
(let ((ring (list 1))) (set-cdr! ring ring) (again ring)) !! value would not read back - (1 ...)

; Damaged text
(from "D 1")                         !! bad fasl file D
(from "C () ()")                     !! unexpected eof in fasl file
(from "C () () 0 1000000000 12 0")   !! unexpected eof in fasl file
(from "C () () -1 0")                !! bad fasl file -1
(from "C 10 () 0 3 12 00 0d")        !! bad fasl file 10
(from "C () () 0 x")                 !! bad fasl file x
(from "C () () 0 1 0g")              !! bad fasl file g
(from "C () () 1000000000 1 0d X")   !! unknown fasl expression type X
(from "C f () 0 5 12 00 04 03 0d")   !! bad fasl file #<Code F>
(from "C () () 1 5 12 00 04 03 0d C g () 1 5 12 00 05 03 0d D 5") !! bad fasl file #<Code G>
(define (doubled text times) (if (= times 0) text (doubled (string-append text text) (- times 1))))
slow (from (string-append (doubled "C () () 1 5 12 00 04 03 0d " 16) "D 1")) => #<Procedure <*>>

; A file is found along the path, and an error in one procedure does not stop the next.
(let ((port (open-output-file (string-append *scratch* "three.fsl"))))
  (display (string-append (text-of '(define a 1)) (text-of '(car 5)) (text-of '(define b 2))) port)
  (close-port port))
(load-fasl-file "three.fsl")         => ()
(set! *load-path* (list "nowhere" 5 *scratch*))
(load-fasl-file "three.fsl")         => #t
(list a b)                           => (1 2)
