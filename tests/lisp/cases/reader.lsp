; The reader
(define (from text) (read (make-string-input-stream text)))
(define (read-all port)
  (let ((datum (read port))) (if (eof-object? datum) '() (cons datum (read-all port)))))
(define (all text) (read-all (make-string-input-stream text)))
(define (repeat text doublings)
  (if (= doublings 0) text (repeat (string-append text text) (- doublings 1))))

; Tokens
(all " ; nothing\n #| at all |# ")   => ()
(all "Abc a#b a(b)ab#")              => (abc a#b a (b) ab#)
(string-length (symbol->string (from (repeat "x" 9)))) => 256
(from "a|b")                         => a
(from "|b")                          !! unknown character #\|
(from "\351")                        !! unknown character <*>

; Numbers
(all "+7 -7 1073741824 -2147483648 4294967295") => (7 -7 1073741824 -2147483648 -1)
(all "12. .5 -.5 1e3 1.5E-3 1.5E 1E+")          => (12 0.5 -0.5 1000 0.0015 1.5 1)
(map integer? (all "12 12. 1e3"))               => (#t () ())
(map symbol? (all "E5 + - . 1+ 1.2.3 12A .E1")) => (#t #t #t #t #t #t #t #t)
(all "#x1f #XFFFFFFFF #b101 #o17 #d10 (#x)")    => (31 -1 5 15 10 (0))
(from "#b102")                       !! invalid digit - #\2
(from "#x-1")                        !! invalid digit - #\-

; Packages
(define inside (intern "INSIDE" (make-package "BOX")))
(eq? (from "box::inside") inside)    => #t
(all "box::absent lisp:car :key :")  => (() car :key :)
(from "box:inside")                  !! no external symbol INSIDE in #<Package BOX>
(from "nowhere:x")                   !! no package NOWHERE
(from ":a:b")                        !! invalid symbol A:B
(from "box:::b")                     !! invalid symbol :B
(apply eq? (all "#:a:b #:a:b"))      => ()
(from "#: ")                         !! expecting a symbol after #:

; Lists, vectors and quotes
(all "(a . b) (a b . c ; note\n) (a . #|x|# (b)) #(1 . 2) #()")
  => ((a . b) (a b . c) (a b) #(1 . 2) #())
(all "'a `(,b ,@c) #' ;\n d")
  => ((quote a) (quasiquote ((unquote b) (unquote-splicing c))) (function d))
(from "( . a)")                      !! misplaced dot
(from "(a .)")                       !! misplaced right paren
(from "(a . b c)")                   !! missing right paren
(from "(a . b #|x|#)")               !! missing right paren
(from "(a (b)")                      !! unexpected EOF
(from "'")                           !! unexpected EOF
(from "#")                           !! unexpected end of file
(from "(a")                          >> <*>happened in: #<XSubr %RM-LEFT-PAREN><*>
(read-delimited-list #\] (make-string-input-stream "a (b) ] c")) => (a (b))
(read-delimited-list #\] (make-string-input-stream "a . b ]"))   !! misplaced dot

; Strings, characters and the rest of the hash syntax
(map char->integer (string->list "\n\t\r\f\101\q\e\000\\\"")) => (10 9 13 12 65 113 101 0 92 34)
(from "\"\\18\"")                    !! invalid octal digit
(from "\"open")                      !! unexpected EOF
(string-length (from (string-append "\"" (repeat "x" 13) "\""))) => 8192
(map char->integer (all "#\\a #\\A #\\space #\\NEWLINE #\\Enter #\\( #\\\000 #\\#"))
  => (97 65 32 10 13 40 0 35)
(from "#\\ab")                       !! unexpected symbol after '#\' - "AB"
(all "#t #T #!true #f #!false #!null #!optional") => (#t #t #t () () () #!optional)
(from "#true")                       !! unexpected symbol after '#' - "TRUE"
(from "#! ")                         !! expecting symbol after '#!'
(from "#q")                          !! bad function type - ()
(all "#| #| ||# b")                  => (b)
(from "#|#")                         !! End of file within comment

; Blanks after a datum are taken, up to one newline.
(define port (make-string-input-stream "(a)  \n  rest"))
(read port)                          => (a)
(read-line port)                     => "  rest"

; Read macros in Lisp, and the built-in ones as procedures
(define (bind character procedure)
  (vector-set! *readtable* (char->integer character) (cons 'terminating-macro procedure)))
(bind #\[ (lambda (port character) (cons character (read-delimited-list #\] port))))
(bind #\] %rm-right-paren)
(bind #\^ (lambda (port character) (values)))
(bind #\{ (lambda (port character) (throw 'out 'thrown)))
(all "(a [b ^ ([c])] ^) ^")          => ((a (#\[ b ((#\[ c)))))
(catch 'out (from "(a ({"))          => thrown
(%rm-left-paren (make-string-input-stream "a 'b) c") #\() => (a (quote b))
(%rm-semicolon (make-string-input-stream "a") #\;)        =>

; Depth costs no native stack, or else ends in a report.
slow (write-size (from (string-append (repeat "(#('" 16) "x" (repeat "))" 16)))) => 851969
slow (from (repeat "[" 16))          !! control stack overflow
