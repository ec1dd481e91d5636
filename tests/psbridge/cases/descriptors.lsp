(define d (action-descriptor--make))
(ad--put-string d 1 "")                   => 0
(ad--put-integer d (code "big ") -2000000000)   => 0
(ad--put-float d 3 2.5)                   !! incorrect type - 2.5
(ad--get-count d)                         => 2 0
(code->string (ad--get-key d 1))          => "big "
(code->string (ad--get-type d 1))         => "TEXT"
(ad--get-string d 1)                      => "" 0
(ad--get-integer d (code "big "))         => -2000000000 0

; What the host refuses.
(ad--get-key d 2)                         => 0 -50
(ad--get-integer d 1)                     => 0 -1700
(ad--get-string d 99)                     => () -1715
(ad--get-object d 1)                      => () () -1700

; Descriptors that the host hands out.
(define version (ad--get-object (get-info (code "capp") 0) (code "HstV")))
(ad--get-integer version (code "VrsF"))   => 2 0
(ad--get-string (ps-define-pattern-from-selection "Tiles") (code "Nm  "))   => "Tiles" 0

; Numbers that name no descriptor: one that is used up, one made up, and an alias.
(save-for-web d "a.gif")                  => 0
(define another (action-descriptor--make))
(save-for-web d "a.gif")                  => -111
(ad--put-integer d 1 1)                   => -111
(ad--get-count 0)                         => 0 -111
(ad--get-string 123456 1)                 => () -111
(ad--get-object -1 1)                     => () () -111
(define alias (get-info (code "Dcmn") (code "FilR")))
(ad--get-count alias)                     => 0 -111
(save-for-web alias "a.gif")              => -111
