// One layer's record, with the blocks of additional information at its end.
#pragma once

#include "flaexport/psd/effect_blocks.h"
#include "flaexport/psd/psd_document.h"

namespace kestrow {

// Reads the record of the layer that comes after those that the document has.
PsdLayer readLayerRecord(PsdStream& stream, const PsdDocument& document,
                         const PatternFinder& findPattern);

}  // namespace kestrow
