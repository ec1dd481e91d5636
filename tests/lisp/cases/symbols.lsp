; Names
(symbol-name '())                                  !! incorrect type - ()
(eq? (string->symbol "CAR") 'car)                  => #t
(let* ((name (string #\A)) (symbol (make-symbol name)))
  (string-set! name 0 #\B)
  (list (symbol->string symbol) (symbol-package symbol) (bound? symbol)))
  => ("A" () ())
(begin (gensym 'tmp) (symbol-name (gensym 10)))    => "TMP10"
(symbol-name (gensym ""))                          => "11"
(string-length (symbol-name (gensym (make-string 300 #\x)))) => 258
(gensym '())                                       !! bad argument type - ()
(symbol-name (gensym "G"))                         => "G13"

; Values, globally and in an environment
(list (bound? 'never-set) (symbol-value 'never-set)) => (() *unbound*)
(define peek (let ((local 1)) (lambda () local)))
(list (bound? 'local peek) (bound? 'local) (symbol-value 'local peek)) => (#t () 1)
(set-symbol-value! 'local 2 peek)                  => 2
(set-symbol-value! 'global 3 peek)                 => 3
(list (peek) global)                               => (2 3)
(symbol-value 'local 5)                            !! incorrect type - 5

; Properties
(begin (put 'x 'a 1) (put 'x 'b 2) (put 'x 'a 3))  => 3
(symbol-plist 'x)                                  => (b 2 a 3)
(list (remprop 'x 'a))                             => (())
(list (get 'x 'a) (get 'x 'b))                     => (() 2)
(begin (set-symbol-plist! 'x '(a 1 b)) (get 'x 'b)) => ()
(get 'x "colour")                                  !! incorrect type - "colour"

; Packages
(package-use-list (make-package 'one))             => (#<Package LISP>)
(package-use-list (make-package "TWO" :uses '(one))) => (#<Package ONE>)
(package-use-list (make-package 'three :uses 'lisp)) => ()
(mapcar package-name (list-all-packages))          => ("LISP" "LOOM" "KEYWORD" "ONE" "TWO" "THREE")
(list (package-used-by-list 'one) (package-nicknames 'one)) => ((#<Package TWO>) ())
(make-package 'one)                                !! duplicate package name - "ONE"
(find-package "one")                               => ()
(find-package (find-package 'one))                 !! expecting a package name - #<Package ONE>
(in-package 'nowhere)                              !! no package - "NOWHERE"

; A symbol's way through them
(intern "NEW-NAME" 'one)                           => one::new-name ()
(intern "NEW-NAME" 'one)                           => one::new-name :internal
(find-symbol "NEW-NAME" 'two)                      => () ()
(intern "OTHER" 'one)
(export '(one::new-name 5 one::other) 'one)        !! expecting a symbol - 5
(find-symbol "NEW-NAME" 'one)                      => one:new-name :external
(find-symbol "NEW-NAME" 'two)                      => one:new-name :inherited
(find-symbol "OTHER" 'one)                         => one::other :internal
(import 'one:new-name 'three)                      => #t
(unexport 'one:new-name 'one)                      => #t
(find-symbol "NEW-NAME" 'three)                    => one::new-name :internal
(unintern 'one::new-name 'one)                     => #t
(find-symbol "NEW-NAME" 'three)                    => #:new-name :internal
(export 5)                                         !! expecting a symbol or list of symbols - 5
(export 'car 'three)                               !! symbol is not present - car
(use-package '(one lisp loom) 'three)              => #t
(unuse-package (package-use-list 'three) 'three)   => #t
(package-use-list 'three)                          => ()
(begin (set-car! (package-use-list 'two) 5) (find-symbol "CAR" 'two)) => () ()
(in-package 'one)                                  => #<Package ONE>
(symbol-package 'fresh)                            => #<Package ONE>
