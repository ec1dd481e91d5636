#include "platform/os/compound_file_check.h"

#include <fcntl.h>
#include <gsf/gsf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

#include "platform/os/files.h"

namespace os {
namespace {

struct Unreferencer {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename Object>
using Held = std::unique_ptr<Object, Unreferencer>;

// The library tells on standard error what it finds wrong with a file, such as a stream cut short,
// where the check's answer says all of it. Its messages outside the check, and those of anything
// else meanwhile, are told as ever.
class QuietLibrary {
 public:
  QuietLibrary() {
    for (size_t i = 0; i < kDomains.size(); ++i) {
      handlers_[i] = g_log_set_handler(kDomains[i], kLevels, ignore, nullptr);
    }
  }
  ~QuietLibrary() {
    for (size_t i = 0; i < kDomains.size(); ++i) g_log_remove_handler(kDomains[i], handlers_[i]);
  }
  QuietLibrary(const QuietLibrary&) = delete;
  QuietLibrary& operator=(const QuietLibrary&) = delete;

 private:
  static constexpr std::array<const char*, 2> kDomains = {"libgsf", "libgsf:msole"};
  static constexpr auto kLevels =
      static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);

  static void ignore(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

  std::array<guint, kDomains.size()> handlers_{};
};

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

// Opened without waiting, as a pipe with no writer would have it wait for one, and without taking
// a terminal for the program's own; its kind is then that of the very file that was opened.
StreamCheck checkStream(const std::string& path, const std::string& name) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return errno == EACCES ? StreamCheck::kUnread : StreamCheck::kNotWhole;
  const File file(fdopen(descriptor, "rb"));
  if (!file) {
    close(descriptor);
    return StreamCheck::kNotWhole;
  }
  struct stat status;
  if (fstat(descriptor, &status) != 0) return StreamCheck::kNotWhole;
  if (!S_ISREG(status.st_mode)) return StreamCheck::kNotPlain;

  const QuietLibrary quiet;
  const Held<GsfInput> input(
      gsf_input_stdio_new_FILE(path.c_str(), file.get(), /*keep_open=*/true));
  const Held<GsfInfile> storage(input ? gsf_infile_msole_new(input.get(), nullptr) : nullptr);
  const Held<GsfInput> stream(storage ? gsf_infile_child_by_name(storage.get(), name.c_str())
                                      : nullptr);
  return stream && readsToItsEnd(stream.get()) ? StreamCheck::kWhole : StreamCheck::kNotWhole;
}

}  // namespace os
