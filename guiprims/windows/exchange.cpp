// What passes to and from other programs: the clipboard, image files, and opening a document.

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <string>

#include "guiprims/families.h"
#include "guiprims/system/whole_file.h"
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

// As the toolkit saves an image under a name, in the format that the name's extension gives, with
// the same bytes and the same complaints, but whole or not at all.
bool saveWhole(wxImage& image, const std::string& path) {
  const wxString name = toToolkit(path);
  const wxImageHandler* const handler =
      wxImage::FindHandler(name.AfterLast('.').Lower(), wxBITMAP_TYPE_ANY);
  // The toolkit's own complaint; it opens nothing for an extension that no handler claims.
  if (!handler) return image.SaveFile(name);
  // Some handlers write the name into the image, as the name of its data.
  image.SetOption(wxIMAGE_OPTION_FILENAME, name);
  WholeFile whole(path);
  os::File written = whole.open();
  if (!written) {
    wxLogSysError(_("can't open file '%s'"), name);
    return false;
  }
  wxFFile file;
  file.Attach(written.release(), name);
  bool saved = false;
  {
    wxFFileOutputStream unbuffered(file);
    wxBufferedOutputStream stream(unbuffered);
    saved = image.SaveFile(stream, handler->GetType());
  }
  // A full disk may only show when the last buffer is written.
  if (!saved || file.Error()) return false;
  // Where closing fails, the toolkit's file would close it a second time.
  if (!file.Close()) {
    file.Detach();
    return false;
  }
  return whole.commit();
}

// (wx-convert-img-format source target)
lhRef convertImage() {
  Args args;
  const wxString source = textArg(args);
  const std::string target = args.text();
  args.end();
  wxImage image(source);
  return oneOrZero(image.IsOk() && saveWhole(image, target));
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
