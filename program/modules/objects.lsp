;;; The first module that either command loads.

;; The names of the modules that have no work to do in this program, latest first.
(define *idle-modules* '())
