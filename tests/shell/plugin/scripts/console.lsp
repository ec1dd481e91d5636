;; What the console pane shows of what the program prints.
(define (console) (wx-get-value (ui-get-dialog) 10002))
(define (printed . texts)
  (for-each display texts)
  (flush-output)
  (console))
(define x999 (make-string 999 #\x))

(flush-output)
(wx-set-value (ui-get-dialog) 10002 "")
(check "a character that fills the buffer is shown whole"
       (equal? (printed x999 "é" "€") (string-append x999 "é€")))

(wx-set-value (ui-get-dialog) 10002 "")
(printed "abc")
(wx-set-selection (ui-get-dialog) 10002 0 2)
(check "a selection stays" (equal? (printed "def") "abcdef"))
(wx-set-selection (ui-get-dialog) 10002 1 1)
(check "output goes to the end, wherever the caret is" (equal? (printed "ghi") "abcdefghi"))
(check "and then so does the caret" (equal? (printed "jkl") "abcdefghijkl"))
