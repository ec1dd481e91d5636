;;; The main command.

(define (do-tessaly-start)
  (start-program close-tessaly))
