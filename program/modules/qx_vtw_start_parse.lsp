;;; Starting, for both commands; and the other end of `easel open --script`.

(define (vtw-get-full-name)
  "The stand-in program")

;; Loads the script, and closes the dialog however that ends. Easel learns how from two files in the
;; outcome folder: all that reached the console, and a mark that is only made after the last form.
(define (run-easel-script script outcome close)
  (unwind-protect
      (begin
        (transcript-on (string-append outcome "console"))
        (when (load script)
          (close-port (open-output-file (string-append outcome "finished")))))
    (transcript-off)
    (close)))

;; The start function runs before the dialog shows, so this goes by an event that no button sends.
(define (when-dialog-is-up thunk)
  (let ((dialog (ui-get-dialog))
        (type (table-ref (wx-get-event-constants) "BUTTON_CLICKED")))
    (wx-connect dialog 0 type (lambda (event)
                                (wx-disconnect dialog 0 type)
                                (thunk)))
    (wx-add-pending-event dialog 0 type)))

(define (start-program close)
  (let ((script (get-environment-variable "EASEL_SCRIPT"))
        (outcome (get-environment-variable "EASEL_SCRIPT_OUTCOME")))
    (when (and script outcome)
      (when-dialog-is-up (lambda () (run-easel-script script outcome close)))))
  (add-layers-page))
