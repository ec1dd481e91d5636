#include "guiprims/system/kept_archive.h"

#include <utility>

namespace gui {
namespace {

KeptArchive* current = nullptr;

}  // namespace

KeptArchive::KeptArchive(const wxString& fileName)
    : memberMarker_("/" + fileName + "#zip:"), outer_(std::exchange(current, this)) {}

KeptArchive::~KeptArchive() { current = outer_; }

wxFileSystem* KeptArchive::fileSystemFor(const wxString& location) {
  return current && location.Contains(current->memberMarker_) ? &current->fileSystem_ : nullptr;
}

}  // namespace gui
