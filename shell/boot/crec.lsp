;;; Named access to the fields of native records.
;;;
;;;   (define-crecord point ((x short) (tag uchar 4) ((a long) (b short))))
;;;
;;; A field is (name type [count]), and a list of fields is a union. There is no padding. This makes
;;; the macros MAKE-POINT and POINT-ADDRESS and the variable POINT-SIZE; and for X the macros POINT-X,
;;; POINT-X-ADDRESS and SET-POINT-X! and the variable POINT-X-OFFSET.

(define-macro (define-crecord name fields)
  (let ((total 0)
        (definitions '()))
    (dolist (description fields)
      (let ((offset total))
        (dolist (field (if (pair? (car description)) description (list description)))
          (let* ((type (crecord-type (cadr field)))
                 (width (get-crecord-type-size type)))
            (set! total (max total (+ offset (* width (or (caddr field) 1))))
                  definitions (append definitions
                                      (%crecord-field name (car field) offset width type)))))))
    `(begin
       (define-macro (,(%crecord-name "MAKE-" name) &optional n)
         (list 'allocate-cmemory '',name (if n (list '* ,total n) ,total)))
       (define-macro (,(%crecord-name name "-ADDRESS") record i)
         (list 'get-crecord-field-address record (list '* ,total i) ''pointer))
       (define ,(%crecord-name name "-SIZE") ,total)
       ,@definitions
       ',name)))

;; The symbol named by these strings and symbols together.
(define (%crecord-name . parts)
  (intern (apply string-append
                 (map (lambda (part) (if (symbol? part) (symbol->string part) part)) parts))))

(define (%crecord-field record-name field-name offset width type)
  (let ((name (%crecord-name record-name "-" field-name))
        (place `(if index (simplify-index ,offset ,width index) ,offset)))
    `((define-macro (,name record &optional index)
        (list 'get-crecord-field record ,place ,type))
      (define-macro (,(%crecord-name name "-ADDRESS") record &optional index)
        (list 'get-crecord-field-address record ,place ''pointer))
      (define-macro (,(%crecord-name "SET-" name "!") record first &optional (second nil indexed?))
        (let ((index (and indexed? first)))
          (list 'set-crecord-field! record ,place ,type (if indexed? second first))))
      (define ,(%crecord-name name "-OFFSET") ,offset))))

;; An expression for the offset of element i, worked out as far as is known.
(define (simplify-index base size i)
  (let ((offset (cond ((number? i) (* size i))
                      ((= size 1) i)
                      (else `(* ,size ,i)))))
    (cond ((= base 0) offset)
          ((number? offset) (+ base offset))
          (else `(+ ,base ,offset)))))

(define (crecord-type name)
  (let ((index (position name '(char uchar short ushort int uint long ulong ptr))))
    (if index
        (+ index 1)
        (error "unknown type ~S" name))))
