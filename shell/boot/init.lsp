;;; The last text of the library: evaluation, read macros, and the listener with its break loop.

;; Where the texts are built in, LD is already bound, and the files that it names are not loaded.
(define ld (if (bound? 'ld) values load))

(ld "qquote.lsp")
(ld "macros.lsp")
(ld "math.lsp")
(ld "clisp.lsp")
(ld "objects.lsp")
(ld "fasl.lsp")
(ld "crec.lsp")
(ld "pp.lsp")

(define (eval x &optional env)
  ((compile x env)))

(define basic-apply apply)

;; The last argument is a list of further ones.
(define (apply f &rest args)
  (basic-apply f (basic-apply list* args)))

;;; Loading on demand

(define (autoload-from-file file syms &optional env)
  (dolist (sym syms)
    (put sym '%autoload file)))

;; The continuation repeats the reference.
(define (*unbound-handler* sym cont)
  (when (get sym '%autoload)
    (load (get sym '%autoload)))
  (if (bound? sym)
      (cont nil)
      (error "unbound variable - ~S" sym)))

;;; Lazy streams

(define head car)

(define (tail x)
  (force (cdr x)))

(define empty-stream? null?)
(define the-empty-stream nil)

(define-macro (cons-stream a b)
  `(cons ,a (delay ,b)))

;;; Environments

(define-macro (make-environment &body forms)
  `(let () ,@forms (the-environment)))

(define initial-user-environment (the-environment))

;;; Read macros. A readtable's entry for one is (type . procedure), or (type . vector of procedures)
;;; when the next character chooses.

(define (set-macro-character char fun &optional non-terminating? (table *readtable*))
  (vector-set! table (char->integer char)
               (cons (if non-terminating? 'non-terminating-macro 'terminating-macro) fun))
  t)

(define (get-macro-character char &optional (table *readtable*))
  (let ((entry (vector-ref table (char->integer char))))
    (when (and (pair? entry) (not (vector? (cdr entry))))
      (values (cdr entry) (eq? (car entry) 'non-terminating-macro)))))

(define (make-dispatch-macro-character char &optional non-terminating? (table *readtable*))
  (set-macro-character char (make-vector 256) non-terminating? table))

(define (%dispatch-vector dchar table)
  (let ((entry (vector-ref table (char->integer dchar))))
    (if (and (pair? entry) (vector? (cdr entry)))
        (cdr entry)
        (error "not a dispatch macro character ~S" dchar))))

(define (set-dispatch-macro-character dchar char fun &optional (table *readtable*))
  (vector-set! (%dispatch-vector dchar table) (char->integer char) fun)
  t)

(define (get-dispatch-macro-character dchar char &optional (table *readtable*))
  (vector-ref (%dispatch-vector dchar table) (char->integer char)))

;;; Classes

(define (%get-method-list class)
  (%vector-ref class 2))

(define (%get-superclass class)
  (%vector-ref class 5))

(define (%find-method class selector)
  (when class
    (or (cdr (assoc selector (%get-method-list class)))
        (%find-method (%get-superclass class) selector))))

;;; Conveniences

(define-macro (instruction-trace &body body)
  `(begin (trace-on)
          (unwind-protect (begin ,@body)
            (trace-off))))

(define (read-from-string str)
  (read (make-string-input-stream str)))

(define *editor* "ep")

(define (ed &optional file)
  (system (if file (string-append *editor* " " file) *editor*)))

;; Loads the files named by the start arguments from the nth on.
(define (loader n)
  (let ((name (getarg n)))
    (when name
      (format t "~&; Loading '~A'" name)
      (unless (load name)
        (display " -- failed"))
      (loader (+ n 1)))))

;;; The listener's history. Both vectors have the newest entry first.

(define *break-level* 0)
(define *history-stack-size* 20)

(define (setup-history size)
  (set! *history-n* 0
        *history-exprs* (make-vector size)
        *history-values* (make-vector size)))

(setup-history *history-stack-size*)

(define (next-history-n)
  (+ *history-n* 1))

(define (store-history expr values)
  (push-history-value expr *history-exprs*)
  (push-history-value values *history-values*)
  (inc! *history-n*))

(define (push-history-value value vect)
  (dotimes (i (vector-length vect) vect)
    (let ((older (vector-ref vect i)))
      (vector-set! vect i value)
      (set! value older))))

(define (get-history-value vect n)
  (let ((i (- *history-n* n)))
    (if (< -1 i (vector-length vect))
        (vector-ref vect i)
        (values))))

;; The expression of entry n, and its ith value.
(define (%e n)
  (get-history-value *history-exprs* n))

(define (%v n &optional (i 0))
  (list-ref (get-history-value *history-values* n) i))

;;; The listener. Each round ends in a symbol that says what to do next, either returned or thrown
;;; to the tag ERROR.

(define (*toplevel*)
  (let ((code (catch 'error (prompt-read-eval-print))))
    (if (eq? code 'eof)
        code
        (*toplevel*))))

;; A listener in the environment of an error.
(define (*breaklevel* env)
  (inc! *break-level*)
  (case (unwind-protect
            (catch 'error (prompt-read-eval-print env (format nil "Debug ~A> " *break-level*)))
          (dec! *break-level*))
    (continue (*breaklevel* env))
    (cleanup (throw-error 'continue))
    (reset (reset))
    (eof 'eof)))

;; What is typed sees these parameters, so their names must not hide the user's own variables.
(define (prompt-read-eval-print &optional (%env (the-environment)) (%prompt ""))
  (listener-prompt %prompt)
  (read-eval-print %env))

(define (listener-prompt &optional (prompt ""))
  (fresh-line)
  (format t "~A[~S] " prompt (next-history-n))
  (flush-output))

(define (read-eval-print &optional env)
  (let ((expr (read)))
    (if (eof-object? expr)
        'eof
        (eval-print expr env))))

(define (eval-print expr &optional env)
  (let ((results (multiple-value-list (eval expr env))))
    (store-history expr results)
    (dolist (result results 'continue)
      (fresh-line)
      (write result))))

;; Leaves all break loops.
(define (reset)
  (throw-error 'reset))

;; Leaves the innermost one.
(define (cleanup)
  (throw-error 'cleanup))

(define (*error-handler* fun env sp)
  (format t "~%Entering break loop ('(reset)' to quit)")
  (*breaklevel* env))

(define (*initialize*)
  (loader 1)
  (*toplevel*))

;; Puts the folder of the file p at the front of the load path.
(define (add-to-load-path p)
  (let ((folder (substring p 0 (+ (%last-separator p) 1))))
    (unless (member folder *load-path*)
      (push! folder *load-path*))))

(ld "qx_debug.lsp")
(ld "qx_vtw_prepare.lsp")
(ld "qx_vantlow_project.lsp")
