; Placement, sizers, containers and geometry.
(define d (test-dialog))
(define (box parent id . options) (apply wx-add-panel parent id 8 0 40 20 options))
(define (place parent id) (wx-layout parent) (wx-get-position parent id))
(define p (wx-add-panel d 1 8 0 200 300 :stretch-flag 0))
(foreign-pointer-type p)                        => "wxPanel"
(wx-get-size p)                                 => (200 300) (<*>)

; A panel stretches and a control is centred, each with a border of 5.
(box p 2)                                       => #<<*>> 0
(place p 2)                                     => (5 5) (190 20)
(wx-add-button p 3 "" (lambda (e) e) :size '(90 90) :size '(100 40))    => 0
(place p 3)                                     => (50 35) (100 40)
(box p 4 :stretch-flag 0 :align-flag #x200 :border 10 :other-flag #x8000 :unknown 1)
(place p 4)                                     => (150 90) (40 20)
(wx-add-spacer p 1 30)                          => 0
(box p 5 :border-flag 0 :event ())
(place p 5)                                     => (0 150) (200 20)

; Faults in the option tail
(wx-add-static-text d 9 "" :border)             !! too few arguments
(wx-add-static-text d 9 "" () 1)                !! incorrect type - ()
(wx-add-static-text d 9 "" :unknown "text")     !! incorrect type - "text"
(wx-add-static-text d 9 "" :size '(1))          !! incorrect type - (1)
(wx-add-static-text d 9 "" :event '((1 2)))     !! incorrect type - (1 2)
(wx-add-static-text d 9 "" :sizer p)            !! incorrect type - <*>
(wx-add-static-text d 9 "" :sizer (test-null))  => -1
(wx-add-static-text d 8 "" :tab "T" :tooltip "Still")   => -4
(test-state d 8)                                => (#t #t "Still")
(wx-add-panel d 9 8 0 200)                      !! too few arguments
(wx-add-static-text (wx-make-sizer) 9 "")       !! incorrect type - <*>
(wx-add-static-text (test-null) 9 "")           !! incorrect type - <*>

; A sizer has one owner, and never lies in itself.
(define outer (wx-make-sizer))
(define inner (wx-make-sizer 8))
(wx-make-sizer "8")                             !! incorrect type - "8"
(wx-add-sizer outer inner :tab "T")             => -3
(wx-add-sizer outer inner :size '(1 1))         !! incorrect type - (1 1)
(wx-add-sizer outer (test-null))                => -2
(wx-add-sizer outer outer)                      !! incorrect type - <*>
(wx-add-sizer outer inner :border 0)            => 0
(wx-add-sizer inner outer)                      !! incorrect type - <*>
(wx-add-sizer p inner)                          !! incorrect type - <*>
(wx-set-sizer p inner)                          !! incorrect type - <*>
(wx-destroy-children p)                         =>
(wx-set-sizer p outer)                          =>
(wx-set-sizer p outer)                          =>
(box p 6 :sizer inner)
(place p 6)                                     => (5 140) (40 20)
(wx-sizer-set-item-min-size outer p 60 30 6)    =>
(wx-sizer-fit outer p)                          =>
(wx-get-size p)                                 => (70 40) (<*>)

; A replaced sizer can be used again. A flexible grid ignores what it lacks, and grows when full.
(define grid (wx-make-flex-grid-sizer 1 2 '(-1 5) '(1 1)))
(wx-make-flex-grid-sizer 1 2 () '(0))           !! incorrect type - ()
(wx-make-flex-grid-sizer -1 2 '(0) '(0))        !! incorrect type - -1
(wx-set-sizer p grid)
(wx-add-sizer p outer :border 0)                => 0
(box p 10 :border 0)
(box p 11 :border 0)
(wx-set-size p '(-1 -1) '(200 300))             =>
(place p 10)                                    => (70 0) (130 40)
(place p 11)                                    => (0 40) (70 20)
(wx-sizer-set-item-min-size grid p 10 50 2)     =>
(wx-sizer-set-item-min-size grid p 10 50 99)    =>
(place p 11)                                    => (0 40) (70 50)
(wx-window-fit p 0)
(wx-get-size p)                                 => (200 300) (<*>)
(wx-window-fit p 3)
(wx-get-size p)                                 => (110 90) (<*>)
(define open-ended (wx-make-flex-grid-sizer 0 1 '(3) '(0)))
(wx-add-sizer d open-ended)                     => 0
(wx-add-spacer open-ended 1 1)                  => 0
(wx-layout d)

; A static box can be destroyed before its sizer.
(define framed (wx-add-static-box-sizer d 12 "Frame" 8))
(wx-add-checkbox d 13 "Inside" () :sizer framed)    => 0
(wx-layout d)
(wx-destroy d 12)
(wx-layout d)

; Sizers go with their window.
(wx-destroy d 1)                                =>
(wx-layout inner)                               !! incorrect type - <*>
(wx-refresh p)                                  !! incorrect type - <*>
(wx-destroy p 1)                                =>
(wx-destroy d 0 p)                              =>
(wx-destroy framed 1)                           !! incorrect type - <*>
(wx-get-size d 1)                               => () ()
(wx-set-size d '(1 1) '(1 1) 1)                 =>
(wx-set-size d '(1 a) '(1 1))                   !! incorrect type - (1 a)

; State, and finding windows
(wx-show d 13 ())
(wx-enable d 99 () (wx-find-window-by-id 13))
(test-state d 13)                               => (() () "")
(wx-show d 13 0)
(test-state d 13)                               => (#t () "")
(foreign-pointer-eq? (wx-find-window-by-id d 13) (wx-find-window-by-id 13 d))   => #t

; Notebooks
(wx-destroy-children d)
(define book (wx-add-notebook d 20 :size '(400 300)))
(wx-add-static-text book 9 "")                  => -1
(wx-add-spacer book 1 1)                        => -1
(wx-add-panel book 21 :tab "One")               => #<<*>> 0
(define scrolled (wx-add-scrolled-window book 22 :tab "Two"))
(wx-add-html-win book 23 () :tab "3" :tab "Three")
(wx-nb-get-page-count book)                     => 3
(wx-get-selection d 20)                         => 0 0
(wx-set-selection d 20 1)                       => 0
(wx-set-selection d 20 3)                       => 0
(wx-get-selection d 20)                         => 1 0
(wx-nb-get-page-text book 2)                    => "Three" 0
(wx-nb-get-page-text book 3)                    => "" 0
(wx-nb-delete-page book -1)                     => () 0
(wx-nb-delete-page book 0)                      => 1 0
(wx-destroy d 22)
(wx-nb-get-page-text book 0)                    => "Three" 0
(wx-nb-delete-all-pages book)                   => 1 0
(list (wx-nb-get-page-count book) (wx-find-window-by-id 21) (wx-find-window-by-id 23)) => (0 () ())
(wx-nb-delete-all-pages d)                      => () -4
(wx-nb-get-page-count (test-null))              => -1
