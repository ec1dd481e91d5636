(check "scrambled modules, in their place"
       (equal? (cdr (mapcar (lambda (place name) name) '(0 1 2 3 4)
                            (member "qx_irs_reader" (reverse *idle-modules*))))
               '("qx_vtw_prefs" "qx_vtw_rp" "qx_vtw_sp" "qx_vtw_e")))

;; The second block's key begins the digest of "2", c81e...
(check "a key for each block"
       (equal? (homegrown-h (make-string 17 (integer->char 0)) 1) "c4ca4238a0b92382c"))

;; A source member, an entry of no known kind, and the start function.
(define started nil)
(define (start-again) (set! started t))
(fluid-let ((wx-get-url-as-string
             (lambda (location)
               (check location (string-search "core.sox#zip:source.lsx" location))
               (homegrown-h "(define from-source 1) (inc! from-source)" 7)))
            (*zqtools-f-to-load* '(5 ("source" 7))))
  (load-proj 1 'start-again))
(check "source is evaluated" (and started (= from-source 2)))

;; An archive that could not be checked is listed, even if it can be read by now.
(define listed nil)
(set! started nil)
(define *core-unchecked* t)
(fluid-let ((wx-html-set-page (lambda (window page) (set! listed page))))
  (load-proj 0 'start-again))
(check "only the archive is listed" (string-search "<ul><li>core.sox</li></ul>" listed))
(check "and nothing is started" (not started))
