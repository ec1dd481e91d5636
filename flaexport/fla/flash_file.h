// A Flash authoring document: a stage, and one page with a bitmap on each of its layers.
#pragma once

#include <string>
#include <vector>

#include "flaexport/fla/graphic_media_type.h"

namespace kestrow {

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

struct FlashLayer {
  std::string name;
  bool visible;
  GraphicMediaType media;
};

// Whatever fails throws a FlashError.
class FlashFile {
 public:
  // "Contents" counts four more than this in one byte.
  static constexpr size_t kMaxLayers = 251;

  FlashFile(int32_t width, int32_t height) : width_(width), height_(height) {}

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  Rgb background() const { return background_; }
  void setBackground(Rgb color) { background_ = color; }

  // The bottom one first.
  const std::vector<FlashLayer>& layers() const { return layers_; }
  void addLayer(const std::string& name, bool visible, const LayerImage& image);

  // On failure an earlier file of that name is left as it was.
  void write(const std::string& path, ResourceSource& templates) const;

  void writeStreams(os::CompoundFile& storage, ResourceSource& templates) const;

 private:
  int32_t width_;
  int32_t height_;
  Rgb background_{255, 255, 255};
  std::vector<FlashLayer> layers_;
  GraphicMediaType::Workspace workspace_;
};

// The name of the stream that holds the bitmap of the layer at this index.
std::string mediaStreamName(size_t layerIndex);

}  // namespace kestrow
