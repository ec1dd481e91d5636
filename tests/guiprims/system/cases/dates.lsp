; Dates and times.
(<= 0 (wx-get-milliseconds) 999)                        => #t
(define date (wx-parse-date-time "15.07.2004 09:05:59 and more" "%d.%m.%Y %H:%M:%S"))
(list (wx-format-iso-date date) (wx-format-iso-time date))  => ("2004-07-15" "09:05:59")
(list (wx-format-date date) (wx-format-time date))      => ("<*>15<*>" "<*>9<*>05<*>59<*>")
(foreign-pointer-type date)                             => "wxDateTime 15.07.2004 09:05:59 and more"
(define (parse text) (wx-parse-date-time text "%Y-%m-%d"))
(mapcar parse '("" "July" "2004-13-01" "2003-02-29" "2004-07"))  => (() () () () ())
(wx-parse-date-time "2004" "")                          => ()
(mapcar (lambda (format) (wx-parse-date-time "2004%" format)) '("%Y%" "%Y%%%" "%" "%Y%4"))  => (() () () ())
(foreign-pointer-type (wx-parse-date-time "2004%" "%Y%%"))  => "wxDateTime 2004%"
(foreign-pointer-type (wx-parse-date-time "2004 4" "%Y 4"))  => "wxDateTime 2004 4"
(wx-format-date (test-null))                            => ()
(wx-format-date (wx-new-regex "a"))                     !! incorrect type - <*>
(wx-delete-datetime-obj date)                           =>
(wx-delete-datetime-obj date)                           =>
(wx-format-iso-date date)                               !! incorrect type - <*>
