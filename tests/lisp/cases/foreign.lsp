; Pointers and their tags
(define p (allocate-cmemory 'point 12))
(list (foreign-pointer? p) (foreign-pointer? p '()) (foreign-pointer? p 'other) (foreign-pointer? 5))
  => (#t #t () ())
(define q (get-crecord-field-address p 1 'inner))
(foreign-pointer-type? (set-foreign-pointer-type! q 'moved) 'moved) => #t
(list (foreign-pointer-eq? p q) (foreign-pointer-eq? p (get-crecord-field-address q -1 'x)))
  => (() #t)
(allocate-cmemory 'point -1)                       => ()

; Integer fields need no alignment, and a store touches only the field's own bytes.
(mapcar get-crecord-type-size '(1 2 3 4 5 6 7 8 9)) => (1 1 2 2 4 4 4 4 4)
(set-crecord-field! p 1 6 -56)                     => -56
(mapcar (lambda (type) (get-crecord-field q 0 type)) '(1 2 3 4 5 6 7 8))
  => (-56 200 -56 65480 -56 -56 -56 -56)
(begin (set-crecord-field! p 2 2 300) (get-crecord-field p 0 5)) => -13842432
(get-crecord-field p 0 10)                         !! bad type code - 10
(set-crecord-field! p 0 5 1.5)                     !! expecting a fixnum - 1.5

; Address fields
(null-pointer? (get-crecord-field p 8 9))          => #t
(begin (set-crecord-field! p 8 9 q) (foreign-pointer-eq? q (get-crecord-field p 8 9))) => #t
(set-crecord-field! p 8 9 5)                       !! expecting a foreign pointer - 5

; Strings
(set-crecord-string! p 0 5 "abcdefgh")             => "abcdefgh"
(begin (set-crecord-string! p 1 3 "X") (get-crecord-string p 0 6)) => "aX\000\000e\000"
(get-crecord-string p 0 -1)                        !! string length negative - -1
(set-crecord-string! p 0 -1 "")                    !! string length negative - -1

; Only a live block is freed.
(define alias (get-crecord-field-address p 0 'alias))
(free-cmemory q)                                   !! not an allocated block - <*>
(list (free-cmemory p) (free-cmemory p))           => (() ())
(free-cmemory alias)                               !! not an allocated block - <*>
(get-crecord-field p 0 10)                         !! pointer is null - <*>
