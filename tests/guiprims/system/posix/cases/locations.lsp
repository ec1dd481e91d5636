; Members of archives on servers. The FTP servers name another address in their replies to PASV;
; the connections to the one that *FTP-ELSEWHERE* names are counted in "elsewhere".
(define (shell command) (wx-shell (string-append "cd '" *scratch* "'; " command)))
(define (connections-elsewhere) (wx-file-size (string-append *scratch* "elsewhere")))
(shell "cd remote; printf 'one\\0two' > m; python3 -m zipfile -c archive.zip m; cp archive.zip kept.zip; cp archive.zip archive-cut")
(define (member server archive) (wx-get-url-as-string (string-append server archive "#zip:m")))
; The archive waits in a file of the temporary folder until the file system is done with it: until
; its member has been read, or for as long as it is kept.
(define (temporary-files) (length (enum-files (string-append *scratch* "temporary"))))

(member *ftp* "archive.zip")                            => "one\000two" 0
(member *ftp-elsewhere* "archive.zip")                  => "one\000two" 0
(temporary-files)                                       => 0
(member *ftp-elsewhere* "kept.zip")                     => "one\000two" 0
(member *ftp-elsewhere* "none.zip")                     => () -2
(member (string-append *http* "remote/") "archive.zip") => "one\000two" 0
(member (string-append *http* "remote/") "kept.zip")    => "one\000two" 0
(temporary-files)                                       => 2
(wx-get-url-as-string (string-append *ftp-elsewhere* "m"))  => "one\000two" 0
(connections-elsewhere)                                 => 0
; An archive that came only in part is not left behind either.
(member *ftp* "archive-cut")                            => () -2
(member (string-append *http* "500/1000") "")           => () -2
(member (string-append *http* "overstated/") "archive.zip")  => () -2
(temporary-files)                                       => 2
; A temporary folder that takes no file fails the member: it is not read from memory instead.
(shell "mv temporary aside; ln -s /proc/self temporary")
(member *ftp* "archive.zip")                            => () -2
(member (string-append *http* "remote/") "archive.zip") => () -2
(shell "rm temporary; mv aside temporary")
(member *ftp* "archive.zip")                            => "one\000two" 0
