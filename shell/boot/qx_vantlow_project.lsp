;;; The project loader: reads the program's modules from core.sox, and starts the program.
;;;
;;; An entry of a module list is one of
;;;   "name"             compiled
;;;   ("name" key)       source, scrambled with that key number
;;;   ("name" key any)   compiled, and scrambled with that key number

(define *f-to-load*
  '("objects" "qx_utils" "qx_utils_strings_files" "qx_tree_alt" "qx_symidx_c" "qx_advice"
    "qx_vtw_layerc" "qx_vtw_photoshop_auto" "qx_ps_reader2" "qx_ps_objc_reader2" "qx_graphic_ops"
    "qx_vtw_media_output" "qx_vtw_page_media_export" "qx_irs_reader" "qx_vtw_pages"
    ("qx_vtw_prefs" @LOOMHALL_KEY_PREFS@ 0)
    ("qx_vtw_rp" @LOOMHALL_KEY_RP@ 0)
    ("qx_vtw_sp" @LOOMHALL_KEY_SP@ 0)
    ("qx_vtw_e" @LOOMHALL_KEY_E@ 0)
    "qx_vtw_xpm" "qx_uidev" "qx_vtw_ui_defexp_c" "qx_vtw_ui_buttons_links" "qx_vtw_ui_comp_text"
    "qx_vtw_ui_docs" "qx_vtw_ui_pages" "qx_vtw_ui_progbar" "qx_vtw_ui_report_instrs"
    "qx_vtw_ui_gallery" "qx_vtw_controlpanel" "qx_text" "qx_javascript" "qx_vtw_classes_page_link"
    "qx_vtw_classes_wrappers" "qx_vtw_classes_galleries" "qx_vtw_classes_tags"
    "qx_vtw_classes_xmedia" "qx_vtw_classes_forms" "qx_vtw_ui_xmedia" "qx_vtw_ui_slideshow"
    "qx_vtw_ui_form" "qx_vtw_ui_settings" "qx_vtw_ui_borders" "qx_vtw_html" "qx_css_reader"
    "qx_vtw_patterns" "qx_vtw_start_parse" "qx_vtw_start_tally"))

(define *zqtools-f-to-load*
  '("objects" "qx_utils" "qx_utils_strings_files" "qx_tree_alt" "qx_symidx_c" "qx_advice"
    "qx_vtw_layerc" "qx_vtw_photoshop_auto" "qx_ps_reader2" "qx_ps_objc_reader2" "qx_graphic_ops"
    "qx_vtw_pages" "qx_uidev" "qx_vtw_start_parse" "qx_text" "qx_vtw_html" "qx_zqtools"))

;; Loads a scrambled source module.
(define (llfz f x &optional (zippath (%core-archive-path)))
  (let ((text (wx-get-url-as-string (homegrown-path->url zippath f ".lsx"))))
    (%load-member-text (homegrown-h text x)
                       read
                       (lambda () (format t "g ~A ~A~%" f (string-length text)))
                       eval)))

(define (quick-file-ok pth)
  (let ((port (open-input-file pth 'binary)))
    (when port
      (close-port port)
      t)))

;; True if the product's files can be read; otherwise the report page lists those that cannot.
(define (check-access)
  (let ((failing (remove-if (lambda (name)
                              (and (quick-file-ok (string-append (first *load-path*) name))
                                   (not (and (equal? name "core.sox") (bound? '*core-unchecked*)))))
                            '("core.sox" "build_message.html"))))
    (when failing
      (wx-html-set-page
       *report-win*
       (format nil "<html><body>The following files are either missing from the directory ~
                    <b>zq_lib</b> or are having access problems.  Make sure user access privleges ~
                    are set at least to <b>Read</b>.<ul>~A</ul></body></html>"
               (apply string-append
                      (mapcar (lambda (name) (format nil "<li>~A</li>" name)) failing)))))
    (not failing)))

(define (do-something)
  (print "unknown identifier in loader"))

;; Mode 0 is the main command. The start function is named, since a module defines it.
(define (load-proj mode startfsym)
  (wx-set-size (ui-get-dialog) '(-1 -1) '(701 425))
  (when (check-access)
    (dolist (entry (if (eqv? mode 0) *f-to-load* *zqtools-f-to-load*))
      (let ((parts (and (pair? entry) (length entry))))
        (cond ((string? entry) (lffz entry))
              ((eqv? parts 2) (llfz (first entry) (second entry)))
              ((eqv? parts 3) (lffz (first entry) (second entry)))
              (else (do-something)))))
    ((eval startfsym))))

;; Runs twice at the end of a run; the second time there is nothing left to do.
(define (close-tessaly)
  (wx-dialog-end-modal (ui-get-dialog) 0)
  (wx-destroy (ui-get-dialog) 0 (ui-get-dialog)))

;; The program has its own. This one lets the dialog close when the program could not be loaded.
(define (close-tessaly-tools)
  (close-tessaly))
