/*
 * Reads a picture from a file or from a list of XPM lines. Both ways end in `toBitmap`, and a bad
 * type, a failed load or lines that do not hold together give an empty bitmap.
 */
#include "guiprims/windows/bitmaps.h"

#include <wx/image.h>
#include <wx/xpmdecod.h>

#include <cstring>
#include <sstream>

#include "guiprims/toolkit/arguments.h"

namespace gui {
namespace {

constexpr int32_t kMaxBytesPerPixel = 63;  // the decoder's limit

wxBitmap toBitmap(const wxImage& image) { return image.IsOk() ? wxBitmap(image) : wxBitmap(); }

// The decoder believes the first line, and would read past the end of the others.
bool holdsWhatItAnnounces(const std::vector<const char*>& lines) {
  int32_t width = 0;
  int32_t height = 0;
  int32_t colours = 0;
  int32_t bytesPerPixel = 0;
  std::istringstream(lines.front()) >> width >> height >> colours >> bytesPerPixel;
  // A number that is missing or unreadable has stayed or become 0, so it is refused here as well.
  if (std::min({width, height, colours, bytesPerPixel}) <= 0) return false;
  const int64_t lastLine = int64_t{colours} + height;
  if (bytesPerPixel > kMaxBytesPerPixel || lastLine >= std::ssize(lines)) return false;
  for (int32_t i = 1; i <= lastLine; ++i) {
    // A colour line must at least hold its key. A row of 16 pixels at 2 bytes each needs 32 bytes.
    const int64_t pixels = i <= colours ? 1 : width;
    if (std::cmp_less(std::strlen(lines[i]), pixels * bytesPerPixel)) return false;
  }
  return true;
}

}  // namespace

wxBitmap bitmapFileArgs(Args& args) {
  const wxString path = textArg(args);
  const int32_t type = args.fixnum();
  if (type < 0 || type > wxBITMAP_TYPE_ANY) return {};
  return toBitmap(wxImage(path, static_cast<wxBitmapType>(type)));
}

wxBitmap xpmArg(Args& args) {
  std::vector<const char*> lines;
  for (const lhRef line : listArg(args, isString)) lines.push_back(stringText(line));
  if (!holdsWhatItAnnounces(lines)) return {};
  return toBitmap(wxXPMDecoder().ReadData(lines.data()));
}

}  // namespace gui
