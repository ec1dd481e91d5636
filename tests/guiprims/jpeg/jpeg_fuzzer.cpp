// Feeds the section reader and the IPTC reader, and checks that what they find lies in the input.

#include <cstdlib>

#include "guiprims/jpeg/iptc.h"
#include "guiprims/jpeg/sections.h"

namespace {

void requireWithin(std::string_view part, std::string_view whole) {
  if (part.begin() < whole.begin() || part.end() > whole.end()) std::abort();
}

void readIptc(std::string_view payload) {
  for (const gui::IptcDataset& dataset : gui::readIptcDatasets(payload)) {
    requireWithin(dataset.value, payload);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const gui::JpegSection& section : gui::jpegSectionsLoad(bytes)) {
    requireWithin(section.payload, bytes);
    readIptc(section.payload);
  }
  readIptc(bytes);
  return 0;
}
