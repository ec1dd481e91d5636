; The colour chit, under real clicks.
(define d (test-dialog))
(define seen ())
(define (await) (let ((all (test-until (lambda () seen)))) (set! seen ()) all))
(define (noting read) (lambda (event) (set! seen (cons (read event) seen))))

(wx-add-color-chit d 1 (noting wx-evt-get-meta-keys) :stretch-flag 0)   => 0
(wx-add-color-chit d 40002 (noting wx-evt-get-event-object))            => 0
(wx-add-color-chit d 3 ())                      !! incorrect type - <*>
(wx-find-window-by-id 3)                        => ()
(wx-set-background-colour d 1 '(255 0 0))       => 0
(wx-layout d)
(wx-refresh d)
(wx-get-size d 1)                               => (20 20) <*>
(> (car (wx-get-size d 40002)) 500)             => #t
(test-pixel d 1)                                => (255 0 0)

; Once for a left click, and not for a right one.
(begin (test-click d 1 'right) (test-key "shift" #t) (test-click d 1) (test-key "shift" ()) (await))
  => ((1 () () ()))
(test-click d 40002)
(foreign-pointer-eq? (car (await)) (wx-find-window-by-id 40002))        => #t

; It may destroy itself.
(wx-add-color-chit d 4 (noting (lambda (event) (wx-destroy d 4) (gc) (wx-find-window-by-id 4))))
(wx-layout d)
(begin (test-click d 4) (await))                => (())
