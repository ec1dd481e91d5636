;;; Compiled files: making them, and preferring them when loading.

(define basic-load load)

;; The position of the last folder separator, or NIL. A slash is one on every system.
(define (%last-separator path)
  (let ((slash (string-search "/" path :from-end? t))
        (backslash (string-search "\\" path :from-end? t)))
    (if (and slash backslash)
        (max slash backslash)
        (or slash backslash))))

;; The name without its extension, and the extension without its dot if there is one.
(define (get-root-file-name name)
  (let ((dot (string-search "." name :from-end? t)))
    (if (and dot (> dot (or (%last-separator name) -1)))
        (values (substring name 0 dot) (substring name (+ dot 1)))
        name)))

(define (load name)
  (multiple-value-bind (root extension) (get-root-file-name name)
    (cond ((not extension)
           (or (load-fasl-file (string-append name ".fsl"))
               (basic-load (string-append name ".lsp"))))
          ((string-ci=? extension "fsl") (load-fasl-file name))
          (else (basic-load name)))))

;; The forms are compiled and not run, so the file's macros must have been loaded before. The output
;; is not touched until all have compiled. True unless a file cannot be opened.
(define (compile-file iname)
  (let ((input (open-input-file iname))
        (text (make-string-output-stream)))
    (when input
      (unwind-protect
          (do ((form (read input) (read input)))
              ((eof-object? form))
            (fasl-write-procedure (compile form) text))
        (close-port input))
      (let ((output (open-output-file (string-append (get-root-file-name iname) ".fsl"))))
        (when output
          (display (get-output-stream-string text) output)
          (close-port output)
          t)))))
