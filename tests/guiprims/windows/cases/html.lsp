; The HTML window, its links, and image files.
(define d (test-dialog))
(define (scratch name) (string-append *scratch* name))
(define red (scratch "red.html"))
(let ((port (open-output-file red)))
  (display "<html><body bgcolor=\"#FF0000\"></body></html>" port)
  (close-port port))
(define page (format () "<a href=~S target=\"top\"><h1>WWWWWWWW</h1></a>" red))
(define (colour id) (test-pixel d id 150 120))
(define (turns-red? id) (test-until (lambda () (equal? (colour id) '(255 0 0)))))

(define info ())
(define answer ())
(define (on-link link)
  (multiple-value-bind (href target click) (wx-link-get-info link)
    (set! info (list (equal? href red) target (wx-evt-get-meta-keys click) link click)))
  (answer))
(define (follow reply)
  (set! info ())
  (set! answer reply)
  (test-click d 1 40 25)
  (test-until (lambda () info))
  (colour 1))
(define view (wx-add-html-win d 1 on-link :size '(300 150)))
(define plain (wx-add-html-win d 2 'no-closure red :size '(300 150)))
(wx-layout d)
(foreign-pointer-type view)                     => "wxlhHtmlWindow"
(turns-red? 2)                                  => #t
(wx-html-set-page view page)                    => 1

; Only the answer 0 follows the link.
(follow (lambda () 1))                          => (255 255 255)
info                                            => (#t "top" (() () () ()) <*>)
(wx-link-get-info (list-ref info 3))            !! incorrect type - <*>
(wx-evt-get-meta-keys (list-ref info 4))        !! incorrect type - <*>
(follow values)                                 => (255 255 255)
(follow (lambda () (car 0)))                    => (255 255 255)
(follow (lambda () (wx-html-set-page view "Another page") 0))
(turns-red? 1)                                  => #t

; Without a closure, every link is followed.
(wx-html-set-page plain page)                   => 1
(colour 2)                                      => (255 255 255)
(test-click d 2 40 25)
(turns-red? 2)                                  => #t
(wx-html-load-page view red)                    => 1
(wx-html-load-page view (scratch "missing"))    => 0
(wx-html-set-page d "")                         !! incorrect type - <*>

; Images
(wx-add-panel d 3 8 0 64 48 :stretch-flag 0)
(wx-layout d)
(test-screenshot d 3 (scratch "a.png"))         => #t
(wx-convert-img-format (scratch "a.png") (scratch "b.jpg"))     => 1
(wx-get-image-dimensions (scratch "b.jpg"))                     => (64 48)
(wx-add-bitmap d 4 (scratch "b.jpg") 17)                        => 0
(wx-convert-img-format (scratch "a.png") (scratch "b.what"))    => 0
(wx-convert-img-format red (scratch "c.png"))                   => 0
(display (wx-get-image-dimensions (scratch "missing")))         >> ()
