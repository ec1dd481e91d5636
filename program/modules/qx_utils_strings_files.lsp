;;; Strings. The plug-in's own texts call all three.

;; The procedure's results for the characters of both strings in step, as far as the shorter goes.
(define (map-strings procedure a b)
  (list->string (mapcar procedure (string->list a) (string->list b))))

(define (string-begins-with text prefix)
  (eqv? 0 (string-search prefix text)))

(define (string-replace text old new)
  (let ((at (string-search old text)))
    (if at
        (string-append (substring text 0 at)
                       new
                       (string-replace (substring text (+ at (string-length old))) old new))
        text)))
