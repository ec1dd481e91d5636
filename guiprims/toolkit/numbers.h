// Lisp programs give styles and flags as the numbers of wxWidgets 2.4. These are today's.
#pragma once

#include <wx/defs.h>

#include <cstdint>

class wxSizer;

namespace gui {

using Style = long;  // as the toolkit has it

Style windowStyle(int32_t style);
Style dialogStyle(int32_t style);
Style gaugeStyle(int32_t style);
Style fileDialogStyle(int32_t style);

wxOrientation orientation(int32_t number);

// The flags for an item of that sizer, without those that used to have no effect there.
int sizerFlags(int32_t flags, const wxSizer& sizer);

}  // namespace gui
