; Making controls, and reading and setting what they hold.
(define d (test-dialog))
(define (ignore event) ())
(define dot '("3 2 2 1" "r c #FF0000" "b c #0000FF" "rrr" "bbb"))
(wx-add-static-text d 1 "Label")                        => 0
(wx-add-edit-text d 2 "abcdefgh" 0 :tooltip "Name")     => 0
(wx-add-checkbox d 3 "Ticked" 0)                        => 0
(wx-add-choice d 4 '("A" "B" "C"))                      => 0
(wx-add-radiobox d 5 "Size" '("S" "M" "L") 3 4)         => 0
(wx-add-gauge d 6 100 :size '(200 -1))                  => 0
(wx-add-static-line d 7 :stretch-flag #x2000)           => 0
(wx-add-button d 40000 "Go" ignore)                     => 0
(wx-add-bitmap-xpm d 9 dot)                             => 0
(wx-add-bitmap-button-xpm d 10 dot ignore)              => 0
(wx-layout d)                                           =>
(test-state d 2)                                        => (#t #t "Name")
(test-pixel d 9 1 1)                                    => (0 0 255)
(wx-add-choice d 11 ())                                 !! incorrect type - ()
(wx-add-choice d 11 '("A" 2))                           !! incorrect type - 2
(wx-add-button d 11 "No" car)                           !! incorrect type - <*>
(wx-find-window-by-id 11 d)                             => ()

; Values
(wx-get-value d 2)                  => "abcdefgh" 0
(wx-get-value d 3)                  => 1 0
(wx-get-value d 4)                  => "A" 0
(wx-get-value d 5)                  => "S" 0
(wx-get-value d 40000)              => () -11
(wx-get-value d 99)                 => () -7
(wx-get-value d 99 (wx-find-window-by-id 4 d))  => "A" 0
(wx-get-value d 4 (test-null))      => "A" 0
(wx-set-value d 1 "Other")          => 0
(wx-set-value d 1 5)                !! incorrect type - 5
(wx-set-value d 3 ())               => 0
(wx-get-selection d 3)              => () 0
(wx-set-value d 4 0)                !! too few arguments
(wx-set-value d 4 0 "Z")            => 0
(wx-get-value d 4)                  => "Z" 0
(wx-set-value d 2 "lost" 1)         !! too many arguments
(wx-set-value d 5 'any)             => -11
(wx-set-value d 99 'any)            => -7
(wx-set-value d 99)                 !! too few arguments

; Selections
(wx-set-selection d 2 3 6)          => 0
(wx-get-selection d 2)              => ("def" 3 6) 0
(wx-set-selection d 2 -1 -1)        => 0
(wx-get-selection d 2)              => ("abcdefgh" 0 8) 0
(wx-set-string-selection d 4 "C")   => 0
(wx-set-string-selection d 4 "?")   => 0
(wx-get-selection d 4)              => 2 0
(wx-set-selection d 4 -1)           => 0
(wx-get-value d 4)                  => "" 0
(wx-set-selection d 5 1)            => 0
(wx-set-string-selection d 2 "x")   => -11
(wx-set-selection d 1 0)            => -11

; Numbers out of range change nothing, and the toolkit does not complain.
(wx-set-selection d 5 3)            => 0
(wx-get-value d 5)                  => "M" 0
(wx-set-value d 4 3 "Y")            => 0
(wx-set-value d 6 101)              => 0
(wx-gauge-set-range d 10 6)         => 0
(wx-gauge-set-range (wx-find-window-by-id d 6) 20)  => 0
(wx-gauge-set-range d 10 2)         => -7

; Text that is not ASCII is not lost.
(wx-set-value d 2 (list->string (list #\a (integer->char 233))))    => 0
(> (string-length (wx-get-value d 2)) 1)                            => #t

; Colours
(wx-set-background-colour d 2 '(256 -1 128 9))  => 0
(wx-get-background-colour d 2)                  => (0 255 128) 0
(wx-get-background-colour d 99)                 => () -7
(wx-set-colour d 1 '(1 2 3))                    => 0
(wx-set-colour d 99 '(1 2 3))                   => -7
(wx-set-colour d 1 '(1 2))                      !! incorrect type - (1 2)

; Pictures
(define path (string-append *scratch* "picture.png"))
(test-screenshot d 9 path)                      => #t
(wx-add-bitmap d 20 path 15)                    => 0
(car (wx-get-size d 20))                        => 3
(wx-add-bitmap-button d 21 path 50 ignore)      => 0
(wx-add-bitmap d 22 path 17 :border 1)          => -10
(wx-add-bitmap d 22 "missing" 15)               >> toolkit error: <*>
(wx-add-bitmap-xpm d 22 '("junk"))                          => -10
(wx-add-bitmap-xpm d 22 '("1 2 1 1" "r c red" "r"))         => -10
(wx-add-bitmap-xpm d 22 '("9 1 1 1" "r c red" "r"))         => -10
(wx-add-bitmap-xpm d 22 '("1 1 1 9" "r" "rrrrrrrrr"))       => -10
(wx-add-bitmap-xpm d 22 '("1 2147483647 2147483647 1" ""))  => -10
(wx-find-window-by-id 22 d)                     => ()
(wx-set-bitmap-label d 10 dot)                  => 0
(wx-set-bitmap-label (wx-find-window-by-id 10 d) -1 dot)    => 0
(wx-set-bitmap-label d 10 '(""))                => -10
(wx-set-bitmap-label d 99 dot)                  => -7
(wx-set-bitmap-label d 2 dot)                   => -11
