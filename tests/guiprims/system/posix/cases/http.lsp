; Resources on a server, which sends and announces the two sizes in the address.
(define (fetch sizes) (wx-get-url-as-string (string-append *http* sizes)))
(fetch "3/3")                                           => "xxx" 0
(fetch "3/none")                                        => "xxx" 0
(fetch "3/2000000000")                                  => () -2
(fetch "500/1000")                                      => () -2
(string-length (fetch "300000/300000"))                 => 300000
(string-length (fetch "300000/none"))                   => 300000
(fetch "0/0")                                           => () -2
; A size is a count of 64 bits, neither cut to fewer nor taken from what only begins as one: a body
; shorter than it is cut short, and one that cannot be counted fails the reply.
(fetch "110/4294967406")                                => () -2
(fetch "110/18446744073709551614")                      => () -2
(fetch "110/18446744073709551726")                      => () -2
(fetch "3/3x")                                          => () -2
; A size named more than once, in one header or in several, counts once; sizes that differ fail the
; reply, whichever comes last. Empty elements, and empty headers, name none. 110 bytes come.
(define (named sizes) (let ((text (fetch (string-append "lengths/" sizes)))) (and text (string-length text))))
(named "110,%20110")                                    => 110
(named "110;110")                                       => 110
(named "110;110,110")                                   => 110
(named "4294967406;110")                                => ()
(named "110;4294967406")                                => ()
(named "110,%20111")                                    => ()
(named "110;111,110")                                   => ()
(named "110,,%20110")                                   => 110
(named ",110")                                          => 110
(named ";110")                                          => 110
(named "")                                              => 110
(named "110;x")                                         => ()
(fetch "missing/none")                                  => () -2
(wx-get-url-as-string "http://127.0.0.1:1/")            => () -2
; The Host header names the server with the port that the location gives.
(equal? (string-append "http://" (fetch "host/none") "/") *http*)  => #t
; Servers that fall silent, before their answer or in the middle of it, are given up on in time.
(fetch "silent/none")                                   => () -2
(fetch "stalled/10")                                    => () -2
(fetch "stalled-after-5/10")                            => () -2
(fetch "stalled/none")                                  => () -2
(fetch "open/3")                                        => "xxx" 0
; A head longer than the bound, its status and header lines and their line breaks together, fails
; the reply, as a broken connection does, whether one line makes it so or many short ones; one that
; never ends costs no more than the bound, here and where the file system opens the location.
(fetch "status-4096/3")                                 => "xxx" 0
(fetch "status-4097/3")                                 => () -2
(fetch "header-4096/3")                                 => "xxx" 0
(fetch "header-4097/3")                                 => () -2
(fetch "headers-4096/3")                                => "xxx" 0
(fetch "headers-4097/3")                                => () -2
; The server tells how much of its endless head went out before the client left: beyond the bound,
; what the sockets hold, far short of the 64 MiB at which the server gives up.
(define (endless sizes)
  (let ((text (fetch sizes)))
    (list text (< (string->number (fetch "streamed/none")) 16000000))))
(endless "endless-status/none")                         => (() #t)
(endless "endless-header/none")                         => (() #t)
(endless "endless-headers/none")                        => (() #t)
(endless "endless-status/none#zip:x")                   => (() #t)
(endless "endless-header/none#zip:x")                   => (() #t)
(endless "endless-headers/none#zip:x")                  => (() #t)
