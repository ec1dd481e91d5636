((compile '(+ 1 2)))                      => 3
((let ((a "local")) (compile 'a (the-environment))))  => "local"
(decompile 5)                             !! expecting a closure or code and environment - 5
(set-debug-mode! #t)                      => ()
(set-debug-mode! '())                     => #t

; Adding segments: cells, free cells aside, segments of both kinds, and bytes.
(define (growth before after) (mapcar - after before))
slow (let* ((before (gc)) (after (gc 1 1)) (change (growth before after)))
       (cons (car change) (cons (cadr change) (cdddr change))))
  => (0 6400 1 1 166400)
(gc 1)                                    !! too few arguments

(list (getarg 0) (getarg 1) (getarg -1))  => ("session" () ())
(> (get-time) 1500000000)                 => #t
(get-environment-variable "LOOMHALL_NO_SUCH_VARIABLE")  => ()
(list (idle) (exit))                      => (() ())
