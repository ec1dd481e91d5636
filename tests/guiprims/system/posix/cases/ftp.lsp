; FTP, against a real server, whose replies to PASV name an address where it cannot be reached.
(define (at name) (string-append *scratch* name))
(define (contents name) (wx-get-url-as-string (at name)))
(define (shell command) (wx-shell (string-append "cd '" *scratch* "'; " command)))
(define (lines first second) (string-append first (list->string (list (integer->char 13) #\newline)) second))

(display (wx-ftp-connect "127.0.0.1" "ann" "wrong"))    >> ()
(wx-ftp-connect "127.0.0.1" "ann")                      !! too few arguments
(wx-ftp-connect "127.0.0.2")                            => ()
(wx-ftp-connect "")                                     => ()
(wx-ftp-connect "127.0.0.1" "ann" (lines "sécret" "MKD injected"))  => ()
(define c (wx-ftp-connect "127.0.0.1" "ann" "sécret"))
(foreign-pointer-type c)                                => "wxFTP"
(wx-ftp-file-list c)                                    => ()

(wx-ftp-mkdir c "d")                                    => 1
(wx-ftp-mkdir c "d")                                    => ()
(wx-ftp-chdir c "none")                                 => ()
(wx-ftp-chdir c "d")                                    => 1
(wx-ftp-put-string-to-file c "x" "one\ntwo")            => 1
(wx-ftp-put-string-to-file c "y" "")                    => ()
(wx-ftp-put-string-to-file c "z" "last")                => 1
(wx-ftp-file-list c)                                    => ("z" "y" "x")
(wx-ftp-dir-list c "x")                                 => ("-rw<*> 7 <*> x")
(wx-ftp-dir-list c "none")                              => ()
(mapcar (lambda (name) (wx-ftp-file-size c name)) '("x" "y" "none"))  => (7 0 -1)
(list (wx-ftp-file-exists c "y") (wx-ftp-file-exists c "none"))       => (1 ())
(mapcar (lambda (name) (wx-ftp-get-file-as-string c name)) '("z" "y" "none"))  => ("last" () ())
(wx-ftp-rename c "z" "é %41")                           => 1
(wx-ftp-rename c "z" "w")                               => ()
(wx-ftp-get-file-as-string c (car (wx-ftp-file-list c)))              => "last"
(wx-file-size (at "remote/d/é %41"))                    => 4
(wx-ftp-remove-file c "y")                              => 1
(wx-ftp-remove-file c "y")                              => ()
(wx-ftp-chdir c "..")                                   => 1
(wx-ftp-rmdir c "d")                                    => ()
(wx-ftp-mkdir c "e")                                    => 1
(wx-ftp-rmdir c "e")                                    => 1

; More than the sockets hold, with every kind of byte.
(shell "head -c 9000001 /dev/urandom > large; printf kept > local; echo 123456789 > remote/broken")
(wx-ftp-upload-file c (at "large") "large")             => 1
(wx-ftp-download-file c "large" (at "back"))            => 1
slow (equal? (contents "large") (contents "back"))           => #t
slow (equal? (contents "large") (wx-ftp-get-file-as-string c "large"))  => #t

; A failure leaves the other end as it was, and the connection fit for use.
(wx-ftp-get-file-as-string c "broken")                  => ()
(wx-ftp-download-file c "broken" (at "local"))          => 0
(wx-ftp-download-file c "none" (at "local"))            => 0
(wx-ftp-download-file c "d/x" (at "none/local"))        => 0
(list (contents "local") (enum-files *scratch* 1 "*.tmp"))  => ("kept" ())
; The same of a transfer that ends short of the size announced, though the server calls it done.
(shell "head -c 1000 /dev/urandom > remote/cut")
(wx-ftp-file-size c "cut")                              => 1000
(wx-ftp-get-file-as-string c "cut")                     => ()
(wx-ftp-download-file c "cut" (at "local"))             => 0
(list (contents "local") (enum-files *scratch* 1 "*.tmp"))  => ("kept" ())
; Where the reply that starts it names no size, the answer to SIZE stands for it, if there is one.
(shell "cd remote; head -c 1000 /dev/urandom > unsized-cut; cp unsized-cut unsized-unknown-cut; printf whole > unsized")
(wx-ftp-get-file-as-string c "unsized")                 => "whole"
(wx-ftp-get-file-as-string c "unsized-cut")             => ()
(wx-ftp-download-file c "unsized-cut" (at "local"))     => 0
(list (contents "local") (enum-files *scratch* 1 "*.tmp"))  => ("kept" ())
(string-length (wx-ftp-get-file-as-string c "unsized-unknown-cut"))  => 500
; Sizes past what 32 bits hold, in either place, and past what 64 bits hold: a size that 32 bits do
; not hold is none for WX-FTP-FILE-SIZE, and the transfer is short of it.
(define over '("over-0" "over-4294967296" "unsized-over-4294967296" "over-18446744073709551616"
               "unsized-over-18446744073709551616"))
(for-each (lambda (name) (shell (string-append "printf whole > remote/" name))) over)
(mapcar (lambda (name) (wx-ftp-file-size c name)) over)  => (5 -1 -1 -1 -1)
(mapcar (lambda (name) (wx-ftp-get-file-as-string c name)) over)  => ("whole" () () () ())
(mapcar (lambda (name) (wx-ftp-download-file c name (at "local"))) (cdr over))  => (0 0 0 0)
(list (contents "local") (enum-files *scratch* 1 "*.tmp"))  => ("kept" ())
; A local file with a second name is written in place, and only once something has come for it.
(shell "ln local second")
(wx-ftp-download-file c "none" (at "local"))            => 0
(list (contents "local") (contents "second"))           => ("kept" "kept")
(shell "rm second")
(wx-ftp-put-string-to-file c "broken2" "text")          => ()
(wx-ftp-upload-file c (at "large") "broken3")           => 0
(wx-ftp-upload-file c (at "none") "d/x")                => 0
(wx-ftp-upload-file c (at "remote") "d/x")              => 0
(wx-ftp-chdir c (lines "." "DELE d/x"))                 => ()
(wx-ftp-rename c "d/x" (lines "y" "NOOP"))              => ()
(wx-ftp-file-list c (lines "d" "DELE d/x"))             => ()
(wx-ftp-get-file-as-string c "large%0D%0ADELE d/x")     => ()
(wx-ftp-file-size c "d/x")                              => 7
; Resources named by a location are fetched as the primitives fetch them.
(define (fetch name) (wx-get-url-as-string (string-append *ftp* name)))
(list (fetch "d/x") (fetch "cut") (fetch "none") (fetch "broken"))  => ("one\ntwo" () () ())
(fetch "unsized-cut")                                   => () -2
(wx-get-url-as-string (string-append "ftp://ann:s%C3%A9cret@" (substring *ftp* 6) "d/x"))
    => "one\ntwo" 0
(wx-get-url-as-string (string-append "ftp://ann:wrong@" (substring *ftp* 6) "d/x"))  => () -2

(define anonymous (wx-ftp-connect "127.0.0.1"))
(list (wx-ftp-file-size anonymous "d/x") (wx-ftp-put-string-to-file anonymous "n" "n"))  => (7 ())
(wx-ftp-destroy anonymous)                              =>
(wx-ftp-destroy anonymous)                              =>
(wx-ftp-chdir anonymous "d")                            !! incorrect type - <*>

(wx-ftp-mkdir c "hang up")                              => ()
(list (wx-ftp-file-list c) (wx-ftp-file-size c "d/x"))  => (() -1)
(define none (test-null))
(list (wx-ftp-file-size none "x") (wx-ftp-file-list none) (wx-ftp-download-file none "x" "y"))
    => (() () 0)
(wx-ftp-destroy none)                                   =>

; A server that opens a transfer and then falls silent is given up on in time.
(shell "cd remote; printf text > stalled; printf text > stalled-after-2")
(define (stalled name primitive . arguments)
  (let* ((connection (wx-ftp-connect "127.0.0.1" "ann" "sécret"))
         (result (apply primitive connection name arguments)))
    (wx-ftp-destroy connection)
    result))
(list (stalled "stalled" wx-ftp-get-file-as-string) (stalled "stalled-after-2" wx-ftp-get-file-as-string))
    => (() ())
(stalled "stalled-after-2" wx-ftp-download-file (at "local"))  => 0
(shell "head -c 40000000 /dev/zero > huge")
(stalled "stalled" (lambda (connection name) (wx-ftp-upload-file connection (at "huge") name)))  => 0
(stalled "stalled" wx-ftp-put-string-to-file (make-string 40000000 #\x))  => ()
(list (contents "local") (enum-files *scratch* 1 "*.tmp"))  => ("kept" ())

; Once the data connection has fallen silent, so has the transfer, and the connection with it: the verdict
; that the server may still give would be taken for the reply to the next command.
(shell "cd remote; printf text > abandoned")
(define told (wx-ftp-connect "127.0.0.1" "ann" "sécret"))
(wx-ftp-get-file-as-string told "abandoned")            => ()
(list (wx-ftp-file-size told "abandoned") (wx-ftp-chdir told ".") (wx-ftp-file-list told))
    => (-1 () ())
(wx-ftp-upload-file told (at "local") "x")              => 0
(wx-ftp-destroy told)                                   =>
; A data connection that breaks off fails its transfer, and the server's word on it is heard.
(shell "cd remote; printf text > reset")
(define heard (wx-ftp-connect "127.0.0.1" "ann" "sécret"))
(wx-ftp-get-file-as-string heard "reset")               => ()
(wx-ftp-file-size heard "reset")                        => 4
(wx-ftp-destroy heard)                                  =>

; A server whose line, or reply, never ends is given up on once it is longer than a reply may be.
(define (endless address) (string-append "ftp://" address (substring *ftp* 15) "x"))
(list (wx-ftp-connect "127.0.0.3") (wx-ftp-connect "127.0.0.4"))  => (() ())
(wx-get-url-as-string (endless "127.0.0.3"))            => () -2
(wx-get-url-as-string (endless "127.0.0.4"))            => () -2
