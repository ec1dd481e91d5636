;;; The bytes of a workspace file without palettes. The stand-in host has none to hide.

(define *empty-workspace* (vector))
