(define notebook (ui-get-notebook-panel))
(define page-id (+ (ui-get-next-ctrl-id) 1))
(editor-open)
(check "the title" (equal? (wx-nb-get-page-text notebook 2) "opened.lsp"))
(check "the text" (equal? (wx-get-value notebook page-id) "(first)"))

(wx-set-selection (ui-get-dialog) 10001 2)
(wx-set-value notebook page-id "(second)")
(editor-save)

;; Once the user has taken the folder away, saving fails.
(while (wx-dir-exists (string-append *scratch* "folder"))
  (wx-yield))
(wx-set-value notebook page-id "(third)")
(editor-save)
(check "the page stays" (equal? (wx-get-value notebook page-id) "(third)"))
