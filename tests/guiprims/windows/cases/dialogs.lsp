; Dialogs and their modal runs.
(define constants (wx-get-event-constants))
(define (type name) (table-ref constants name))
(define (make id) (wx-make-dialog (test-null) id "Title" 8 #x20810840 300 200))
; Runs the dialog, and the action inside its loop.
(define (run dialog action)
  (wx-connect dialog -1 (type "DRAW_ITEM") (lambda (event) (action)))
  (wx-add-pending-event dialog -1 (type "DRAW_ITEM"))
  (wx-dialog-show-modal dialog))
(define d (make 1))
(foreign-pointer-type d)                        => "wxDialog"
(wx-get-size d)                                 => (300 200) (<*>)
(wx-set-size d '(30 40) '(-1 -1))
(wx-set-size d '(-1 -1) '(701 425))
(wx-get-position d)                             => (30 40) (701 425)
(wx-dialog-centre d)                            =>
(> (car (wx-get-position d)) 30)                => #t
(begin (wx-dialog-show d) (car (test-state d -1)))      => #t
(begin (wx-dialog-show d ()) (car (test-state d -1)))   => ()
(wx-make-dialog d 2 "Title" :size)              !! too many arguments

; The result is any value, and the first one counts.
(run d (lambda () (wx-dialog-end-modal d (list "a" 'b)) (gc) (wx-dialog-end-modal d 2)))
  => ("a" b)
(run d (lambda () (wx-dialog-end-modal d ())))                          => ()
(run d (lambda () (wx-add-pending-event d -1 (type "CLOSE_WINDOW"))))   => 5101
(wx-dialog-end-modal d 0)                       =>
(wx-add-button d 3 "OK" (lambda (event) (wx-dialog-end-modal d 'pressed)))
(run d (lambda () (test-click d 3)))            => pressed
(run d (lambda () (unwind-protect (wx-dialog-show-modal d) (wx-dialog-end-modal d 0))))
  >> <*>incorrect type<*>
(wx-dialog-show-modal (wx-add-panel d 4))       !! incorrect type - <*>

; Ended before its loop has begun
(define early (make 5))
(wx-connect early -1 (type "INIT_DIALOG")
  (lambda (event) (wx-dialog-end-modal early 'early) (test-settle)))
(wx-dialog-show-modal early)                    => early

; Ended from under another
(define inner (wx-make-dialog d 6 "Inner"))
(run d (lambda ()
         (run inner (lambda () (wx-dialog-end-modal d 'outer) (wx-dialog-end-modal inner 0)))))
  => outer

; Destroyed during its own run, it lasts until the run is over and the toolkit is idle.
(run d (lambda () (wx-dialog-end-modal d 0) (wx-destroy d 1) (wx-yield) (wx-destroy d 1)))  => 0
(test-until (lambda () (not (wx-find-window-by-id 1))))     => #t
(wx-dialog-show inner)                          !! incorrect type - <*>
(wx-dialog-end-modal d 0)                       =>
(wx-destroy d 1)                                =>
(define other (make 7))
(run other (lambda () (wx-destroy other 7)))    => 5101
(wx-destroy early 5)
(wx-get-size early)                             => (300 200) (<*>)
(wx-yield)
(wx-get-size early)                             !! incorrect type - <*>
