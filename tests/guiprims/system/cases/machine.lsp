; What the system tells of itself, and the OS- primitives.
(wx-dir-exists (wx-get-home-dir))                       => 1
(wx-get-home-dir 1)                                     !! too many arguments
(> (string-length (wx-get-os-description)) 0)           => #t
(define fonts (wx-enumerate-fonts))
(list (string? (car fonts)) (equal? fonts (wx-enumerate-fonts)))  => (#t #t)

(list (os-show-process "NoSuchClass" 0) (os-show-window-collection '(0 99 -1) 0))  => (0 0)
(os-show-window-collection () 0)                        !! incorrect type - ()
(os-show-window-collection '(1 "2") 0)                  !! incorrect type - "2"

(test-dialog)
(os-get-meta-keys)                                      => (() () () ())
(define (with-key key)
  (test-key key #t)
  (let ((keys (os-get-meta-keys))) (test-key key ()) keys))
(mapcar with-key '("shift" "alt" "ctrl"))               => ((1 () () ()) (() 1 () 1) (() () 1 ()))

(define (bytes . codes) (make-string-input-stream (list->string (mapcar integer->char codes))))
(define port (bytes #xC0 #x04 0 0 0 0 0 0 #x3F #xF0 0 0 0 0 0 #xFF 1 2 3))
(read-double-high-first port)                           => -2.5
(= (* (- (read-double-high-first port) 1) 67108864.0 67108864.0) 255)  => #t
(read-double-high-first port)                           !! unexpected end of file
