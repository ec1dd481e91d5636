; Integers have 32 bits and wrap; a flonum makes the rest of a fold inexact.
(list (+) (*) (- 5) (- 10 1 2) (* 2 3 4))          => (0 1 -5 7 24)
(-)                                                !! too few arguments
(+ 1 2 'x)                                         !! incorrect type - x
(apply + '(1073741823 1))                          => 1073741824
(apply + '(2147483647 1 0.5))                      => -2147483647.5
(apply * '(65536 65536))                           => 0
(list (1+ 2147483647) (-1+ 1.5) (abs -3) (abs -2.5)) => (-2147483648 0.5 3 2.5)
(list (/ 6 3) (/ 7 2) (/ 6 4 2) (/ 2))             => (2 3.5 0.75 0.5)
(mapcar exact? (list (/ 6 3) (/ 1) (/ -1) (max 3 2.0) (expt 2 3) (quotient 7.5)))
  => (#t #t () () () ())
(list (min 4 2.5 3) (max 1 7 3) (expt 2 3 2))      => (2.5 7 64)
(list (quotient -7 2) (remainder -7 2) (modulo -7 2) (modulo 7 -2) (modulo 6 -3))
  => (-3 -1 1 -1 0)
(mapcar (lambda (f) (f -2147483648 -1)) (list / quotient remainder modulo *))
  => (-2147483648 -2147483648 0 0 -2147483648)
(list (- -2147483648) (abs -2147483648))           => (-2147483648 -2147483648)

(define nan (log -1))
(/ 0)                                              !! division by zero
(/ 1 0.0)                                          !! division by zero
(/ 1 nan)                                          !! division by zero
(modulo 1 0)                                       !! division by zero
(remainder 7.0 0)                                  !! bad floating point operation
(logand 1 2.0)                                     !! bad floating point operation
(even? 2.0)                                        !! bad floating point operation

; Comparisons look at neighbours, and stop at the first that fail.
(list (< 1 2 3) (< 1 3 2) (<= 1 1 2) (>= 2 2 3) (/= 1 2 1) (= 1 1.0) (> 1))
  => (#t () #t () #t #t #t)
(apply < '(2 1 x))                                 => ()
(< 1 'x)                                           !! incorrect type - x
(< -2000000000 2000000000)                         => #t
(list (= nan nan) (/= nan nan) (zero? nan))        => (() #t ())
(list (zero? 0.0) (positive? 0) (negative? -0.5) (odd? -3) (even? -3) (inexact? 1.0))
  => (#t () #t #t () #t)

; Rounding
(mapcar round '(2.5 3.5 -2.5 2.6 0.49999999999999994 7)) => (2 4 -2 3 0 7)
(list (floor -2.5) (ceiling -2.5) (truncate -2.7)) => (-3 -2 -2)
(list (round 4294967295.0) (floor 1E300))          => (-1 0)
(round nan)                                        !! bad floating point operation

; Bits
(list (logand 12 10) (logior 12 10 1) (logxor 12 10) (lognot 0)) => (8 15 6 -1)
(list (ash -8 -1) (ash 1 31) (ash 1 32) (ash -1 -2147483648))    => (-4 -2147483648 0 -1)
(list (lsh -8 -1) (lsh -1 4) (lsh -1 32) (lsh -1 -32))           => (2147483644 -16 0 0)
(ash 1.0 1)                                        !! incorrect type - 1

; Real functions
(mapcar (lambda (f) (round (* 1000 (f 0.5)))) (list sin cos tan asin acos atan exp log sqrt))
  => (479 878 546 524 1047 464 1649 -693 707)
(round (* 1000 (atan 1 -1)))                       => 2356
(sqrt -4)                                          !! square root of a negative number

; Random numbers
(set-random-seed! 1)                               => 1
(mapcar random '(100 100 -100))                    => (7 49 73)
(begin (set-random-seed! 0) (random 100000))       => 16807
(begin (set-random-seed! -1) (random 2147483647))  => 2147466840
(random 0)                                         !! division by zero
