; Making and taking apart
(list (make-string 2 #\x) (make-string 1) (string-append) (string-append "a" "" "bc"))
  => ("xx" "\000" "" "abc")
(make-string -1)                                   !! string length negative - -1
(list (string) (string 'abc) (string "s") (string #\a #\b)) => ("" "ABC" "s" "ab")
(string "x" "y")                                   !! too many arguments
(string #\a "b")                                   !! incorrect type - "b"
(list (substring "hello" 1 3) (substring "hello" 5)) => ("el" "")
(substring "hello" 6)                              !! index out of range - 6
(substring "hello" 3 1)                            !! string length negative - -2
(list->string (reverse (string->list "abc")))      => "cba"
(list->string '(#\a 1))                            !! incorrect type - 1
(list (string-length (make-string 3)) (string-null? "")) => (3 #t)

; Bytes above 127
(define accent (make-string 1))
(string-set! accent 0 (integer->char (+ 256 233)))
(mapcar char->integer (list (string-ref accent 0) (char accent 0) (car (string->list accent))))
  => (233 -23 233)
(list (string<? accent "a") (string=? accent (string-upcase accent))) => (0 #t)
(string-ref accent 1)                              !! index out of range - 1

; Comparing answers where the strings part ways.
(define (order &rest arguments)
  (mapcar (lambda (test) (apply test arguments))
          (list string<? string<=? string=? string/=? string>=? string>?)))
(order "abc" "abd")                                => (2 2 () 2 () ())
(order "abc" "abc")                                => (() 3 #t () 3 ())
(order "abc" "ab")                                 => (() () () 2 2 2)
(order "xxab" "abcz" :start1 2 :end2 3 :other 0)   => (4 4 () 4 () ())
(list (string-ci=? "ABC" "abc") (string-ci<? "_" "A") (string<? "_" "A")) => (#t 0 ())
(order "a" "b" :end2 2)                            !! string index out of bounds - 2
(order "ab" "b" :start1 2 :end1 1)                 !! starting index error - 2
(order "a" "b" :start1 'x)                         !! incorrect type - x

; Searching
(list (string-search "l" "hello") (string-search "l" "hello" :from-end? #t)) => (2 3)
(list (string-search "" "abc" :start2 1) (string-search "" "abc" :from-end? #t)) => (1 3)
(list (string-search "lo" "hello" :end2 4) (string-search "xlx" "hello" :start1 1 :end1 2 :start2 3))
  => (() 3)
(list (string-search "LO" "hello") (string-search-ci "LO" "hello")) => (() 3)

; Trimming and case
(mapcar (lambda (trim) (trim " x" "x ab x")) (list string-trim string-left-trim string-right-trim))
  => ("ab" "ab x" "x ab")
(list (string-trim "ab" "abba") (string-trim (make-string 1) (make-string 1))) => ("" "\000")
(define text (string-append "Hello"))
(string-upcase text :start 1 :end 3)               => "HELlo"
(eq? text (string-downcase! text :end 2))          => #t
text                                               => "hello"

; Numbers
(list (number->string 255 16) (number->string -2147483648 2) (number->string 35 36))
  => ("ff" "-10000000000000000000000000000000" "z")
(mapcar number->string (list 1.0 (/ 1 3) -1.5E-300)) => ("1" "0.333333333333333" "-1.5e-300")
(number->string 5 1)                               !! radix out of range - 1
(number->string 5 37)                              !! radix out of range - 37
(mapcar string->number '("-7" "1E3" "1e3" " 5" "")) => (-7 1000 () () ())
(mapcar string->number '("ff" "12 34" "" "12") '(16 16 16 7)) => (255 18 0 ())

; Characters
(list (char<? #\a #\b #\c) (char<? #\b #\a 5) (char/=? #\a #\b #\a) (char-ci=? #\a #\A))
  => (#t () #t #t)
(list (char-upcase #\a) (char-downcase #\Z) (char-upcase #\{) (digit->char 11) (digit->char 16))
  => (#\A #\z #\{ #\b ())
(define (classes code)
  (mapcar (lambda (test) (test (integer->char code)))
          (list char-upper-case? char-lower-case? char-alphabetic? char-numeric?
                char-alphanumeric? char-whitespace?)))
(classes 65)                                       => (#t () #t () #t ())
(classes 57)                                       => (() () () #t #t ())
(classes 11)                                       => (() () () () () #t)
(classes (+ 256 97))                               => (() () () () () ())
