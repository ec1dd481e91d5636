/*
 * Converts text both ways in the system's encoding, with a fallback for each direction when the
 * toolkit signals failure by an empty result.
 */
#include "guiprims/toolkit/text.h"

#include <wx/strconv.h>

#include "lisp/memory/makers.h"
#include "platform/os/encoding.h"

namespace gui {
namespace {

const wxMBConv& systemEncoding() {
  if (os::textEncoding() == os::TextEncoding::kUtf8) return wxConvUTF8;
  return wxConvLocal;
}

std::string encode(const wxString& text) {
  const wxScopedCharBuffer bytes = text.mb_str(systemEncoding());
  return bytes.length() ? std::string(bytes.data(), bytes.length()) : std::string();
}

}  // namespace

wxString toToolkit(std::string_view bytes) {
  if (bytes.empty()) return {};
  const wxString text(bytes.data(), systemEncoding(), bytes.size());
  // Latin-1 has a character for each byte value, so this second reading cannot fail.
  return text.empty() ? wxString(bytes.data(), wxConvISO8859_1, bytes.size()) : text;
}

std::string fromToolkit(const wxString& text) {
  std::string bytes = encode(text);
  // Empty means either empty text or a failure. For empty text the loop below has nothing to do.
  if (!bytes.empty()) return bytes;
  // One character that cannot be encoded fails the whole conversion.
  for (const wxUniChar character : text) {
    const std::string encoded = encode(wxString(character));
    bytes += encoded.empty() ? "?" : encoded;
  }
  return bytes;
}

lhRef lispString(const wxString& text) { return lhNewStringFromText(fromToolkit(text).c_str()); }

wxString toolkitLocation(wxString location) {
  if (location.Matches("file://?:*")) location.Replace("//", "///", false);
  return location;
}

}  // namespace gui
