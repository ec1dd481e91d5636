// What passes to and from other programs: the clipboard, image files, and opening a document.

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/log.h>

#include "guiprims/families.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/toolkit/text.h"
#include "guiprims/windows/associations.h"

namespace gui {
namespace {

// (wx-get-clipboard-dimensions)
lhRef clipboardDimensions() {
  Args().end();
  const wxClipboardLocker open;
  wxBitmapDataObject data;
  if (!open || !wxTheClipboard->IsSupported(wxDF_BITMAP) || !wxTheClipboard->GetData(data)) {
    return kNil;
  }
  const wxBitmap bitmap = data.GetBitmap();
  return bitmap.IsOk() ? lhList(bitmap.GetWidth(), bitmap.GetHeight()) : kNil;
}

// (wx-put-string-on-clipboard text)
void putStringOnClipboard() {
  const wxString text = toToolkit(onlyArg(&Args::text));
  const wxClipboardLocker open;
  // Unless it is flushed, the text goes when the run ends.
  if (!!open && wxTheClipboard->AddData(new wxTextDataObject(text))) wxTheClipboard->Flush();
  lhReturnValues();
}

// (wx-get-image-dimensions path)
lhRef imageDimensions() {
  const wxString path = toToolkit(onlyArg(&Args::text));
  const wxLogNull quiet;
  const wxImage image(path);
  return image.IsOk() ? lhList(image.GetWidth(), image.GetHeight()) : kNil;
}

// (wx-convert-img-format source target)
lhRef convertImage() {
  Args args;
  const wxString source = textArg(args);
  const wxString target = textArg(args);
  args.end();
  const wxImage image(source);
  return oneOrZero(image.IsOk() && image.SaveFile(target));
}

// (wx-os-open-file path [extension])
lhRef openFile() {
  Args args;
  const wxString path = textArg(args);
  const wxString extension = args.more() ? textArg(args) : path.AfterLast('.');
  args.end();
  return toLisp(openWithAssociatedProgram(path, extension) ? Status::kOk : Status::kRefused);
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-GET-CLIPBOARD-DIMENSIONS", clipboardDimensions},
    {"WX-PUT-STRING-ON-CLIPBOARD", putStringOnClipboard},
    {"WX-GET-IMAGE-DIMENSIONS", imageDimensions},
    {"WX-CONVERT-IMG-FORMAT", convertImage},
    {"WX-OS-OPEN-FILE", openFile},
};

}  // namespace

constinit const lhPrimitiveTable kExchangePrimitives = kPrimitives;

}  // namespace gui
