// What Lisp can learn of the machine: the home folder, the system's name and the fonts.

#include <wx/fontenum.h>
#include <wx/utils.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

// (wx-get-home-dir), (wx-get-os-description)
template <wxString (*Ask)()>
lhRef systemText() {
  Args().end();
  return lispString(Ask());
}

// The toolkit's own list is cached, and would miss a font installed since the last call.
class wxlhFontEnumerator final : public wxFontEnumerator {
 public:
  const wxArrayString& names() const { return names_; }

 private:
  bool OnFacename(const wxString& name) override {
    names_.Add(name);
    return true;
  }

  wxArrayString names_;
};

// (wx-enumerate-fonts)
lhRef enumerateFonts() {
  Args().end();
  lhCollectGarbage();
  wxlhFontEnumerator fonts;
  fonts.EnumerateFacenames(wxFONTENCODING_SYSTEM, false);
  return wxlhStringArrayToList(fonts.names());
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-GET-HOME-DIR", systemText<wxGetHomeDir>},
    {"WX-GET-OS-DESCRIPTION", systemText<wxGetOsDescription>},
    {"WX-ENUMERATE-FONTS", enumerateFonts},
};

}  // namespace

constinit const lhPrimitiveTable kInformationPrimitives = kPrimitives;

}  // namespace gui
