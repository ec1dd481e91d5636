// The section of the file that holds the document's settings.
#pragma once

#include "flaexport/psd/psd_document.h"
#include "flaexport/psd/psd_stream.h"

namespace kestrow {

void readImageResources(PsdStream& stream, PsdDocument& document);

}  // namespace kestrow
