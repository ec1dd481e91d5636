; An argument error comes before the host is asked anything.
(rename-selected-layer "Changed" 1)       !! too many arguments
(rename-selected-layer 5)                 !! incorrect type - 5
(set-layer-index-by-name "Title" 2.5)     !! incorrect type - 2.5
(set-visibility-by-id 3 '())              !! incorrect type - ()
(new-text-layer "Name")                   !! too few arguments
(delete-selected-layer 1)                 !! too many arguments
(get-selected-layer-name)                 => "Title" 0
(get-num-layers)                          => 3 0

(get-num-docs 1)                          !! too many arguments
(set-levels 10 1 245)                     !! incorrect type - 1
(canvas-size 1 1 "centre")                !! incorrect type - "centre"
(save-as "a" #t #t)                       !! too many arguments
(new-annotation 10 20 30)                 !! too few arguments
(hf-confirm 5)                            !! incorrect type - 5
(get-doc-pathname 0.5)                    !! incorrect type - 0.5
(get-info 1 2 100 5 0)                    !! too many arguments
(get-info-by-id-id 1 2 3 4)               !! too few arguments

(convert-color-to-rgb 0 '())              !! incorrect type - ()
(convert-color-to-rgb 0 '(1 2 3 4 5))     !! too many arguments
(convert-color-to-rgb 0 '(1 "two"))       !! incorrect type - "two"
