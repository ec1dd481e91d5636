; Regular expressions.
(define (matches? pattern flags . rest) (apply wx-regex-matches (wx-new-regex pattern flags) rest))
(display (wx-new-regex "a(b"))                          >> ()
(list (matches? "abc" 0 "ABC") (matches? "abc" 4 "ABC"))        => (() 1)
(list (matches? "a+" 2 "aa") (matches? "\\(a\\)+" 2 "a+"))      => (() 1)
(list (matches? "^b" 0 "a\nb") (matches? "^b" 16 "a\nb"))       => (() 1)
(list (matches? "^a" 0 "a" 32) (matches? "a$" 0 "a" 64))        => (() ())
; Sets are POSIX's, in both syntaxes.
(wx-regex-replace (wx-new-regex "[^\\]*$") "c:\\d\\f" "g" 1)   => "c:\\d\\g" 1
(list (matches? "[\\/]" 0 "\\") (matches? "[\\]" 2 "\\") (matches? "[\\d]" 0 "1"))  => (1 1 ())
(list (matches? "[][:digit:]\\]" 0 "\\") (matches? "\\[a\\.]" 0 "[a.]"))      => (1 1)
(list (matches? "[^x]" 0 "\n") (matches? "[^x]" 16 "\n") (matches? "[^x-]" 16 "-\n"))  => (1 () ())
(mapcar wx-new-regex '("[" "[^" "[]" "[[:alpha" "a\\"))        => (() () () () ())
(matches? "a" #x7001 "a" #x7001)                        => 1

(define r (wx-new-regex "(x)?(b+)"))
(foreign-pointer-type r)                                => "wxRegEx (x)?(b+)"
(wx-regex-get-match-info r)                             =>
(wx-regex-matches r "abbbc")                            => 1
(wx-regex-get-match-info r)                             => 1 3
(wx-regex-get-match-info r 1)                           =>
(wx-regex-get-match-info r 3)                           =>
(mapcar (lambda (i) (wx-regex-get-match r "abbbc" i)) '(0 1 2 3 -1))  => ("bbb" "" "bbb" "" "")
(mapcar (lambda (text) (wx-regex-get-match r text)) '("" "ab"))       => ("" "b")
(wx-regex-matches r "none")                             => ()
(wx-regex-get-match-info r)                             =>

; Positions count bytes, and bytes that are not matched come back as they were.
(wx-regex-matches r "éébb")                             => 1
(wx-regex-get-match-info r)                             => 4 2
(define latin (list->string (mapcar integer->char '(233 98 255))))
(wx-regex-matches r latin)                              => 1
(wx-regex-get-match-info r)                             => 1 1
(mapcar char->integer (string->list (wx-regex-replace r latin "c")))  => (233 99 255)

(define (replace pattern . rest) (apply wx-regex-replace (wx-new-regex pattern) rest))
(replace "b" "abcb" "x")                                => "axcx" 2
(replace "b" "abcb" "x" 1)                              => "axcb" 1
(replace "^a" "aaa" "x")                                => "xaa" 1
(replace "(a)(x)?(b)" "-ab-" "\\3\\2\\1[&|\\0]\\&\\9")  => "-ba[ab|ab]&-" 1
(replace "x*" "ab" "-")                                 => "-a-b-" 3
(string-length (replace "a" "a" "x\\"))                 => 2
(equal? (wx-regex-replace (wx-new-regex "^" 16) "a\n\nb" ">") ">a\n>\n>b")  => #t
(let ((text "none")) (eq? text (wx-regex-replace r text "x")))  => #t

(wx-regex-compile r "(b)" 8)                            => 1
(wx-regex-matches r "b")                                => 1
(wx-regex-get-match-info r)                             =>
(wx-regex-compile r "(")                                => ()
(wx-regex-matches r "(")                                => ()
(wx-regex-replace r "text" "x")                         => "text" -1

(list (wx-regex-compile (test-null) "a") (wx-regex-get-match (test-null) "a"))  => (() ())
(wx-regex-replace (test-null) "a" "b")                  => "a" 0
(wx-delete-regex r)                                     =>
(wx-delete-regex r)                                     =>
(wx-regex-matches r "b")                                !! incorrect type - <*>
