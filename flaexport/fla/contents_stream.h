// The "Contents" stream: the library of bitmaps, and the stage.
#pragma once

#include "flaexport/fla/contents_stream_name.h"
#include "flaexport/fla/flash_file.h"

namespace kestrow {

void writeContents(RecordWriter& stream, const FlashFile& file);

}  // namespace kestrow
