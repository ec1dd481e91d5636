#include "guiprims/jpeg/iptc.h"

#include "guiprims/jpeg/byte_reader.h"

namespace gui {
namespace {

constexpr std::string_view kResourceSignature = "8BIM";
constexpr uint16_t kIptcResource = 0x0404;
constexpr uint8_t kTagMarker = 0x1C;
constexpr uint8_t kApplicationRecord = 2;

// The resources follow a header text that ends in a NUL.
std::string_view resourcesOf(std::string_view payload) {
  const size_t headerEnd = payload.find('\0');
  return headerEnd == std::string_view::npos ? std::string_view() : payload.substr(headerEnd + 1);
}

// As much of the IPTC resource's data as there is.
std::string_view findIptcData(std::string_view resources) {
  ByteReader reader(resources);
  while (reader.take(kResourceSignature.size()) == kResourceSignature) {
    const auto id = reader.number<uint16_t>();
    const auto nameLength = reader.number<uint8_t>();
    reader.take(nameLength | 1U);  // with its length byte, a name takes an even count
    const auto size = reader.number<uint32_t>();
    if (id == kIptcResource) return reader.rest().substr(0, size);
    reader.take(size);
    reader.take(size % 2);
  }
  return {};
}

}  // namespace

std::vector<IptcDataset> readIptcDatasets(std::string_view app13Payload) {
  std::vector<IptcDataset> datasets;
  ByteReader reader(findIptcData(resourcesOf(app13Payload)));
  while (reader.number<uint8_t>() == kTagMarker && reader.number<uint8_t>() == kApplicationRecord) {
    const auto number = reader.number<uint8_t>();
    const std::optional<std::string_view> value = reader.take(reader.number<uint16_t>());
    if (!value) break;
    datasets.push_back({number, *value});
  }
  return datasets;
}

}  // namespace gui
