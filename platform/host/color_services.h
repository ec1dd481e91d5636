// The host's routine for converting colours and for letting the user choose one.
// UNCONFIRMED: everything but the size of the record.
#pragma once

#include <array>

#include "platform/host/counted_string.h"
#include "platform/host/types.h"

namespace host {

using ColorComponents = std::array<int16_t, 4>;

enum class ColorSpace : int16_t { kRgb, kHsb, kCmyk, kLab, kGray, kHsl, kXyz };

struct ColorRequest {
  enum class Selector : int16_t { kChoose, kConvert };

  int32_t size = sizeof(ColorRequest);
  Selector selector = Selector::kConvert;
  ColorSpace sourceSpace = ColorSpace::kRgb;
  ColorSpace resultSpace = ColorSpace::kRgb;
  Boolean gamutKnown = false;
  Boolean inGamut = false;
  void* reserved[2] = {};
  ColorComponents components = {};
  void* reservedToo = nullptr;
  const CountedString* prompt = nullptr;
};
static_assert(!kIs32Bit || sizeof(ColorRequest) == 36);

using ColorServicesProc = Error (*)(ColorRequest*);

}  // namespace host
