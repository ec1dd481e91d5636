; Making, filling and selecting in grids.
(define d (test-dialog))
(define g (wx-add-grid d 40001 7 5 0 560 300))
(define (at probe grid row column)
  (let ((point (test-cell grid row column))) (probe grid -1 (+ (car point) 9) (cadr point))))
(define (click-row row) (test-click g -1 10 (cadr (test-cell g row 0))))
(define (holding key thunk) (test-key key #t) (thunk) (test-key key ()))
(define (selection g)
  (list (wx-get-selected-rows g) (wx-get-selected-cols g) (wx-get-selection-kludge g)))

(foreign-pointer-type g)                        => "wxGrid"
(wx-get-size g)                                 => (560 300) <*>
(wx-add-grid d 2 1 1 0 300)                     !! too few arguments<*>
(wx-add-grid d 2 -1 -1 99 -2 0 :tab "No")       => <*> -4
(wx-get-number-rows (wx-find-window-by-id 2))   => 0
(wx-destroy d 2)
(wx-get-number-rows d)                          !! incorrect type - <*>
(wx-get-number-rows (test-null))                !! incorrect type - <*>

; Rows and texts.
(wx-set-cell-value g 2 1 "caf\351 au lait")     =>
(wx-set-cell-value g 6 4 "last")
(wx-append-rows g 2)                            => 1
(wx-delete-rows g 0 1)                          => 1
(list (wx-get-number-rows g) (wx-get-cell-value g 5 4) (wx-get-cell-value g 6 4))  => (8 "last" "")
(wx-get-cell-value g 1 1)                       => "caf<*> au lait"
(wx-get-cell-value g 1 1 1)                     !! too many arguments<*>
(list (wx-append-rows g -1) (wx-delete-rows g 8 1) (wx-delete-rows g -1 1) (wx-delete-rows g 0 -1))
  => (0 0 0 0)
(wx-delete-rows g 7 100)                        => 1
(wx-get-number-rows g)                          => 7

; What lies outside the grid does no harm.
(define (abuse row column)
  (wx-set-cell-value g row column "x")
  (wx-set-cell-bk-colour g row column '(1 2 3))
  (wx-set-cell-read-only g row column #t)
  (wx-get-cell-read-only g row column)
  (wx-set-row-label-value g row "x")
  (wx-set-col-label-value g column "x")
  (wx-set-col-size g column 50)
  (wx-col-set-editor g column 4)
  (wx-get-cell-value g row column))
(map abuse '(-1 -5 7 99) '(-1 -5 5 99))         => ("" "" "" "")

; Sizes and colours.
(wx-set-row-label-size g 40)
(wx-set-col-label-size g -3)
(wx-set-col-label-size g 30)
(wx-set-col-size g 4 -9)
(wx-set-col-size g 0 100)
(car (test-cell g 0 1))                         => 140
(wx-set-cell-bk-colour g 3 2 '(256 -1 128))
(wx-set-cell-text-colour g 3 2 '(1 2))          !! incorrect type - (1 2)
(wx-layout d)
(at test-pixel g 3 2)                           => (0 255 128)

; A column's state is replaced as a whole; a cell's is its own.
(wx-col-set-read-only g 1 #t)
(wx-set-cell-read-only g 0 1 0)
(wx-col-set-editor g 1 5)                       => -6
(list (wx-get-cell-read-only g 1 1) (wx-get-cell-read-only g 1 2))      => (1 ())
(wx-col-set-editor g 1 0)                       => 0
(list (wx-get-cell-read-only g 1 1) (wx-get-cell-read-only g 0 1))      => (() 1)
(wx-col-set-editor g 1 0 '(1))                  !! too many arguments<*>
(wx-col-set-editor g 1 1 5)                     !! incorrect type - 5
(wx-col-set-editor g 1 1 '(0 a))                !! incorrect type - (0 a)
(wx-col-set-editor g 1 3 ())                    !! incorrect type - ()
(wx-col-set-editor g 1 3 '("a" 2))              !! incorrect type - 2

; Selections.
(holding "ctrl" (lambda () (for-each click-row '(1 3 4))))
(selection g)                                   => ((4 3 1) () ())
(test-click g -1 (+ (car (test-cell g 0 2)) 20) 10)
(selection g)                                   => (() (2) ())
(at test-click g 2 1)
(holding "shift" (lambda () (at test-click g 5 3)))
(holding "ctrl" (lambda () (at test-click g 0 0)))
(selection g)                                   => (() () ((1 2)))
(wx-grid-clear-selection g)
(selection g)                                   => (() () ())
(define by-rows (wx-add-grid d 3 3 2 1 300 150))
(wx-layout d)
(at test-click by-rows 1 1)
(selection by-rows)                             => ((1) () ())

(wx-destroy d 40001)
(wx-append-rows g 1)                            !! incorrect type - <*>
