;;; What the plug-in does about a Lisp error: it tells the user, and carries on.

(define *qx-debug-loaded* t)

;; Of the last error.
(define *badenv* nil)
(define *freeze-env* nil)
(define *badf* nil)
(define *badsp* nil)

(define *old-err-handler* nil)

;; Which listings go into a report.
(define *me-showstack?* t)
(define *me-showcontrolstack?* nil)
(define *me-showvaluestack?* nil)

(unless (and (bound? '*old-err-handler*) *old-err-handler*)
  (set! *old-err-handler* *error-handler*))

;; Keeps the last error's variables for freezeval, whatever errors follow.
(define (freeze)
  (set! *freeze-env* *badenv*))

(define (freezeval somesymbol)
  (symbol-value somesymbol *freeze-env*))

(define (qx-print-stack env)
  (while (and env (environment? env))
    (format t "~% enviro: ~S    bindings: ~S" env (environment-bindings env))
    (set! env (environment-parent env))))

;; It must work before the program's modules are loaded, so it asks before using anything of theirs.
(define (my-err-handler badf badenv badsp)
  (set! *badf* badf *badenv* badenv *badsp* badsp)
  (qx-print-stack badenv)
  (when *me-showstack?* (show-stack))
  (when *me-showcontrolstack?* (show-control-stack))
  (when *me-showvaluestack?* (show-value-stack))
  (when (and (bound? '*prog-dlog*) *prog-dlog*)
    (end-progress-dialog t))
  (when (and (bound? '*no-listener*) *no-listener*)
    (show-listener))
  (format t "~%~%~%AN ERROR HAS OCCURRED.~%~A~%~A~%  PLEASE COPY/PASTE THE CONTENTS OF THIS ~
             TEXT FIELD INTO AN EMAIL MESSAGE AND SEND TO ~A ALONG WITH A DESCRIPTION OF WHAT YOU ~
             WERE DOING AT THE TIME THE ERROR OCCURRED.~%~%"
          (if (bound? 'vtw-get-full-name) (vtw-get-full-name) "*unknown*")
          (wx-get-os-description)
          "@LOOMHALL_SUPPORT_ADDRESS@")
  (reset))

;; A handler that the program may install: the report goes to the clipboard and into a dialog.
(define (my-err-handler-x badf badenv badsp)
  (set! *badf* badf *badenv* badenv *badsp* badsp)
  (let ((stream (make-string-output-stream))
        (rule (make-string 80 #\-))
        (indent (make-string 30 #\space))
        (address "@LOOMHALL_SUPPORT_ADDRESS@"))
    (fluid-let ((*standard-output* stream) (*error-output* stream))
      (format t "~A~%~AError Report~%~A~A~%Please mail this report to ~A~%~A~%"
              rule indent indent (vtw-get-full-name) address rule)
      (qx-print-stack badenv)
      (when *me-showstack?* (show-stack))
      (when *me-showcontrolstack?* (show-control-stack))
      (when *me-showvaluestack?* (show-value-stack))
      (freeze))
    (let ((report (get-output-stream-string stream)))
      (wx-put-string-on-clipboard report)
      (html-dialog
       (format nil "<html><body bgcolor=\"#AA4444\" text=\"#EEEEEE\">~
                    <h2>An Error Has Occurred</h2>~
                    <h5>We have placed important information on the clipboard.</h5>~
                    <h5>  Please paste it into an email and send it to <strong>~A</strong></h5>~
                    <p /><p /><p>~A</p></body></html>"
               address (string-replace report "\n" "<p>"))
       "Error!")))
  (reset))

(set! *error-handler* my-err-handler)
