/*
 * A path that names an existing device, FIFO or socket is opened and written directly, with
 * nothing to commit; for other paths the writing and the commit go through an os::FileReplacement.
 */
#include "guiprims/system/whole_file.h"

#include <wx/filename.h>

#include "guiprims/toolkit/text.h"

namespace gui {
namespace {

constexpr int kDevices = wxFILE_EXISTS_DEVICE | wxFILE_EXISTS_FIFO | wxFILE_EXISTS_SOCKET;

}  // namespace

WholeFile::WholeFile(const std::string& path) : path_(path) {
  if (!wxFileName::Exists(toToolkit(path), kDevices)) replacement_.emplace(path);
}

os::File WholeFile::open() {
  return replacement_ ? replacement_->open() : os::openFile(path_, "wb");
}

bool WholeFile::commit() { return !replacement_ || replacement_->commit(); }

}  // namespace gui
