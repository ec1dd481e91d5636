;;; Quasiquote: turns a template into an expression that builds it.
;;;
;;; This text is loaded before there are macros, so it keeps to the compiler's own forms.

(define (qq-process x)
  (cond ((symbol? x) (list 'quote x))
        ((atom? x) x)
        ((eq? (car x) 'quasiquote) (qq-process (qq-process (cadr x))))
        ((eq? (car x) 'unquote) (cadr x))
        ((eq? (car x) 'unquote-splicing) (error ",@ after ` in ~S" (cadr x)))
        (else
         ;; (a . ,b) is read as (a unquote b), so each tail is looked at as well.
         (let walk ((rest x) (pieces '()))
           (cond ((atom? rest)
                  (cons 'append (reverse (cons (qq-process rest) pieces))))
                 ((eq? (car rest) 'unquote)
                  (if (cddr rest) (error "malformed , in ~S" rest))
                  (cons 'append (reverse (cons (cadr rest) pieces))))
                 ((eq? (car rest) 'unquote-splicing)
                  (error "dotted ,@ in ~S" rest))
                 (else
                  (walk (cdr rest) (cons (qq-bracket (car rest)) pieces))))))))

;; An expression for the list that one element of a template stands for.
(define (qq-bracket x)
  (if (and (pair? x) (eq? (car x) 'unquote-splicing))
      (cadr x)
      (list 'list (qq-process x))))
