#include "platform/os/compound_file.h"

#include <gsf/gsf.h>

#include <cerrno>

#include "platform/os/files.h"

namespace os {
namespace {

struct OutputCloser {
  void operator()(GsfOutput* output) const {
    if (!gsf_output_is_closed(output)) gsf_output_close(output);
    g_object_unref(output);
  }
};
using Output = std::unique_ptr<GsfOutput, OutputCloser>;

// libgsf loses some failures of the file beneath it, so the file itself is asked too.
class GsfStream final : public CompoundFile::Stream {
 public:
  GsfStream(Output output, std::FILE* file) : output_(std::move(output)), file_(file) {}

  bool write(std::span<const uint8_t> bytes) override {
    return gsf_output_write(output_.get(), bytes.size(), bytes.data()) && !std::ferror(file_);
  }

  bool commit() override { return gsf_output_close(output_.get()) && !std::ferror(file_); }

 private:
  Output output_;
  std::FILE* file_;
};

class GsfCompoundFile final : public CompoundFile {
 public:
  explicit GsfCompoundFile(File file)
      : file_(std::move(file)),
        sink_(gsf_output_stdio_new_FILE("compound file", file_.get(), /*keep_open=*/true)),
        root_(GSF_OUTPUT(gsf_outfile_msole_new(sink_.get()))) {}

  std::unique_ptr<Stream> createStream(const std::string& name, Status& status) override {
    Output child(gsf_outfile_new_child(GSF_OUTFILE(root_.get()), name.c_str(), /*is_dir=*/false));
    if (child) return std::make_unique<GsfStream>(std::move(child), file_.get());
    status = EIO;
    return nullptr;
  }

  bool commit() override {
    const bool completed = gsf_output_close(root_.get());
    root_.reset();
    sink_.reset();
    const bool written = !std::ferror(file_.get());
    return std::fclose(file_.release()) == 0 && written && completed;
  }

 private:
  File file_;
  Output sink_;
  Output root_;
};

std::unique_ptr<CompoundFile> writtenTo(File file, CompoundFile::Status& status) {
  if (file) return std::make_unique<GsfCompoundFile>(std::move(file));
  status = errno;
  return nullptr;
}

}  // namespace

std::unique_ptr<CompoundFile> CompoundFile::create(const std::string& path, Status& status) {
  return writtenTo(openFile(path, "wb"), status);
}

std::unique_ptr<CompoundFile> CompoundFile::create(FileReplacement& draft, Status& status) {
  return writtenTo(draft.open(), status);
}

std::u16string CompoundFile::widePath(const std::string& path) {
  using Text = std::unique_ptr<void, decltype(&g_free)>;
  glong length = 0;
  const Text shown(g_filename_display_name(path.c_str()), g_free);
  const Text wide(g_utf8_to_utf16(static_cast<char*>(shown.get()), -1, nullptr, &length, nullptr),
                  g_free);
  const auto* units = static_cast<const gunichar2*>(wide.get());
  return {units, units + length};
}

}  // namespace os
