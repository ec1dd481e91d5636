;;; The pretty printer. A list that is too long for a line gets one element to a line.

(define-macro (pp-push item stack)
  `(set! ,stack (cons ,item ,stack)))

(define-macro (pp-pop stack)
  `(let ((top* (car ,stack)))
     (set! ,stack (cdr ,stack))
     top*))

;; For each open list ")", with " " on top of it once the list has been broken across lines.
(define pp-stack* nil)
;; The margins, innermost first.
(define pp-istack* nil)
(define pp-currentpos* nil)
(define pp-sink* nil)
(define pp-maxlen* nil)

(define (pp expr &optional (sink *standard-output*) (maxlen 45))
  (newline sink)
  (pp1 expr sink maxlen))

;; Begins on the current line.
(define (pp1 expr &optional (sink *standard-output*) (maxlen 45))
  (fluid-let ((pp-stack* nil) (pp-istack* '(0)) (pp-currentpos* 0) (pp-sink* sink)
              (pp-maxlen* maxlen))
    (pp-expr expr))
  (values))

(define (pp-expr expr)
  (if (pair? expr)
      (pp-list expr)
      (pp-write expr)))

(define (pp-list expr)
  (if (< (write-size expr) pp-maxlen*)
      (pp-write expr)
      (let ((head (car expr))
            (body-margin (+ pp-currentpos* 2)))
        (pp-start)
        (when (atom? head)
          (pp-write head)
          (pp-display " "))
        (pp-pushmargin (if (memv head '(define lambda named-lambda)) body-margin pp-currentpos*))
        (pp-rest (if (atom? head) (cdr expr) expr))
        (pp-popmargin)
        (pp-finish))))

(define (pp-rest rest)
  (while (pair? rest)
    (pp-expr (car rest))
    (set! rest (cdr rest))
    (when rest (pp-newline)))
  (when rest
    (pp-display ".")
    (pp-newline)
    (pp-expr rest)))

(define (pp-newline)
  (when (eqv? (pp-top pp-stack*) ")")
    (pp-push " " pp-stack*))
  (newline pp-sink*)
  (spaces (pp-top pp-istack*) pp-sink*)
  (set! pp-currentpos* (pp-top pp-istack*)))

(define (pp-finish)
  (unless (eqv? (pp-top pp-stack*) ")")
    (pp-display (pp-pop pp-stack*)))
  (pp-display (pp-pop pp-stack*)))

(define (pp-start)
  (pp-display "(")
  (pp-push ")" pp-stack*))

(define (pp-display expr)
  (inc! pp-currentpos* (display-size expr))
  (display expr pp-sink*))

(define (pp-write expr)
  (inc! pp-currentpos* (write-size expr))
  (write expr pp-sink*))

(define (pp-top stack)
  (car stack))

(define (pp-pushmargin &optional (new-margin pp-currentpos*))
  (pp-push new-margin pp-istack*))

(define (pp-popmargin)
  (pp-pop pp-istack*))

(define (spaces n port)
  (dotimes (i n)
    (write-char #\space port)))
