; Primality. Words of 2^31 and more are negative.
(bd-is-prime? '(7))                 => 1
(bd-is-prime? '(561 0))             => ()
(bd-is-prime? '(0))                 => ()
(bd-is-prime? '(-5))                => 1
(bd-is-prime? '(-1 536870911))      => 1
(bd-is-prime? '(1 1))               => ()
(list 'a (bd-is-prime? '(7) 8 9) 'b) => (a 1 b)
(bd-is-prime? '())                  !! incorrect type - ()
(bd-is-prime? '(7 "x"))             !! incorrect type - "x"

; A prime fills the lower half of the key's width, and has its two top bits set.
(define (top-word? word) (and (< word 0) (>= word -1073741824)))
(bd-random-prime)                   => (<*> 0 0 0 0) 0
(define p (bd-random-prime))
(list (length p) (top-word? (list-ref p 3)) (bd-is-prime? p)) => (8 #t 1)
(define q (bd-random-prime 8 5))
(equal? p q)                        => ()
(map zero? (bd-random-prime -3))    => (() #t)
(map zero? (bd-random-prime 5))     => (() () #t #t #t)
(bd-random-prime 8 5 1)             !! too many arguments

; Keys
(bd-calc-n-e-d '(61 0) '(53 0))     => (3233 0) (65537 0) (2753 0) 0
(bd-calc-n-e-d '(917519 0) '(53 0)) => () () () -1
(bd-calc-n-e-d '(53 0) '(917519 0)) => () () () -1
(bd-calc-n-e-d '(1 0) '(53 0))      => () () () -1
(bd-calc-n-e-d '(0 0) '(53 0))      !! incorrect type - ((0 0) (53 0))
(bd-calc-n-e-d '(61 0) '(53))       !! incorrect type - (53)
(bd-calc-n-e-d '(15 1) '(15 1))     !! incorrect type - ((15 1) (15 1))
(bd-calc-n-e-d '(61 0) '(53 0 1))   !! incorrect type - ((61 0) (53 0 1))

; Transforms
(bd-rsa-transform '(3233 0) '(17 0) '((65 0) (0 0) (3234 0))) => ((2790 0) (0 0) (1 0))
(bd-rsa-transform '(0 1) '(31 0 9) '((2 0 9)))  => ((-2147483648 0))
(bd-rsa-transform '(7) '(3) '())                => ()
(bd-rsa-transform '(0 0) '(3 0) '((2 0)))       !! incorrect type - (0 0)
(bd-rsa-transform '(7 0) '(3) '((2 0)))         !! incorrect type - (3)
(bd-rsa-transform '(7 0) '(3 0) '((2 0) (2)))   !! incorrect type - (2)
(bd-rsa-transform '(7) '(3) '(2))               !! incorrect type - 2
(define plain '((1 -2 3 -4 2147483647 6 7 8) (-1 0 0 0 0 0 0 0)))
(multiple-value-bind (n e d status) (bd-calc-n-e-d p q)
  (let ((secret (bd-rsa-transform n e plain)))
    (list status (equal? secret plain) (equal? (bd-rsa-transform n d secret) plain))))
  => (0 () #t)
