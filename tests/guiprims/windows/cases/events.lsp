; Closures, reached by real clicks and keys and by posted events.
(define d (test-dialog))
(define constants (wx-get-event-constants))
(define (type name) (table-ref constants name))
(define seen ())
(define (note value) (set! seen (cons value seen)))
(define (noting value) (lambda (event) (note value)))
(define (reading accessor) (lambda (event) (note (multiple-value-list (accessor event)))))
(define (take) (let ((all (reverse seen))) (set! seen ()) all))
(define (await) (test-until (lambda () seen)) (take))
(define (post id name) (wx-add-pending-event d id (type name)) (wx-yield) (take))
(define clicked (type "BUTTON_CLICKED"))

(define kept ())
(wx-add-button d 40001 "Go" (lambda (event) (set! kept event) (note (wx-evt-get-event-object event))))
(wx-add-checkbox d 2 "Tick" () :event `((,(type "CHECKBOX_CLICKED") ,(reading wx-evt-is-checked))))
(wx-add-edit-text d 3 "" 0 :event `((,(type "TEXT_ENTER") ,(reading wx-evt-get-string))))
(wx-add-panel d 4 :size '(50 50) :event `((,(type "MOUSE_RIGHT_UP") ,(reading wx-evt-get-meta-keys))))
(wx-add-radiobox d 5 "" '("A" "B" "C") 3 4)
(wx-connect d 5 (type "RADIOBOX_SELECTED") (reading wx-evt-get-selection))  => 0
(wx-layout d)
(test-click d 40001)
(foreign-pointer-eq? (car (await)) (wx-find-window-by-id 40001))    => #t
(begin (test-click d 2) (await))                                    => ((1 0))
(begin (test-click d 3) (test-type "hi") (test-key "Return") (await))   => (("hi" 0))
(begin (test-key "shift" #t) (test-click d 4 'right) (test-key "shift" ()) (await))
  => (((1 () () ()) 0))
(test-click d 5)
; Under Wine a click only gives a radio box the focus.
(when (string-search "Windows" (wx-get-os-description)) (test-key "Right"))
(await)                                                             => ((1 0))

; An event is only lent.
(foreign-pointer-type kept)                     => "wxEvent"
(wx-evt-skip kept)                              !! incorrect type - <*>
(wx-evt-skip (test-null))                       => -11
(wx-evt-get-string d)                           => () -11

; The latest closure comes first, and the others only if it skips.
(wx-add-button d 6 "" (noting 'own) :event `((,clicked ,(noting 'option))))
(wx-connect d 6 clicked (lambda (event) (note (wx-evt-skip event))))    => 0
(post 6 "BUTTON_CLICKED")                       => (0 option)
(wx-disconnect d 6 clicked)                     => 0
(wx-disconnect d 6 clicked)                     => 0
(post 6 "BUTTON_CLICKED")                       => (own)
(wx-disconnect d 6 clicked)                     => 0
(wx-disconnect d 6 clicked)                     => -8
(wx-disconnect d 99 clicked)                    => -7
(wx-connect d 99 clicked (noting 'never))       => -7
(wx-connect d 0 clicked (noting 'zero))         => 0
(post 6 "BUTTON_CLICKED")                       => ()
(wx-connect d -1 clicked (noting 'any))         => 0
(post 6 "BUTTON_CLICKED")                       => (any)
(wx-disconnect d -1 clicked)                    => 0
(foreign-pointer-eq? (car (post 40001 "BUTTON_CLICKED")) (test-null))   => #t

; A posted event has the class of its type.
(define (posted name accessor)
  (wx-connect d 4 (type name) (reading accessor))
  (wx-add-pending-event d 4 (type name))
  (let ((result (car (await)))) (wx-disconnect d 4 (type name)) result))
(posted "ACTIVATE" wx-evt-is-active)            => (1 0)
(posted "SIZE" wx-evt-get-size)                 => ((<*> 50) 0)
(posted "SIZE" wx-evt-get-string)               => (() -11)
(posted "MOUSE_LEFT_UP" wx-evt-get-meta-keys)   => ((() () () ()) 0)
(posted "CELL_CHANGE" wx-evt-get-row-and-col)   => ((-1 -1) 0)
(posted "DRAW_ITEM" wx-evt-is-selection)        => (() 0)
(map (lambda (name) (car (posted name wx-evt-skip)))
     '("PAINT" "NC_PAINT" "MOVE" "SHOW" "CLOSE_WINDOW" "TEXT_URL" "KILL_FOCUS" "INIT_DIALOG"))
  => (0 0 0 0 0 0 0 0)

; An error is reported, and the connection stays.
(wx-connect d 6 clicked (lambda (event) (note 'ran) (car 5)))
(post 6 "BUTTON_CLICKED")                       >> <*>incorrect type - 5<*>
(post 6 "BUTTON_CLICKED")                       => (ran)

; A yield inside a yield delivers nothing.
(wx-connect d 6 clicked
  (lambda (event) (wx-add-pending-event d 2 (type "CHECKBOX_CLICKED")) (wx-yield) (note 'first)))
(post 6 "BUTTON_CLICKED")                       => (first (() 0))

; A closure may disconnect itself.
(wx-connect d 6 clicked
  (lambda (event) (note (wx-disconnect d 6 clicked)) (gc) (wx-evt-skip event)))
(post 6 "BUTTON_CLICKED")                       => (0 first (() 0))
(post 6 "BUTTON_CLICKED")                       => (first (() 0))

; It may destroy the window around it, which is gone at once, and use the id again.
(wx-destroy-children d)
(define page (wx-add-panel (wx-add-notebook d 7 :size '(200 150)) 8 :tab "Page"))
(wx-add-button page 9 "Replace"
  (lambda (event)
    (wx-destroy d 8)
    (wx-yield)
    (note (list (wx-find-window-by-id 9) (wx-nb-get-page-count (wx-find-window-by-id 7))))
    (wx-add-checkbox d 9 "New" #t)
    (note (wx-get-value d 9))
    (wx-evt-skip event)))
(wx-layout d)
(begin (test-click d 9) (await))                => ((() 0) 1)
(wx-refresh page)                               !! incorrect type - <*>
