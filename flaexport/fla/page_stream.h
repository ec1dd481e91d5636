// The page stream: which bitmap lies where, on which layer.
#pragma once

#include "flaexport/fla/flash_file.h"

namespace kestrow {

void writePage(RecordWriter& stream, const std::vector<FlashLayer>& layers);

}  // namespace kestrow
