// The numbers of Kestrow's resources. They are macros because the resource compiler reads them too.
#pragma once

#define IDS_SAVE_FIRST_TEXT 101
#define IDS_SAVE_FIRST_CAPTION 102
#define IDS_PRODUCT_NAME 103
#define IDS_ABOUT_TEXT 104
#define IDS_ABOUT_CAPTION 105
#define IDS_WEB_SITE 205
#define IDS_FIRST_TAG_LINE 1001
#define IDS_LAST_TAG_LINE 1051

#define IDB_BANNER 110

#define IDD_OPTIONS 500
// Each check box is labelled with the string of its own number.
#define IDC_OPEN_IN_FLASH 200
#define IDC_EXPORT_HIDDEN 201
#define IDC_CONVERT_TO_VECTORS 202
#define IDC_MOVIE_CLIPS 203
#define IDC_HELP_BUTTON 1000
#define IDC_TAG_LINE 1001
#define IDC_VERSION_TEXT 65535

// In the dialog EXPORTPARAM.
#define IDC_FILE_NAME 4

#define IDR_CONTENTS_HEAD 101
#define IDR_CONTENTS_BITMAP 102
#define IDR_CONTENTS_TAIL 103
#define IDR_MEDIA_HEAD 201
#define IDR_PAGE_HEAD 301
#define IDR_LAYER_HEAD 302
#define IDR_LAYER_TAIL 303
#define IDR_LAYER_SEPARATOR 304
#define IDR_PAGE_TAIL 305
#define IDR_EMPTY_PAGE 505

// The property list and the terminology.
#define IDR_PLUGIN 16000
