;;; With LD already bound, the start-up text loads none of the files that it names.

(define ld values)
