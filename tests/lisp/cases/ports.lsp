; Ports
(define (from text) (make-string-input-stream text))
(define (bytes port)
  (let ((byte (read-byte port))) (if (eof-object? byte) '() (cons byte (bytes port)))))

; String streams deliver every byte, and lose no NUL that is pushed back.
(bytes (from "\377\351\000a"))       => (255 233 0 97)
(let ((port (from "\000a"))) (peek-char port) (bytes port)) => (0 97)
(let ((port (from "a"))) (unread-char (integer->char 0) port) (get-output-stream-string port))
  => "\000a"
(let ((port (from "x"))) (read port) (display "y" port) (get-output-stream-string port)) => "y"
(read-line (make-string-input-stream "abcd" 1 3))    => "bc"
(read-line (make-string-input-stream "abcd" 2 1))    => ()
(make-string-input-stream "abcd" 0 5)                !! string index out of bounds - 5
(let* ((port (from "a\r\n\nb")) (a (read-line port)) (b (read-line port)) (c (read-line port)))
  (list a b c (read-line port)))                     => ("a\r" "" "b" ())
(let ((port (from "ab"))) (peek-char port) (clear-input port) (char-ready? port)) => ()
(list (read-char '()) (write 'lost '()))             => ((**eof**) #t)

; Across the ends of their buffers
(define (doubled text times) (if (= times 0) text (doubled (string-append text text) (- times 1))))
(define long (doubled "0123456789abcdef" 8))
(define queue (from long))
(write-char #\! queue)
(read-char queue)                    => #\0
(display long queue)
(equal? (get-output-stream-string queue) (string-append (substring long 1) "!" long)) => #t
(eof-object? (peek-char queue))      => #t

; Integers
(define (written writer n) (let ((port (make-string-output-stream))) (writer n port) (bytes port)))
(map (lambda (writer) (written writer #x81020304))
     (list write-byte write-short-high-first write-short-low-first write-short
           write-long-high-first write-long-low-first write-long))
  => ((4) (3 4) (4 3) (4 3) (129 2 3 4) (4 3 2 129) (4 3 2 129))
(map (lambda (reader) (reader (from "\377\376\000\100")))
     (list read-short-high-first read-short-low-first read-short
           read-long-high-first read-long-low-first read-long))
  => (-2 -257 -257 -131008 1073807103 1073807103)
(eof-object? (read-long (from "abc"))) => #t

; Files
(define path (string-append *scratch* "data"))
(open-input-file path)               => ()
(open-input-file *scratch*)          => ()
(open-input-file path 'raw)          !! unrecognized open mode - raw
(define out (open-output-file path 'binary))
(display "abc" out)
(read-char out)                      !! expecting input port - <*>
(close-input-port out)               !! incorrect type - <*>
(list (close-port out) (close-port out)) => (() ())
(display "x" out)                    !! port not open - <*>
(format out "")                      !! port not open - <*>
(get-file-position out)              !! port not open - <*>
(set-file-position! (current-input-port) 0 0) !! port not open - <*>
(let ((port (open-append-file path))) (display "def" port) (close-output-port port))
(define both (open-update-file path 'binary))
(read-char both)                     => #\a
(write-char #\B both)
(peek-char both)                     => #\c
(list (set-file-position! both -1 0) (set-file-position! both 0 3)) => (() ())
(set-file-position! both -2 2)       => #t
(read-char both)                     => #\e
(get-file-position both)             => 5
(begin (set-file-position! both 0 0) (read-line both)) => "aBcdef"
(close-port both)
(write 'x (open-input-file path))    !! expecting output port - <*>

; Object streams
(define log '())
(define server (class 'new '()))
(server 'answer 'putc '(c) '((set! log (cons c log))))
(server 'answer 'flush '() '((set! log 'flushed)))
(server 'answer 'getc '() '(#\z))
(define served (make-object-stream (server 'new)))
(begin (format served "a~S" 12) log) => (#\2 #\1 #\a)
(read-char served)                   => #\z
(begin (clear-input served) log)     => flushed
(server 'answer 'getc '() '(5))
(catch 'error (read-char served) 'not-reached) => error
(read-char served)                   !! ostream_getc expecting a character - 5

; The transcript
(transcript-off)                     => ()
(transcript-on *scratch*)            => ()
(begin (transcript-on path) (display "copied") (transcript-off)) => #t
(read-line (open-input-file path))   => "copied"

; File names
(define slash (substring (combine-path-with-filename "a" "") 1))
(define joined (combine-path-with-filename (combine-path-with-filename "a" "b") "f"))
(equal? joined (combine-path-with-filename (string-append "a" slash "b" slash) "f")) => #t
(split-path-from-filename joined)    => "a<*>b" "f"
(split-path-from-filename "f")       => () "f"
(combine-path-with-filename "" "f")  => "f"
