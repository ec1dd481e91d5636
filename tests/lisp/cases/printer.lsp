; The printer
(define (shown value) (format #f "~A" value))

(list "a\"b\\" "\t\n\r\033\001\f" #\a #\space #\newline #\enter)
  => ("a\"b\\" "\t\n\r\e\001\014" #\a #\Space #\Newline #\Enter)
(shown '("a b" #\c #("d")))          => "(a b c #(d))"
(write-size "\351")                  => 3
(list (write-size "ab") (display-size "ab")) => (4 2)
(list 1.5 2.0 1e20 (/ 1.0 3))        => (1.5 2 1e+20 0.333333333333333)
(list car values (named-lambda f () 1) (find-package "LISP"))
  => (#<Subr CAR> #<XSubr VALUES> #<Procedure F> #<Package LISP>)
(list (delay 1) (make-table) (make-string-output-stream) (current-input-port))
  => (#<Promise #x<*>> #<Table #x<*>> #<Unnamed-stream #x<*>> #<File-stream #x<*>:0>)
(allocate-cmemory 'block 4)          => #<FP:block #<*>:<*>>

; Symbols
(define names (list :key '#:loose 'loom:member (intern "Inside" (make-package "BOX"))))
names                                => (:key #:loose loom:member box::inside)
(set! *print-case* 'upcase)
names                                => (:KEY #:LOOSE LOOM:MEMBER BOX::INSIDE)
(set! *print-case* 'downcase)

; Limits apply to lists, but a vector counts as a level.
(print-breadth 2)                    => 2
'((1 2 3) #(1 2 3) 4)                => ((1 2 ...) #(1 2 3) ...)
'(1 2 . 3)                           => (1 2 . 3)
(print-breadth 'none)                => ()
(print-depth 1)                      => 1
'(1 (2) #((3)))                      => (1 (...) #((...)))
(print-depth '())                    => ()

; Data that contains itself comes to an end; data that is only shared is printed whole.
(define ring (list 1 2 3))
(list ring ring)                     => ((1 2 3) (1 2 3))
(set-cdr! (cddr ring) (cdr ring))
ring                                 => (1 2 3 ...)
(print-breadth 6)
ring                                 => (1 2 3 2 3 2 ...)
(print-breadth '())
(let ((v (vector 1 2))) (vector-set! v 0 (list v)) v) => #((...) 2)

; Number formats are used if they are safe.
(define (through variable control value)
  (let ((saved (symbol-value variable)))
    (set-symbol-value! variable control)
    (let ((text (format #f (if (eq? variable '*hexnum-format*) "~X" "~S") value)))
      (set-symbol-value! variable saved)
      text)))
(through '*fixnum-format* "<%+05ld%%>" 42) => "<+0042%>"
(through '*fixnum-format* "%lx" -1)        => "ffffffff"
(through '*flonum-format* "%.2f." 2.5)     => "2.50."
(through '*hexnum-format* "#x%04lX" 255)   => "#x00FF"
(map (lambda (control) (through '*fixnum-format* control 7))
     '("%s" "%n" "%d%d" "%*d" "%g" "%999d" "%lld" "%" "none" 5))
  => ("7" "7" "7" "7" "7" "7" "7" "7" "7" "7")
(through '*flonum-format* "%d" 2.5)        => "2.5"
(through '*hexnum-format* "wide%99x" 255)  => "ff"

; Objects print themselves, and may leave while they do.
(define tag (class 'new '()))
(tag 'answer 'print '(port) '((display "<tag>" port)))
(list 1 (tag 'new))                  => (1 <tag>)
(tag 'answer 'print '(port) '((throw 'out 'left)))
(catch 'out (shown (list (tag 'new)))) => left

; FORMAT
(format #f "~A+~s ~@10a|~X ~x~~" "x" "y" 5 255 'abc) => "x+\"y\" 5|ff abc~"
(format #f "~&a~&~&b~%~" 'unused)    => "a\nb\n~"
(format #f "a~\n \t b~\n \nc")       => "ab\nc"
(format #t "hi")                     >> hi
(format #f "~q")                     !! unknown format directive - #\q
(format #f "~@12")                   !! unknown format directive - <*>
(format #f "~A")                     !! too few arguments
(format 5 "hi")                      !! incorrect type - 5
(print "ab")                         >> \n"ab"<*>
