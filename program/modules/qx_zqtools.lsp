;;; The Tools command.

(define (close-tessaly-tools)
  (close-tessaly))

(define (do-zqtools-start)
  (start-program close-tessaly-tools))
