; Through the proxy that HTTP_PROXY names, which is asked for the whole location and finds its server:
; one whose name resolves nowhere is reached too, and named in the Host header as a request that goes
; to it directly names it, with its port unless that is the web's own.
(wx-get-url-as-string "http://unresolved.invalid/3/3")            => "xxx" 0
(wx-get-url-as-string "http://unresolved.invalid:8080/host/none") => "unresolved.invalid:8080" 0
(wx-get-url-as-string "http://unresolved.invalid:80/host/none")   => "unresolved.invalid" 0
(wx-get-url-as-string "http://unresolved.invalid/host/none")      => "unresolved.invalid" 0
(wx-get-url-as-string "http://unresolved.invalid/status-4097/3")  => () -2
(wx-get-url-as-string "http://unresolved.invalid/3/3#zip:x")      => () -2
