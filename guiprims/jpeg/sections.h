// Splitting a JPEG file into its marker sections.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gui {

constexpr uint8_t kApp1Marker = 0xE1;   // Exif data
constexpr uint8_t kApp13Marker = 0xED;  // image resources, among them the IPTC data

struct JpegSection {
  uint8_t marker;
  std::string_view payload;  // lies in the bytes that were split
};
using JpegSections = std::vector<JpegSection>;

// The sections that have a payload, as far as the image data or the first malformed one.
JpegSections jpegSectionsLoad(std::string_view bytes);

}  // namespace gui
