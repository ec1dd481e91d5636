(eq? ld values)                                 => #t
(apply + 1 2 '(3 4))                            => 10
(eval '(when y y) (make-environment (define y 7)))              => 7
(eval 'x (let ((x 1)) (the-environment)))       => 1
((compile '(when 1 2)))                         => 2
(head (tail (cons-stream 1 (cons-stream 2 (car 0)))))           => 2
(read-from-string "(a) b")                      => (a)
(let ((sub (class 'new ()))) (list (%find-method sub 'class) (%find-method sub 'none)))
  => (#<Subr CLASS> ())
(instruction-trace (car ()))                    >> <*> CAR\n<*>

; Loading and compiling files
(define (in-scratch name) (string-append *scratch* name))
(define (write-file name text) (call-with-output-file (in-scratch name) (lambda (p) (display text p))))
(write-file "m.lsp" "(define (m a #!optional b) (when (default-object? b) (* a 2.0))) (display 'old)")
(compile-file (in-scratch "m.lsp"))             => #t
(bound? 'm)                                     => ()
(write-file "m.lsp" "(display 'new)")
(load (in-scratch "m"))                         >> old
(list (m 2) (inexact? (m 2)) (m 2 3))           => (4 #t ())
(load (in-scratch "m.lsp"))                     >> new
(write-file "only.lsp" "(display 'source)")
(load (in-scratch "only"))                      >> source
(load (in-scratch "missing"))                   => ()
(load (in-scratch "missing.fsl"))               => ()
(call-with-output-file (in-scratch "upper.FSL") (lambda (p) (fasl-write-procedure (compile '(display 1)) p)))
(load (in-scratch "upper.FSL"))                 >> 1
(get-root-file-name "a.b.c")                    => "a.b" "c"
(get-root-file-name "abc")                      => "abc"

; A dot in a folder's name is no extension, and a missing source spares the compiled file.
(load (in-scratch "./m"))                       >> old
(load (in-scratch "./m.fsl"))                   >> old
(compile-file (in-scratch "m.missing"))         => ()
(load (in-scratch "m"))                         >> old
(write-file "bare" "(display 'bare)")
(compile-file (in-scratch "./bare"))            => #t
(load (in-scratch "bare.fsl"))                  >> bare

; Autoloading
(write-file "auto.lsp" "(define on-demand 42)")
(autoload-from-file (in-scratch "auto") '(on-demand not-there)) => ()
(+ 1 on-demand)                                 => 43
not-there                                       !! unbound variable - not-there

; The load path
(fluid-let ((*load-path* '("old")))
  (add-to-load-path "c:\\a\\b.lsp")
  (list *load-path* (add-to-load-path "c:\\a\\c.lsp")))         => (("c:\\a\\" "old") ())

; The readtable
(get-macro-character #\()                       => #<XSubr %RM-LEFT-PAREN> ()
(list (get-macro-character #\#) (get-macro-character #\a))      => (() ())
(set-macro-character #\^ (lambda (port char) (list 'up (read port))) #t)    => #t
'(^a b^c)                                       => ((up a) b^c)
(get-macro-character #\^)                       => <*> #t
(make-dispatch-macro-character #\$)             => #t
(set-dispatch-macro-character #\$ #\k (lambda (port char) char))            => #t
'(a$k)                                          => (a #\k)
(get-dispatch-macro-character #\$ #\z)          => ()
(get-dispatch-macro-character #\^ #\z)          !! not a dispatch macro character #\^

; History
(eval-print '(values (+ 1 2) "b"))              >> 3\n"b"
(list (%e 1) (%v 1) (%v 1 1))                   => ((values (+ 1 2) "b") 3 "b")
(dotimes (i 19 (%v 1)) (store-history i ()))    => 3
(begin (store-history 0 ()) (%e 1))             =>

; The pretty printer
(pp '(a "b"))                                   >> \n(a "b")
(pp1 '(define (f x) (if (> x 0) (one x) (other x))) *standard-output* 20)
  >> (define (f x)\n  (if (> x 0)\n      (one x)\n      (other x) ) )
(pp1 '((a b) c . d) *standard-output* 0)        >> ((a b)\n c\n .\n d )
(pp1 'a ())                                     =>
(pp 'a 5)                                       !! incorrect type - 5
(list pp-stack* pp-istack* pp-currentpos* pp-sink* pp-maxlen*)  => (() () () () ())
