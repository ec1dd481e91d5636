; Starting programs, and files that only they can set up.
(define (at name) (string-append *scratch* name))
(define (shell command) (wx-shell (string-append "cd '" *scratch* "'; " command)))
(define (contents name) (wx-get-url-as-string (at name)))
(define (awaited name) (test-until (lambda () (contents name))))

(shell "sleep 0.2; printf %s 'it is' \"'\" > shell")    =>
(contents "shell")                                      => "it is'" 0
(shell "exit 3")                                        =>

; This program notes its arguments, once it is told to go on.
(shell "mkdir bin; cat > bin/xdg-open <<'end'\n#!/bin/sh\ncd \"${0%/*}/..\"
  until [ -e go ]; do [ -x \"$0\" ] || exit; sleep 0.02; done
  printf '[%s]' \"$@\" > draft; mv draft noted\nend\nchmod +x bin/xdg-open")
(wx-execute "xdg-open a  'b c' \"d'e\" f\\ g '' $HOME;*")  =>
(wx-file-create (at "go"))
(awaited "noted")                                       => "[a][b c][d'e][f g][][$HOME;*]"
(wx-remove-file (at "noted"))
(os-launch-file "-a b'; $(c)")                          =>
(awaited "noted")                                       => "[./-a b'; $(c)]"
(wx-execute "no-such-program")                          =>
(wx-execute "")                                         =>

(os-collect-photoshop-windows)                          => () 0
(os-show-photoshop 5)                                   => 0

(shell "ln shell hard; ln -s shell soft; touch .hidden; truncate -s 1500M big; truncate -s 5G huge")
(mapcar (lambda (name) (wx-copy-file (at "shell") (at name))) '("hard" "soft"))  => (-3 -3)
(contents "shell")                                      => "it is'" 0
(wx-copy-file (at "shell") "/dev/full")                 => -3
; A copy onto a link replaces the file it names, and leaves the link as it was.
(shell "printf old > linked; ln -s linked link")
(wx-copy-file (at "shell") (at "link"))                 => 0
(shell "test -L link && echo yes > still")
(list (contents "linked") (wx-file-exists (at "still")))  => ("it is'" 1)
(wx-copy-file "/proc/self/mem" (at "copy"))             => -2
(list (wx-file-size (at "big")) (wx-file-size (at "huge")))  => (1572864000 -1)
(list (enum-files *scratch* 1 "*hidden") (enum-files *scratch* 5 "*hidden"))  => (() ("<*>/.hidden"))
(shell "chmod a-w shell; test -w shell || touch protected")
(equal? (multiple-value-list (wx-file-access (at "shell")))
        (if (wx-file-exists (at "protected")) '(() 1) '(1 1)))  => #t

(wx-mkdir (at "é #%41"))                                => 1
(wx-copy-file (at "shell") (at "é #%41/é"))             => 0
(shell "test -s 'é #%41/é' && echo yes > found")
(wx-file-size (at "found"))                             => 4
(wx-get-url-as-string (string-append "file://" (at "é %23%2541/é")))  => "it is'" 0

; A program that SYSTEM starts holds none of our files: no port, no transcript, not the file being
; loaded. What the shell and its lister hold of their own, and what was handed to us, are in the
; list made before any of them was opened.
(define (held)
  (system (string-append "cd /proc/$$/fd && for fd in *; do readlink $fd; done > '" (at "held") "'"))
  (call-with-input-file (at "held")
    (lambda (port)
      (let next ((line (read-line port)) (lines '()))
        (if line (next (read-line port) (cons line lines)) lines)))))
(define before (held))
(define written (open-output-file (at "written")))
(define reading (open-input-file (at "shell")))
(transcript-on (at "transcript"))
(call-with-output-file (at "loaded.lsp") (lambda (port) (write '(define after (held)) port)))
(load (at "loaded.lsp"))
(transcript-off)
(mapcar close-port (list written reading))
(remove-if (lambda (target) (member target before)) after)  => ()
