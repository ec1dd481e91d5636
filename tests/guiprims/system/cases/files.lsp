; Files and folders.
(define (at name) (string-append *scratch* name))
(define (put name text)
  (let ((port (open-output-file (at name)))) (display text port) (close-port port)))
(define (contents name) (wx-get-url-as-string (at name)))
(define (count . arguments) (length (apply enum-files (at "a") arguments)))

(wx-mkdir (at "a/b"))                                   => ()
(wx-mkdir (at "a"))                                     => 1
(wx-mkdir (at "a"))                                     => ()
(list (wx-dir-exists (at "a/")) (wx-file-exists (at "a")))  => (1 ())
(enum-files (at "a"))                                   => ()
(wx-file-create (at "a/one.txt"))                       => 1
(list (wx-file-exists (at "a/one.txt")) (wx-dir-exists (at "a/one.txt")))  => (1 ())
(mapcar wx-file-size (mapcar at '("a/one.txt" "a" "none")))  => (0 () ())
(put "a/one.txt" "kept")
(wx-file-create (at "a/one.txt"))                       => ()
(contents "a/one.txt")                                  => "kept" 0
(wx-file-access (at "a/one.txt"))                       => 1 1
(wx-file-access (at "a/one.txt") 77)                    => 1
(wx-file-access (at "none") 2)                          => ()

(wx-mkdir (at "a/b"))
(put "a/b/two.txt" "a much longer text")
(put "a/three.dat" "")
(enum-files (at "a") 1 "*.dat")                         => ("<*>three.dat")
(list (count) (count 2) (count 3) (count 3 "*.txt"))    => (2 0 3 2)
(list (enum-files (at "none")) (enum-files ""))         => (() ())
(enum-files (at "a") ())                                !! incorrect type - ()

(wx-copy-file (at "a/one.txt") (at "a/b/two.txt"))      => 0
(contents "a/b/two.txt")                                => "kept" 0
(wx-copy-file (at "a/three.dat") (at "empty"))          => 0
(contents "empty")                                      => () -2
(put "large" (make-string 100001 #\x))
(wx-copy-file (at "large") (at "copy"))                 => 0
(wx-file-size (at "copy"))                              => 100001
(wx-copy-file (at "a") (at "copy"))                     => -1
(wx-copy-file (at "a/one.txt") (at "a/b/../one.txt"))   => -3
(contents "a/one.txt")                                  => "kept" 0

(wx-rmdir (at "a/b"))                                   => ()
(wx-remove-file (at "a/b/two.txt"))                     => 1
(wx-remove-file (at "a/b/two.txt"))                     => ()
(wx-rmdir (at "a/b"))                                   => 1

; A failure shows no message.
(display (list (wx-copy-file (at "large") (at "none/copy")) (wx-rmdir (at "a"))))  >> (-3 ())
(wx-file-dialog () 1 "*")                               !! incorrect type - ()
