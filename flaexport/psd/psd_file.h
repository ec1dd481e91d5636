// The reader of saved layered documents: version 1, RGB, 8 bits to a channel.
#pragma once

#include <string>

#include "flaexport/psd/psd_document.h"
#include "flaexport/psd/psd_stream.h"

namespace kestrow {

// Whatever fails throws an Error.
class PsdFile {
 public:
  // Both check the signature and the version.
  explicit PsdFile(const std::string& path) : PsdFile(PsdStream::open(path)) {}
  explicit PsdFile(PsdStream stream);

  // Reads everything but the layers' pixels. A document without layer records gets its merged
  // image as its one layer.
  PsdDocument preread();

  // The pixels of one of that document's layers, before its effects. A bare set marker throws
  // kEmptyLayer before its channels are read.
  LayerImage loadLayer(const PsdLayer& layer);

 private:
  PsdDocument readHeader();
  void readLayerSection(PsdDocument& document);

  PsdStream stream_;
};

}  // namespace kestrow
