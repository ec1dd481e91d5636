;;; Greatest common divisor and least common multiple.

(define (gcd . integers)
  (fold-left gcd2 0 integers))

(define (lcm . integers)
  (fold-left lcm2 1 integers))

(define (gcd2 n m)
  (if (zero? m)
      (abs n)
      (gcd2 m (remainder n m))))

(define (lcm2 n m)
  (if (or (zero? n) (zero? m))
      0
      (quotient (abs (* n m)) (gcd2 n m))))

(define (fold-left procedure initial list)
  (do ((rest list (cdr rest))
       (result initial (procedure result (car rest))))
      ((atom? rest)
       (if rest (error "wrong-type-argument ~S" list) result))))
