; What is played shows in what is asked afterwards.
(define (layer index key) (get-info-by-index index (code "Lyr ") (code key)))
(define (names-from index)
  (if (<= index (get-num-layers))
      (cons (get-info-by-index index (code "Lyr ") (code "Nm  ") 99 5) (names-from (+ index 1)))))
(define (names) (names-from 1))
(define (unsaved) (get-info (code "Dcmn") (code "IsDr")))

(select-by-name (code "Lyr ") "Banner")   => 0
(select-by-name (code "Lyr ") "Nobody")   => -1728
(unsaved)                                 => 0 0
(new-text-layer "Note" "text")            => 0
(duplicate-selected-layer "Copy")         => 0
(names)                                   => ("Background" "Banner" "Note" "Copy" "Title")
(get-selected-layer-id)                   => 5 0
(unsaved)                                 => 1 0
(merge-down-asl)                          => 0
(set-layer-index-by-name "Title" 1)       => 0
(set-layer-index-by-name "Title" 9)       => -1728
(names)                                   => ("Title" "Background" "Banner" "Note")
(set-visibility-by-id 2 0)                => 0
(ps-set-opacity-by-name "Note" 20)        => 0
(list (layer 3 "Vsbl") (layer 4 "Opct"))  => (0 51)
(size-image 320 -1)                       => 0
(get-selected-doc-dimensions)             => (320 240) 0
(revert-doc)                              => 0
(names)                                   => ("Background" "Banner" "Title")

(duplicate-selected-layer-to-new-doc "Other" "Only")   => 0
(names)                                   => ("Only")
(delete-selected-layer)                   => -25920
(get-selected-doc-pathname)               => "" -1715
(save-as "copy.psd" #t)                   => 0
(unsaved)                                 => 1 0
(save-as "other.psd")                     => 0
(unsaved)                                 => 0 0
(select-doc-by-offset -1)                 => 0
(get-doc-pathname 2 999)                  => "other.psd" 0
(get-doc-pathname -1)                     => "" -1728
(list (close-doc) (close-doc))            => (0 0)
(close-doc)                               => -25920
(get-num-docs)                            => 0 0
(get-num-layers)                          => 0 -1728
