; Keys are compared by EQV?.
(define table (make-table))
(eq? table (table-set! table 1 'one))              => #t
(begin (table-set! table "key" 'text) (table-set! table (list 1) 'list) (table-set! table 1.0 'uno))
(mapcar (lambda (key) (table-ref table key)) '(1 "key" (1))) => (uno text ())
(table-remove! table "key")                        => text
(table-remove! table "key")                        => ()
(map-over-table-entries (empty-table! table) list) => ()
(table-ref (table-set! (make-table 0) 'k 'v) 'k)   => v
(make-table -1)                                    !! vector length negative - -1
(table-ref (vector) 1)                             !! incorrect type - #()

; The walk goes by bucket, newest first, and sees changes as they happen.
(define table (make-table 4))
(mapc (lambda (key) (table-set! table key (list key))) '(2 1 5))
(map-over-table-entries table cons)                => ((5 5) (1 1) (2 2))
(catch 'out (map-over-table-entries table (lambda (k v) (throw 'out v)))) => (5)
(map-over-table-entries table
  (lambda (k v) (table-remove! table k) (if (= k 5) (table-set! table 3 'later)) (list v)))
  => (((5)) ((1)) ((2)) (later))

; Environments and addresses
(define inner (let ((a 1)) (let ((b 2) (c 3)) (lambda () (list a b c)))))
(environment-bindings inner)                       => ((b . 2) (c . 3))
(environment-bindings (environment-parent (procedure-environment inner))) => ((a . 1))
(list (environment-bindings '()) (environment-parent '())) => (() ())
(procedure-environment car)                        !! incorrect type - #<Subr CAR>
(list (%address-of 1) (%address-of '()) (%format-address -1)) => (3 0 "ffffffff")
