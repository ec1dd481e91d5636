(object 'new)                             => #<Object:object #x<*>>
((class 'new '()) 'new)                   => #<Object #x<*>>
((object 'new) 'instance-bindings)        => ()
(eq? (object 'class) (class 'class))      => #t
(object 5)                                !! incorrect type - 5
(object 'fly)                             !! #<Object:class <*>> has no method for the message 'fly

(define point (class 'new '(x y) '((made 0) spare) object 'point))
(point 'answer 'initialize '(a b) '((set! x a y b made (+ made 1)) self))
(point 'answer 'describe '() '((list x y)))
(point 'answer 'scope '() '((the-environment)))
(define spot (class 'new '(z) '() point 'spot))
(spot 'answer 'describe '() '((list z made (%send-super %%class 'describe self))))
(define p (spot 'new "x" "y"))
(p 'set-variable! 'z 3)                   => 3
(p 'describe)                             => (3 1 ("x" "y"))
(p 'instance-bindings)                    => ((x . "x") (y . "y") (z . 3))
(p 'get-variable 'w)                      !! no instance variable w
(symbol-value 'y (p 'scope))              => "y"
(%send-super point 'describe p)           !! class #<Object:class <*>> has no method for the message 'describe
(p 'show)
  >> \nObject is #<Object:spot <*>>, Class is #<Object:class <*>>\nInstance variables:\n  x = "x"\n  y = "y"\n  z = 3
(spot 'show)                              >> <*>\n  ivarcnt = 1\n  ivartotal = 3\nClass variables:\n  made = 1\n  spare = ()

; A method's closure keeps seeing the object.
(point 'answer 'mover '() '((lambda (to) (set! x to))))
(begin ((p 'mover) 9) (p 'get-variable 'x))  => 9

; A method that does not compile hides nothing.
(spot 'answer 'mover '(a a) '())          !! duplicate argument name - a
(procedure? (p 'mover))                   => #t

(class 'new '() '(5))                     !! expecting a class variable definition - 5
(class 'new '() '() '())                  !! incorrect type - ()
((class 'make-instance) 'new)             !! bad value for instance variable count - ()

; Classes are open to any change, and none may reach outside an object.
(class 'new '() '() p)                    !! incorrect type - #<Object:spot <*>>
(spot 'initialize '(z late) '() point)
(spot 'answer 'late '() '(late))
(p 'late)                                 !! index out of range - 4
(p 'get-variable 'late)                   !! no instance variable late
(spot 'answer 'print '(&optional port) '((display "a spot" port)))
(spot 'set-variable! 'superclass spot)
(p 'missing)                              !! a spot has no method for the message 'missing
