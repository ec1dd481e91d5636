// The patterns that a document keeps for its effects, after its layers.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "flaexport/psd/psd_stream.h"
#include "flaexport/raster/layer_image.h"

namespace kestrow {

// Its lookups leave the stream where it was.
class PatternTable {
 public:
  // Lists the patterns as far as the first that is damaged, or neither grey nor RGB.
  PatternTable(PsdStream& stream, uint64_t layerInfoEnd);

  // Null if there is no such pattern, or it is damaged. Each is decoded once.
  std::shared_ptr<const LayerImage> findPattern(const std::string& id);

 private:
  struct Entry {
    Rect bounds;
    bool isGray = false;
    uint64_t dataOffset = 0;
    uint64_t dataLength = 0;
    std::shared_ptr<const LayerImage> image;
  };

  void listPatterns();
  void listPattern();
  LayerImage decode(const Entry& entry);

  PsdStream& stream_;
  std::map<std::string, Entry> entries_;
};

}  // namespace kestrow
