(define before 'loaded)
(car 1)
(define after 'loaded)
