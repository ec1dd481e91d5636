// The two forms of a type block. Each reader has the stream confined to the block, and throws if
// it cannot parse it.
#pragma once

#include <cstddef>

#include "flaexport/psd/psd_stream.h"
#include "flaexport/psd/text_info.h"

namespace kestrow {

constexpr size_t kLongestFontName = 255;

// 'tySh': binary records.
TextInfo readTextV5(PsdStream& stream);

// 'TySh': the text engine's data, a tree of keys and values written as text.
TextInfo readTextV6(PsdStream& stream);

}  // namespace kestrow
