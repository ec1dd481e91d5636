;;; The compiler's front end, and the standard macros.
;;;
;;; A symbol's %macro property is an expander whose result is expanded again. Its %syntax property
;;; is one whose result is final. Both take the whole form.
;;;
;;; Until COMPILE is replaced, below, only the compiler's own forms can be used.

(define %compile compile)

(define (%expand-macros expr)
  (cond ((atom? expr) expr)
        ((not (symbol? (car expr))) (%expand-list expr))
        ((get (car expr) '%syntax) ((get (car expr) '%syntax) expr))
        ((get (car expr) '%macro) (%expand-macros ((get (car expr) '%macro) expr)))
        (else (cons (car expr) (%expand-list (cdr expr))))))

;; Like MAP, but it keeps a dotted tail. It goes from the last element to the first, as evaluation
;; does, and takes no stack for the length of the list. No list longer than the compiler's code space
;; could be compiled, and a circular one would take all memory.
(define (%map-form procedure lyst)
  (let ((reversed '())
        (room 40000))
    (while (pair? lyst)
      (if (= room 0) (error "list is circular or too long"))
      (set! reversed (cons (car lyst) reversed)
            lyst (cdr lyst)
            room (- room 1)))
    (while reversed
      (set! lyst (cons (procedure (car reversed)) lyst)
            reversed (cdr reversed)))
    lyst))

(define (%expand-list lyst)
  (%map-form %expand-macros lyst))

(put 'macro '%macro
     (lambda (form)
       (list 'put (list 'quote (cadr form)) ''%macro (caddr form))))

