// Finding the IPTC caption fields in the image resources of an APP13 section.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace gui {

struct IptcDataset {
  uint8_t number;
  std::string_view value;  // lies in the payload
};

// The datasets of the application record in their order, as far as the first that is malformed or
// belongs to another record.
std::vector<IptcDataset> readIptcDatasets(std::string_view app13Payload);

}  // namespace gui
