; Members of archives on servers. The FTP servers name another address in their replies to PASV;
; the connections to the one that *FTP-ELSEWHERE* names are counted in "elsewhere".
(define (shell command) (wx-shell (string-append "cd '" *scratch* "'; " command)))
(define (connections-elsewhere) (wx-file-size (string-append *scratch* "elsewhere")))
(shell "cd remote; printf 'one\\0two' > m; python3 -m zipfile -c archive.zip m; cp archive.zip kept.zip")
(define (member server archive) (wx-get-url-as-string (string-append server archive "#zip:m")))

(member *ftp* "archive.zip")                            => "one\000two" 0
(member *ftp-elsewhere* "archive.zip")                  => "one\000two" 0
(member *ftp-elsewhere* "kept.zip")                     => "one\000two" 0
(member *ftp-elsewhere* "none.zip")                     => () -2
(member (string-append *http* "remote/") "archive.zip") => "one\000two" 0
(member (string-append *http* "remote/") "kept.zip")    => "one\000two" 0
(wx-get-url-as-string (string-append *ftp-elsewhere* "m"))  => "one\000two" 0
(connections-elsewhere)                                 => 0