(put 'syntax '%macro (lambda (form) '()))

(put 'compiler-syntax '%macro
     (lambda (form)
       (let ((name (list 'quote (cadr form))))
         (list 'begin (list 'put name ''%syntax (caddr form)) name))))

(put 'quote '%syntax (lambda (form) form))

(put 'quasiquote '%syntax (lambda (form) (qq-process (cadr form))))

;; The name and the value that a template defines. ((adder n) x) is a procedure that makes one.
(define (parse-higher-order-function-definition lambda-list body)
  (let ((var (car lambda-list))
        (formals (cdr lambda-list)))
    (cond ((symbol? var) (values var (list* 'named-lambda var formals body)))
          ((pair? var)
           (parse-higher-order-function-definition var (list (list* 'lambda formals body))))
          (else (error "expecting function name - ~S" var)))))

;; The definitions at the start of a body become a LETREC around the rest.
(define (convert-internal-definitions body)
  (let ((bindings '()))
    (while (and (pair? body) (pair? (car body)) (eq? (caar body) 'define))
      (let ((var (cadar body))
            (rest (cddar body)))
        (set! bindings
              (cons (if (pair? var)
                        (multiple-value-call list (parse-higher-order-function-definition var rest))
                        (list var (car rest)))
                    bindings)
              body (cdr body))))
    (if bindings
        (list (list* 'letrec (reverse bindings) body))
        body)))

(define (%expand-body body)
  (%expand-list (convert-internal-definitions body)))

(put 'lambda '%syntax
     (lambda (form)
       (list* 'lambda (cadr form) (%expand-body (cddr form)))))

(put 'named-lambda '%syntax
     (lambda (form)
       (list* 'named-lambda (cadr form) (caddr form) (%expand-body (cdddr form)))))

(put 'define '%syntax
     (lambda (form)
       (let ((var (cadr form)))
         (if (pair? var)
             (cons 'define
                   (multiple-value-call list
                     (parse-higher-order-function-definition var (%expand-body (cddr form)))))
             (let ((value (%expand-macros (caddr form))))
               (list 'define var
                     (if (and (pair? value) (eq? (car value) 'lambda))
                         (list* 'named-lambda var (cdr value))
                         value)))))))

(put 'multiple-value-bind '%syntax
     (lambda (form)
       (list* 'multiple-value-bind (cadr form) (%expand-macros (caddr form))
              (%expand-body (cdddr form)))))

(put 'set! '%syntax
     (lambda (form)
       (list* 'set! (cadr form) (%expand-list (cddr form)))))

(define (%cond-expander lyst)
  (%map-form %expand-list lyst))

(put 'cond '%syntax (lambda (form) (cons 'cond (%cond-expander (cdr form)))))

(define (%expand-let-assignment pair)
  (if (pair? pair)
      (cons (car pair) (%expand-macros (cdr pair)))
      pair))

(define (%expand-let-form form)
  (let ((second (cadr form)))
    (list* (car form)
           (if (pair? second) (map %expand-let-assignment second) second)
           (%expand-body (cddr form)))))

(put 'let '%syntax %expand-let-form)
(put 'let* '%syntax %expand-let-form)
(put 'letrec '%syntax %expand-let-form)

(define (compile expr #!optional env)
  (if (default-object? env)
      (%compile (%expand-macros expr))
      (%compile (%expand-macros expr) env)))

;;; The standard macros. What is unquoted in a template is not expanded, so it uses none of them.

(macro define-integrable (lambda (form) `(define ,@(cdr form))))

(macro declare (lambda (form) '()))

;; One step of expansion.
(define (macro-expand x)
  ((get (car x) '%macro) x))

(define (subst new old tree)
  (cond ((pair? tree) (cons (subst new old (car tree)) (subst new old (cdr tree))))
        ((eqv? tree old) new)
        (else tree)))

(macro define-macro
  (lambda (form)
    (let ((name (caadr form))
          (formals (subst '&rest '&body (cdadr form))))
      `(macro ,name
         (named-lambda ,name (form)
           (apply (lambda ,formals ,@(cddr form)) (cdr form)))))))

;; All old values are saved, and all new ones computed, before any variable changes.
(define-macro (fluid-let bindings &body body)
  (let ((vars (map (lambda (binding) (if (pair? binding) (car binding) binding)) bindings))
        (inits (map (lambda (binding) (if (pair? binding) (cadr binding) binding)) bindings))
        (olds (map (lambda (binding) (gensym)) bindings))
        (news (map (lambda (binding) (gensym)) bindings))
        (assignment (lambda (var value) `(set! ,var ,value))))
    `(let (,@(map list olds vars) ,@(map list news inits))
       (unwind-protect (begin ,@(map assignment vars news) ,@body)
         ,@(map assignment vars olds)))))

(define-macro (when test &body body)
  `(if ,test (begin ,@body)))

(define-macro (unless test &body body)
  `(if (not ,test) (begin ,@body)))

(define-macro (case key &body clauses)
  (let ((value (gensym)))
    `(let ((,value ,key))
       (cond ,@(map (lambda (clause)
                      (let ((keys (car clause)))
                        (if (eq? keys 'else)
                            clause
                            (cons (list (if (atom? keys) 'eqv? 'memv) value (list 'quote keys))
                                  (cdr clause)))))
                    clauses)))))

(define-macro (multiple-value-list expr)
  `(multiple-value-call list ,expr))

(define-macro (multiple-value-set! vars expr)
  (let ((temporaries (map (lambda (var) (gensym)) vars)))
    `(multiple-value-bind ,temporaries ,expr
       ,@(map (lambda (var temporary) (list 'set! var temporary)) vars temporaries))))

(define-macro (push! ob lst)
  `(begin (set! ,lst (cons ,ob ,lst)) ,lst))

(define-macro (pop! lst)
  (let ((top (gensym)))
    `(let ((,top (car ,lst)))
       (set! ,lst (cdr ,lst))
       ,top)))

(define-macro (inc! x &optional (n 1))
  `(set! ,x (+ ,x ,n)))

(define-macro (dec! x &optional (n 1))
  `(set! ,x (- ,x ,n)))

;; The loops have a head (variable limit [result]). Those that end in 2 make no closure, and have
;; one variable for all rounds.

(define-macro (dotimes head &body body)
  (let ((var (car head))
        (next (gensym)))
    `(let ,next ((,var 0))
       (if (>= ,var ,(cadr head))
           ,(caddr head)
           (begin ,@body (,next (+ ,var 1)))))))

(define-macro (dotimes2 head &body body)
  (let ((var (car head)))
    `(let ((,var 0))
       (while (< ,var ,(cadr head))
         ,@body
         (set! ,var (1+ ,var)))
       ,(caddr head))))

(define-macro (dolist head &body body)
  (let ((next (gensym))
        (rest (gensym)))
    `(let ,next ((,rest ,(cadr head)))
       (if ,rest
           (begin (let ((,(car head) (car ,rest))) ,@body)
                  (,next (cdr ,rest)))
           ,(caddr head)))))

(define-macro (dolist2 head &body body)
  (let ((rest (gensym)))
    `(let ((,rest ,(cadr head)))
       (while ,rest
         (let ((,(car head) (car ,rest))) ,@body)
         (set! ,rest (cdr ,rest)))
       ,(caddr head))))

;; Each binding is (variable init [step]); the ending is (test result...).
(define-macro (do bindings ending &body body)
  (let ((next (gensym))
        (step (lambda (binding) (if (cddr binding) (caddr binding) (car binding)))))
    `(let ,next ,(map (lambda (binding) (list (car binding) (cadr binding))) bindings)
       (if ,(car ending)
           (begin ,@(cdr ending))
           (begin ,@body (,next ,@(map step bindings)))))))

;; The seconds that the body took, and not its value.
(define-macro (time &body body)
  (let ((seconds (gensym)))
    `(let ((,seconds (get-time)))
       (begin ,@body)
       (set! ,seconds (- (get-time) ,seconds))
       (format t "~%Elapsed time: ~A seconds" ,seconds)
       ,seconds)))
