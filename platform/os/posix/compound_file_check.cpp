#include "platform/os/compound_file_check.h"

#include <gsf/gsf.h>

#include <algorithm>
#include <array>
#include <memory>

namespace os {
namespace {

struct Unreferencer {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename Object>
using Held = std::unique_ptr<Object, Unreferencer>;

// A stream whose sectors are not all in the file ends before its size.
bool readsToItsEnd(GsfInput* stream) {
  std::array<guint8, 4096> block;
  for (gsf_off_t left = gsf_input_size(stream); left > 0;) {
    const auto count = static_cast<size_t>(std::min<gsf_off_t>(left, block.size()));
    if (!gsf_input_read(stream, count, block.data())) return false;
    left -= static_cast<gsf_off_t>(count);
  }
  return true;
}

}  // namespace

bool holdsWholeStream(const std::string& path, const std::string& name) {
  const Held<GsfInput> file(gsf_input_stdio_new(path.c_str(), nullptr));
  const Held<GsfInfile> storage(file ? gsf_infile_msole_new(file.get(), nullptr) : nullptr);
  const Held<GsfInput> stream(storage ? gsf_infile_child_by_name(storage.get(), name.c_str())
                                      : nullptr);
  return stream && readsToItsEnd(stream.get());
}

}  // namespace os
