; Vectors
(vector)                        => #()
(vector 1 "two" 'three)         => #(1 "two" three)
(make-vector 3 (list 'x))       => #((x) (x) (x))
(make-vector 2)                 => #(() ())
(make-vector -1)                !! vector length negative - -1
(define v (vector 1 2))
(vector-length v)               => 2
(vector-set! v 1 'b)            => b
(vector-ref v 1)                => b
(vector-ref v 2)                !! index out of range - 2
(vector-set! v -1 0)            !! index out of range - -1
(vector->list (vector "a" "b")) => ("a" "b")
(list->vector '(1 2 . 3))       => #(1 2)

; Arguments are checked in order, types before the count.
(vector-ref '(1))               !! incorrect type - (1)
(vector-ref v)                  !! too few arguments
(vector-ref v 0 0)              !! too many arguments

; The % forms take any cell that has elements, and nothing else.
(%vector-ref 'car 1)            => "CAR"
(%vector-length (object 'new))  => 1
(vector-ref 'car 1)             !! incorrect type - car
(%vector-ref '(1 2) 0)          !! incorrect type - (1 2)
(%vector-length '())            !! incorrect type - ()
(%vector-set! "text" 0 0)       !! incorrect type - "text"
(call/cc %vector-length)        !! incorrect type - #<Escape-procedure <*>>

; They change values, but nothing that the engine uses unchecked.
(define global 'old)
(define (constant) (list global 'quoted))
(define code (%car constant))
(define (index-of literal) (if (eq? (%vector-ref code 3) literal) 3 4))
(define frame (let ((x 1)) (the-environment)))
(define package (make-package 'changed))
(%vector-set! 'global 0 'new)                => new
(%vector-set! code (index-of 'quoted) 5)     => 5
(constant)                                   => (new 5)
(%vector-set! code (index-of 'global) 5)     !! incorrect type - 5
(%vector-set! code 0 "")                     !! incorrect type - ""
(%vector-set! code 1 5)                      !! incorrect type - 5
(string-set! (%vector-ref code 0) 2 #\z)     => #\z
(constant)                                   => (new 5)
(%vector-set! frame 2 'y)                    => y
(%vector-set! frame 0 frame)                 !! incorrect type - #<Environment <*>>
(%vector-set! 'global 1 5)                   !! incorrect type - 5
(%vector-set! 'global 3 5)                   !! incorrect type - 5
(%vector-set! package 1 (vector))            !! incorrect type - #()
(%vector-set! package 5 package)             !! incorrect type - #<Package CHANGED>
(%vector-set! package 2 (make-vector 199 '(5)))
(find-symbol "ABSENT" package)               => () ()

; Arrays
(make-array)                    => ()
(make-array 2 0 'ignored)       => #(#() #())
(make-array 2 'x)               !! incorrect type - x
(define a (make-array 2 3))
(array-set! a 0 1 'y)           => y
a                               => #(#(() y ()) #(() () ()))
(array-ref a 0 1)               => y
(array-ref a 2 0)               !! index out of range - 2
(array-ref a 0 0 0)             !! incorrect type - ()
(array-ref a)                   !! too few arguments
