// The texts of the About box. The code has a copy for when the string table cannot be read.
#pragma once

#include "resources/kestrow/settings.h"

#define KESTROW_PRODUCT_NAME "KESTROW"
#define KESTROW_ABOUT_CAPTION "About KESTROW"
#define KESTROW_ABOUT_TEXT                                                  \
  "\n\nSave your PhotoShop files as Flash .fla files.\n\n" KESTROW_WEB_SITE \
  "\nCopyright " KESTROW_MAKER
