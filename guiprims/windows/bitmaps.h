// Pictures for controls. One that cannot be read gives a bitmap that is not `IsOk`.
#pragma once

#include <wx/bitmap.h>

#include "lisp/machine/args.h"

namespace gui {

// path type
wxBitmap bitmapFileArgs(Args& args);

// A list of the lines of an XPM image.
wxBitmap xpmArg(Args& args);

}  // namespace gui
