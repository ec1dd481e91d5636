;;; The layers of the open document.

(define (four-char-code text)
  (fold-left (lambda (code c) (+ (* code 256) (char->integer c))) 0 (string->list text)))

(define (layer-property index key . form)
  (values (apply get-info-by-index index (four-char-code "Lyr ") (four-char-code key) form)))

;; From the top down, as the host shows them, and without the markers that end a group.
(define (layer-indices)
  (let ((indices '()))
    (dotimes (i (get-num-layers) indices)
      (unless (member (layer-name (+ i 1)) '("</Layer group>" "</Layer set>"))
        (push! (+ i 1) indices)))))

(define (layer-name index)
  (let ((room 1024) (as-text 5))
    (or (layer-property index "Nm  " room as-text) "")))

(define (layer-visible? index)
  (eqv? 1 (layer-property index "Vsbl")))

(define (layer-opacity-percent index)
  (round (/ (* 100 (layer-property index "Opct")) 255)))

(define (toggle-layer! index)
  (set-visibility-by-id (layer-property index "LyrI") (if (layer-visible? index) 0 1)))
