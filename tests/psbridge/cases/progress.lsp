(progress-bar-eval "" '(+ 1 2))                       => 3 0
(progress-bar-eval "" '(values))                      => () 0
(progress-bar-eval 5 '(display "run"))                !! incorrect type - 5
(define x "global")
(let ((x "local")) (progress-bar-eval "" 'x))         => "global" 0

; An error, or a throw, ends that evaluation alone and leaves no earlier value behind.
(progress-bar-eval "" '(car 5))                       => () -2
(catch 'out (progress-bar-eval "" '(throw 'out 1)))   => ()<*>
(progress-bar-eval "" (list 'list "outer"
                            '(progress-bar-eval "" (list 'list "inner" 1.5))
                            '(progress-bar-eval "" '(car 5))
                            "last"))
  => ("outer" ("inner" 1.5) () "last") 0

(progress-bar-update-progress 1 2)                    =>
(list (progress-bar-update-progress 1 2))             => (())
