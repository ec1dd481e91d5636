/*
 * Collects compressed layers and writes them out as the streams of one compound file. addLayer
 * checks and compresses an image at once, so the image is not needed later. write builds the file
 * in a draft, and only when the streams and the storage are committed does it put the draft in
 * place under the path. A failure in between leaves by exception, before that last step.
 */
#include "flaexport/fla/flash_file.h"

#include "flaexport/debug_log.h"
#include "flaexport/fla/contents_stream.h"
#include "flaexport/fla/page_stream.h"
#include "platform/os/files.h"

namespace kestrow {
namespace {

constexpr const char* kCannotCreate = "Unable to create file.  Possible conflict.";

std::string sizeText(int32_t width, int32_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

std::unique_ptr<os::CompoundFile> createStorage(os::FileReplacement& draft) {
  os::CompoundFile::Status status = 0;
  if (auto storage = os::CompoundFile::create(draft, status)) return storage;
  logValue("ff.write=>unable to create storage.  er=", std::to_string(status));
  std::fprintf(stderr, "unable to open or create storeage:  hr = %08x \n",
               static_cast<unsigned>(status));
  throw FlashError(kCannotCreate);
}

}  // namespace

// Counts from one, so index 0 gives "Media 1". The library in "Contents" takes its names from here
// too, which keeps the two in agreement.
std::string mediaStreamName(size_t layerIndex) { return "Media " + std::to_string(layerIndex + 1); }

void FlashFile::addLayer(const std::string& name, bool visible, const LayerImage& image) {
  if (layers_.size() == kMaxLayers) {
    throw FlashError("Too many layers. A Flash file can hold " + std::to_string(kMaxLayers) + ".");
  }
  if (!fitsBitmap(image.bounds())) {
    throw FlashError("The layer \"" + name + "\" is too large. It is " +
                     sizeText(image.bounds().width(), image.bounds().height()) +
                     " pixels, and a Flash bitmap can hold " +
                     sizeText(kMaxImageWidth, kMaxImageHeight) + ".");
  }
  layers_.push_back({name, visible, GraphicMediaType(image, workspace_)});
}

void FlashFile::write(const std::string& path, ResourceSource& templates) const {
  if (path.empty()) throw FlashError("no pathname set");
  os::FileReplacement replacement(path);
  // Declared after the replacement, so it is destroyed first, while the draft that it was created
  // on still exists.
  const auto storage = createStorage(replacement);
  writeStreams(*storage, templates);
  if (!storage->commit()) throw FlashError("Unable to write file.  The disk may be full.");
  if (replacement.commit(os::kPatienceWithHeldFile)) return;
  // The earlier file is gone.
  if (replacement.keepsDraft()) {
    throw FlashError("Unable to put the file in place.  The export is kept in " +
                     replacement.path() + ".");
  }
  throw FlashError(kCannotCreate);
}

void FlashFile::writeStreams(os::CompoundFile& storage, ResourceSource& templates) const {
  const auto writeStream = [&](const std::string& name, const char* role, const char* logHeading,
                               auto fill) {
    try {
      RecordWriter stream(storage, name, role, templates);
      fill(stream);
      stream.commit();
    } catch (const FlashError& error) {
      // Logs which stream failed and passes the same exception on. Errors of other types go
      // through unlogged.
      logValue(logHeading, error.what());
      throw;
    }
  };

  writeStream("Page 1", "page", "ff.write=>error writing page:", [&](RecordWriter& stream) {
    writePage(stream, layers_);
  });
  for (size_t i = 0; i < layers_.size(); ++i) {
    writeStream(mediaStreamName(i), "media", "ff.write=>error writing media: ",
                [&](RecordWriter& stream) { layers_[i].media.writeMedia(stream); });
  }
  // Has to stay last: this stream is what shows that the export was written whole, and a failure
  // in an earlier one throws before it is created.
  writeStream(kContentsStreamName, "contents", "ff.write=>error writing contents:",
              [&](RecordWriter& stream) { writeContents(stream, *this); });
}

}  // namespace kestrow
