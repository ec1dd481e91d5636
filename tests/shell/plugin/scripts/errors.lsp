(define (click id)
  (wx-add-pending-event (ui-get-dialog) id (table-ref (wx-get-event-constants) "BUTTON_CLICKED"))
  (wx-yield))

(define clicks 0)
(wx-add-button (ui-get-button-panel) 500 "Fail"
               (lambda (event)
                 (let ((culprit "not a list"))
                   (inc! clicks)
                   (car culprit))))
(click 500)
(click 500)
(check "the button still works" (= clicks 2))

(let ((console (wx-get-value (ui-get-dialog) 10002)))
  (dolist (text '("Error: incorrect type - \"not a list\""
                  "bindings: ((culprit . \"not a list\"))"
                  "AN ERROR HAS OCCURRED.\nThe stand-in program\n"
                  "TEXT FIELD INTO AN EMAIL MESSAGE AND SEND TO "))
    (check text (string-search text console))))

(freeze)
(check "the error's variables outlive it" (equal? (freezeval 'culprit) "not a list"))

;; The other handler puts its report into a page.
(define page nil)
(define (html-dialog text title) (set! page text))
(fluid-let ((*error-handler* my-err-handler-x))
  (click 500))
(check "the report" (and (string-search "Error Report<p>" page) (string-search "culprit" page)))
