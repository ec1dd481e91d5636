;; One primitive from each link of the chain.
(dolist (name '(car load-library save-doc editor-new wx-yield md5 os-get-meta-keys bd-is-prime?
                dump-jpeg-data))
  (check name (procedure? (symbol-value name))))
(check "the digest" (equal? (md5 "abc") "900150983cd24fb0d6963f7d28e17f72"))
(check "the stub" (eq? ld values))
(check "the handler" (eq? *error-handler* my-err-handler))
(check "one folder on the load path" (= 1 (length *load-path*)))
(check "the picture" (wx-file-exists (quick-path "images" "zqlogo_fancy_small.gif")))
(check "the picture's location"
       (wx-get-url-as-string (%escape-location (quick-path "images" "zqlogo_fancy_small.gif"))))

(define (described . values)
  (cons (foreign-pointer-type (car values)) (cdr values)))
(check "the dialog's parts"
       (equal? (list (multiple-value-call described (ui-get-dialog))
                     (multiple-value-call described (ui-get-notebook-panel))
                     (multiple-value-call described (ui-get-button-panel))
                     (described (ui-get-master-flex-gs)))
               '(("wxDialog - main" 10000) ("wxNotebook - main" 10001) ("wxPanel - button" 10003)
                 ("wxFlexGridSizer"))))
(check "the dialog's size" (equal? (wx-get-size (ui-get-dialog)) '(701 425)))
(check "the first page" (equal? (wx-nb-get-page-text (ui-get-notebook-panel) 0) "Report"))

;; The selected page is the program's, which the editor must leave alone.
(editor-save)
(editor-load)
(editor-close)
(check "the program's pages" (= 2 (wx-nb-get-page-count (ui-get-notebook-panel))))

(let ((id (ui-get-next-ctrl-id)))
  (editor-new)
  (check "one counter" (= (ui-get-next-ctrl-id) (+ id 2))))
(check "a new page" (equal? (wx-nb-get-page-text (ui-get-notebook-panel) 2) "Untitled"))

(wx-nb-delete-all-pages (ui-get-notebook-panel))
(editor-save)
(editor-close)
