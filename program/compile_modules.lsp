;;; Compiles every module that the plug-in can ask for, and lists them for pack.py: a line each,
;;; with the name and then the key number, if there is one.
;;;
;;; The project loader's text has been loaded. PROGRAM_MODULES names the folder of the sources, and
;;; the results go to the current folder. A module that has no source only notes its name.

(define (module-forms name)
  (let ((port (open-input-file
               (string-append (get-environment-variable "PROGRAM_MODULES") "/" name ".lsp"))))
    (if port
        (do ((form (read port) (read port))
             (forms '() (cons form forms)))
            ((eof-object? form) (reverse forms)))
        `((push! ,name *idle-modules*)))))

(define (compile-module name)
  (call-with-output-file (string-append name ".fsl")
    (lambda (port)
      (dolist (form (module-forms name))
        (fasl-write-procedure (compile form) port)))))

(let ((entries (append *f-to-load* *zqtools-f-to-load* '("qx_vtw_wkspace"))))
  (dolist (entry entries)
    (compile-module (if (pair? entry) (first entry) entry)))
  (call-with-output-file "modules.txt"
    (lambda (port)
      (dolist (entry entries)
        (if (pair? entry)
            (format port "~A ~A~%" (first entry) (second entry))
            (format port "~A~%" entry))))))
