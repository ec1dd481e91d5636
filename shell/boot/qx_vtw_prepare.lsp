;;; Reading the program archive, and the report page that the main dialog opens on.

(define (%core-archive-path)
  (string-append (first *load-path*) "core.sox"))

(define (%with-forward-slashes path)
  (let ((separator (string-ref (get-os-directory-separator) 0)))
    (list->string (mapcar (lambda (c) (if (eqv? c separator) #\/ c)) (string->list path)))))

;; In a location, # begins the next protocol and % an escape.
(define (%escape-location path)
  (apply string-append
         (mapcar (lambda (c)
                   (case c
                     (#\# "%23")
                     (#\% "%25")
                     (else (string c))))
                 (string->list path))))

;; The location of an archive's member.
(define (homegrown-path->url path zip extension)
  (string-append "file://" (%escape-location (%with-forward-slashes path)) "#zip:" zip extension))

(define (ascii-i->c i)
  (integer->char i))

;; Scrambles, and unscrambles: each block of 16 characters is combined with the digest of its own
;; number, counting from n. An earlier module has defined map-strings.
(define (homegrown-h str n)
  (let ((result (make-string-output-stream))
        (size (string-length str)))
    (do ((start 0 (+ start 16))
         (number n (+ number 1)))
        ((>= start size) (get-output-stream-string result))
      (display (map-strings (lambda (c k) (ascii-i->c (logxor (char->integer c) (char->integer k))))
                            (substring str start (min size (+ start 16)))
                            (md5 (number->string number)))
               result))))

;; Takes one item after another from the text and runs it. The module is announced once its first
;; item has been read.
(define (%load-member-text text take announce run)
  (let* ((stream (make-string-input-stream text))
         (item (take stream)))
    (announce)
    (while (not (eof-object? item))
      (run item)
      (set! item (take stream)))))

;; Loads a compiled module; x is its key number, if it is scrambled.
(define (lffz f &optional x (zippath (%core-archive-path)))
  (let ((text (wx-get-url-as-string (homegrown-path->url zippath f (if x ".fsx" ".fsl")))))
    (%load-member-text (if x (homegrown-h text x) text)
                       fasl-read-procedure
                       (lambda () (format t "~A  ~A~%" f (string-length text)))
                       (lambda (procedure) (procedure)))))

(define (homespun-call-with-output-binary-file path proc)
  (let ((port (open-output-file path 'binary)))
    ;; NIL is a port too, one that would swallow everything.
    (unless port
      (error "can't open file - ~S" path))
    (unwind-protect (proc port)
      (close-port port))))

(define (homespun-write-vector-as-binary vec path)
  (homespun-call-with-output-binary-file
   path
   (lambda (port)
     (dotimes (i (vector-length vec))
       (write-byte (vector-ref vec i) port))
     (format t "~A bytes written~%" (vector-length vec)))))

;; Writes a workspace without palettes, named "nothing", into the folder.
(define (homespun-copy-nothing nowhere)
  (if (bound? '*run-core-proj*)
      (lffz "qx_vtw_wkspace")
      (load "qx_vtw_wkspace"))
  (homespun-write-vector-as-binary
   *empty-workspace*
   (string-append nowhere (get-os-directory-separator) "nothing")))

;; Where the host's palettes float above every dialog, switches to a workspace that has none.
(define (mac-hide-palettes-2)
  (print "hiding palettes")
  (unless (string-search "Windows" (wx-get-os-description))
    (let ((settings (case (first (ps-get-host-version))
                      (7 "Adobe Photoshop 7.0 Settings")
                      (8 "Adobe Photoshop CS Settings")
                      (9 "Adobe Photoshop CS2 Settings")
                      (10 "Adobe Photoshop CS3 Settings")))
          (separator (get-os-directory-separator)))
      (when settings
        (let ((dirpath (string-append (wx-get-home-dir) settings separator "WorkSpaces")))
          (cond ((not (wx-dir-exists dirpath))
                 (format t "Unable to hide mac palettes.~%"))
                (else
                 (unless (wx-file-exists (string-append dirpath separator "nothing"))
                   (homespun-copy-nothing dirpath))
                 (ps-save-workspace "**somelier**")
                 (ps-select-workspace "nothing"))))))))

;; The program defines what the links do. Answering 1 keeps the window from following them itself.
(define (report-link-proc-2 linkinfo)
  (let ((href (wx-link-get-info linkinfo)))
    (print href)
    (cond ((equal? href "OpenDocsClose") (open-documentation) (just-close-tessaly))
          ((string-begins-with href "zqdemo_") (parse-demo href))
          ((string-begins-with href "zqdoc_") (parse-doc href))
          ((string-begins-with href "zqfolder_") (parse-folder href))
          ((string-begins-with href "zqlocal_") (parse-zqlocal href))
          ((string-begins-with href "zqselect_") (parse-select href))
          ((string-begins-with href "zqaction_") (parse-action href))
          ((equal? href "OpenDocs") (open-documentation)))
    1))

;; A file in a subfolder of the library folder. Where paths begin with a slash, it is their root.
(define (quick-path a1 a2)
  (let* ((separator (get-os-directory-separator))
         (trim (if (equal? separator "/") string-right-trim string-trim)))
    (format nil "~A/~A/~A" (%with-forward-slashes (trim separator (first *load-path*))) a1 a2)))

(define *report-win* nil)

(define (ui-quick)
  (set! *report-win* (wx-add-html-win (ui-get-notebook-panel) 12020 report-link-proc-2 :tab "Report"))
  (wx-html-set-page
   *report-win*
   (format nil "<html><body bgcolor=\"#165C83\" text=\"#FFFFFF\" leftmargin=\"35\" ~
                topmargin=\"20\" marginwidth=\"35\" marginheight=\"20\">~
                <h1>loading....</h1></body></html>"))

  ;; The console pane shows only for one who holds Shift and Alt.
  (let ((keys (os-get-meta-keys)))
    (unless (and (first keys) (second keys))
      (let ((listwin (wx-find-window-by-id (ui-get-dialog) 10002)))
        (wx-set-size listwin '(-1 -1) '(0 0))
        (wx-sizer-set-item-min-size (ui-get-sub-flex-gs) listwin 0 0))))

  (wx-set-size (ui-get-dialog) '(-1 -1) '(700 425))
  (wx-dialog-centre (ui-get-dialog))
  (wx-yield)
  (wx-html-set-page
   *report-win*
   (format nil "<html><body bgcolor=\"#FFFFFF\" text=\"#000000\" leftmargin=\"0\" topmargin=\"0\" ~
                marginwidth=\"0\" marginheight=\"0\">~
                <table valign=\"middle\" height=\"100%\" width=\"100%\"><tr>~
                <td align=\"center\" valign=\"middle\"><img src=~S width=\"631\" height=\"226\" />~
                </td></tr></table></body></html>"
           (%escape-location (quick-path "images" "zqlogo_fancy_small.gif")))))

(unwind-protect (ui-quick)
  (mac-hide-palettes-2))
