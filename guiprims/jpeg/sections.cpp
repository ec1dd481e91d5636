#include "guiprims/jpeg/sections.h"

#include "guiprims/jpeg/byte_reader.h"

namespace gui {
namespace {

constexpr uint8_t kLowestMarker = 0xC0;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kFill = 0xFF;
constexpr int kMostFillBytes = 7;

std::optional<uint8_t> nextMarker(ByteReader& reader) {
  auto marker = reader.number<uint8_t>();
  for (int fill = 0; marker == kFill && fill < kMostFillBytes; ++fill) {
    marker = reader.number<uint8_t>();
  }
  if (marker < kLowestMarker || marker == kFill) return std::nullopt;
  return marker;
}

std::optional<std::string_view> nextPayload(ByteReader& reader) {
  const auto length = reader.number<uint16_t>();  // counts itself
  if (length < sizeof length) return std::nullopt;
  return reader.take(length - sizeof length);
}

}  // namespace

JpegSections jpegSectionsLoad(std::string_view bytes) {
  JpegSections sections;
  ByteReader reader(bytes);
  while (const std::optional<uint8_t> marker = nextMarker(reader)) {
    if (*marker == kStartOfImage || *marker == kEndOfImage) continue;
    const std::optional<std::string_view> payload = nextPayload(reader);
    if (!payload) break;
    sections.push_back({*marker, *payload});
    if (*marker == kStartOfScan) break;
  }
  return sections;
}

}  // namespace gui
