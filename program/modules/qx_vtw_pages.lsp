;;; The program's one page: the layers, and a button that shows or hides the chosen one.

(define (html-text text)
  (string-replace (string-replace text "&" "&amp;") "<" "&lt;"))

(define (layer-row index)
  (format nil "<tr bgcolor=\"#F0F4F7\"><td>~A</td><td>~A</td><td align=\"right\">~A%</td></tr>"
          (html-text (layer-name index))
          (if (layer-visible? index) "shown" "<font color=\"#A04030\">hidden</font>")
          (layer-opacity-percent index)))

(define (layers-html)
  (format nil "<html><body><h3>~A</h3><table width=\"100%\" cellpadding=\"4\">~
               <tr><th align=\"left\">Layer</th><th align=\"left\">Visibility</th>~
               <th align=\"right\">Opacity</th></tr>~A</table></body></html>"
          (html-text (get-selected-doc-pathname))
          (apply string-append (mapcar layer-row (layer-indices)))))

(define *layer-list-id* 13001)
(define *layer-choice-id* 13002)
(define *toggle-button-id* 13003)

(define (add-layers-page)
  (let* ((panel (ui-get-button-panel))
         (indices (layer-indices))
         (page (wx-add-html-win (ui-get-notebook-panel) *layer-list-id* nil :tab "Layers")))
    (wx-html-set-page page (layers-html))
    (wx-set-selection (ui-get-dialog) (second (multiple-value-list (ui-get-notebook-panel))) 1)
    (when indices
      (wx-add-choice panel *layer-choice-id* (mapcar layer-name indices))
      (wx-add-button panel *toggle-button-id* "Show or Hide"
                     (lambda (event)
                       (toggle-layer! (list-ref indices (wx-get-selection panel *layer-choice-id*)))
                       (wx-html-set-page page (layers-html))))
      (wx-layout panel))))
