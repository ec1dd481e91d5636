; Editing cells with real clicks and keys.
(define d (test-dialog))
(define g (wx-add-grid d 1 6 5 0 560 300))
(define (at probe row column)
  (let ((point (test-cell g row column))) (probe g -1 (+ (car point) 9) (cadr point))))
(define changed (table-ref (wx-get-event-constants) "CELL_CHANGE"))
(define seen ())
(define (note event)
  (let ((cell (wx-evt-get-row-and-col event)))
    (set! seen (append cell (list (apply wx-get-cell-value g cell))))))
(define (await) (let ((change (test-until (lambda () seen)))) (set! seen ()) change))
(define (enter row column text) (at test-click row column) (test-type text) (test-key "Return") (await))
; A second click on a cell opens its editor, unless it comes soon enough to be a double click.
(define (open row column) (at test-click row column) (test-settle) (test-settle) (at test-click row column))
(define (disc? row) (equal? (at test-pixel row 4) '(0 0 0)))

(list (wx-col-set-editor g 0 0) (wx-col-set-editor g 1 1 '(10 0)) (wx-col-set-editor g 2 2)
      (wx-col-set-editor g 3 3 '("a" "b" "c")) (wx-col-set-editor g 4 4))       => (0 0 0 0 0)
(for-each (lambda (row text) (wx-set-cell-value g row 2 text) (wx-set-cell-value g row 4 text))
          '(0 1 2 3 4) '("1" "x" "" "0" "1"))
(wx-set-cell-read-only g 4 4 #t)
(wx-connect d 1 changed note)
(wx-layout d)

(enter 0 0 "hi")                                => (0 0 "hi")
(enter 2 1 "99")                                => (2 1 "10")
(wx-col-set-editor g 1 1 '(5))
(enter 0 1 "99")                                => (0 1 "99")
(begin (open 4 3) (test-key "Down") (test-key "Return") (at test-click 5 0) (await))   => (4 3 "b")
(begin (open 1 2) (await))                      => (1 2 "")
(begin (open 3 2) (await))                      => (3 2 "1")

; Radio cells.
(map disc? '(0 1 2 3 4))                        => (#t #t () () ())
(begin (open 2 4) (at test-click 5 0) (await))   => (2 4 "1")
(begin (open 1 4) (at test-click 5 0) (await))  => (1 4 "")
(map disc? '(1 2))                              => (() #t)
(begin (open 0 4) (test-key "Escape") (open 4 4) (at test-click 5 0) seen)      => ()
(begin (at test-click 3 4) (test-key "space") (test-key "Return") (await))      => (3 4 "1")

; An edit is ended before its editor is taken away.
(begin (open 1 4) (wx-col-set-editor g 4 4) (await))            => (1 4 "1")
(begin (open 5 4) (wx-set-cell-read-only g 5 4 #t) (await))     => (5 4 "1")
(begin (open 0 4) (wx-delete-rows g 5 1) (await))               => (0 4 "")

; A closure may replace the editor whose key it is handling, or destroy the grid.
(wx-connect d 1 changed (lambda (event) (wx-col-set-editor g 0 0) (wx-evt-skip event)))
(enter 1 0 "new")                               => (1 0 "new")
(wx-connect d 1 changed (lambda (event) (note event) (wx-col-set-editor g 4 4) (wx-destroy d 1)))
(begin (open 2 4) (test-key "Return") (await))  => (2 4 "")
(wx-find-window-by-id 1)                        => ()
