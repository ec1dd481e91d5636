; Members of archives on servers. The FTP servers name another address in their replies to PASV;
; the connections to the one that *FTP-ELSEWHERE* names are counted in "elsewhere".
(define (shell command) (wx-shell (string-append "cd '" *scratch* "'; " command)))
(define (connections-elsewhere) (wx-file-size (string-append *scratch* "elsewhere")))
(shell "cd remote; printf 'one\\0two' > m; python3 -m zipfile -c archive.zip m; for copy in kept.zip archive-cut changed.zip; do cp archive.zip $copy; done")
(shell "mkdir other; cd other; printf other > m; python3 -m zipfile -c ../remote/other.zip m")
(define (member server archive) (wx-get-url-as-string (string-append server archive "#zip:m")))
; The archive waits in a file of the temporary folder until the file system is done with it: until
; its member has been read, or for as long as it is kept. The file has no name there meanwhile, so
; that a host that is killed leaves nothing behind; (held-files) counts those that are open.
(define (temporary-files) (length (enum-files (string-append *scratch* "temporary"))))
(define (held-files)
  (shell "printf %s $(find /proc/$PPID/fd -lname \"$TMPDIR/*\" | wc -l) > held")
  (string->number (wx-get-url-as-string (string-append *scratch* "held"))))
; The member, and how many times the servers were asked for its archive meanwhile.
(define (fetches archive) (string->number (wx-get-url-as-string (string-append *http* "fetched/" archive))))
(define (fetched server archive)
  (let* ((before (fetches archive)) (bytes (member server archive)))
    (list bytes (- (fetches archive) before))))

(member *ftp* "archive.zip")                            => "one\000two" 0
(member *ftp-elsewhere* "archive.zip")                  => "one\000two" 0
(list (temporary-files) (held-files))                   => (0 0)
(member *ftp-elsewhere* "kept.zip")                     => "one\000two" 0
(member *ftp-elsewhere* "none.zip")                     => () -2
(member (string-append *http* "remote/") "archive.zip") => "one\000two" 0
(member (string-append *http* "remote/") "kept.zip")    => "one\000two" 0
(list (temporary-files) (held-files))                   => (0 2)
; One member costs one transfer of its archive, which the file system opens twice; a kept one costs
; none once it is held, and another archive, or the same one at another location, one of its own.
(fetched *ftp* "archive.zip")                           => ("one\000two" 1)
(fetched (string-append *http* "remote/") "archive.zip")  => ("one\000two" 1)
(fetched (string-append *http* "remote/") "kept.zip")   => ("one\000two" 0)
(fetched (string-append *http* "remote/") "other.zip")  => ("other" 1)
(fetched *ftp* "kept.zip")                              => ("one\000two" 1)
(fetched *ftp* "kept.zip")                              => ("one\000two" 0)
(list (temporary-files) (held-files))                   => (0 3)
; An archive that is read again once it is let go is fetched again, as it now is.
(fetched *ftp* "changed.zip")                           => ("one\000two" 1)
(shell "cd other; printf new > m; python3 -m zipfile -c ../remote/changed.zip m")
(fetched *ftp* "changed.zip")                           => ("new" 1)
(fetched (string-append *http* "remote/") "changed.zip")  => ("new" 1)
(wx-get-url-as-string (string-append *ftp-elsewhere* "m"))  => "one\000two" 0
(connections-elsewhere)                                 => 0
; An archive that came only in part is not left behind either.
(member *ftp* "archive-cut")                            => () -2
(member (string-append *http* "500/1000") "")           => () -2
(member (string-append *http* "overstated/") "archive.zip")  => () -2
(list (temporary-files) (held-files))                   => (0 3)
; A temporary folder that takes no file fails the member: it is not read from memory instead. So it
; fails a page of the HTML window, before the server is asked for it.
(shell "printf '<html><body>page</body></html>' > remote/page.html")
(define view (wx-add-html-win (test-dialog) 1 ()))
(define page (string-append *http* "remote/page.html"))
(wx-html-load-page view page)                           => 1
(shell "mv temporary aside; ln -s /proc/self temporary")
(member *ftp* "archive.zip")                            => () -2
(member (string-append *http* "remote/") "archive.zip") => () -2
(wx-html-load-page view page)                           => 0
(fetches "page.html")                                   => 1
(shell "rm temporary; mv aside temporary")
(member *ftp* "archive.zip")                            => "one\000two" 0
; A page of an archive on a server holds the archive for as long as its window lives, and for that
; window alone: a member read meanwhile asks the server again, and has the archive as it now is.
(shell "cd other; printf '<html><body>site</body></html>' > page.html; printf old > m; python3 -m zipfile -c ../remote/site.zip page.html m")
(define site (wx-add-html-win (test-dialog) 1 ()))
(wx-html-load-page site (string-append *http* "remote/site.zip#zip:page.html"))  => 1
(held-files)                                            => 4
(shell "cd other; printf new > m; python3 -m zipfile -c ../remote/site.zip page.html m")
(member (string-append *http* "remote/") "site.zip")    => "new" 0
(fetches "site.zip")                                    => 2
