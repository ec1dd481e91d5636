(define path (string-append *scratch* "image"))
(restore path)                                     => ()
(save (string-append *scratch* "no/such/folder"))  => ()

; One of everything.
(define data (list -7 2000000000 0.1 #\a "four" (make-string 2) (vector 'x :key) (gensym "KEPT")))
(define ring (list 1 2))
(begin (set-cdr! (cdr ring) ring) 'tied)
(define tally (let ((n 0)) (lambda () (set! n (+ n 1)) n)))
(tally)                                            => 1
(define promise (delay (tally)))
(define keys (mapcar list '(1 2 3 4 5 6 7 8 9)))
(define table (make-table 7))
(mapc (lambda (key) (table-set! table key (car key))) keys)
(table-set! table "text" 'found)
(define point (class 'new '(x)))
(point 'answer 'x! '(new) '((set! x new)))
(define origin (point 'new))
(origin 'x! 5)
(define stream (make-string-input-stream "abc"))
(peek-char stream)                                 => #\a
(define file (open-output-file (string-append *scratch* "file")))
(define pointer (allocate-cmemory 'block 4))
(define console *standard-output*)
(make-package 'extra)
(put 'data 'colour 'red)
(define eof (read (make-string-input-stream "")))
(save path)                                        => #t

; Nothing after RESTORE runs, however deep the call.
(define later 1)
(tally)                                            => 2
(catch 'error (map-over-table-entries table (lambda (k v) (restore path) (display "not reached"))))
  >> [ returning to the top level ]\n
(bound? 'later)                                    => ()

data      => (-7 2000000000 0.1 #\a "four" "\000\000" #(x :key) #:kept<*>)
(eq? ring (cddr ring))                             => #t
(list (tally) (force promise))                     => (3 2)
(mapcar (lambda (key) (table-ref table key)) keys) => (1 2 3 4 5 6 7 8 9)
(table-ref table "text")                           => found
(origin 'get-variable 'x)                          => 5
(((class 'new '(y)) 'new) 'instance-bindings) => ((y))
(read stream)                                      => abc
(write 1 file)                                     !! port not open - <*>
(null-pointer? pointer)                            => #t
(foreign-pointer-type pointer)                     => block
(display "still" console)                          >> still
(package-use-list 'extra)                          => (#<Package LISP>)
(get 'data 'colour)                                => red
(eof-object? eof)                                  => #t
((lambda (#!optional x) (default-object? x)))      => #t
(loom:member 2 '((1) (2)) :key car)                => ((2))
(member 2 '(1 2))                                  => (2)

; A restored workspace can be saved in its turn.
(save path)                                        => #t
(restore path)                                     >> [ returning to the top level ]\n
(tally)                                            => 4
