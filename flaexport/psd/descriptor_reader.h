// The descriptor format, as far as effects use it. Each kind of object has a fixed shape, so no
// file can make the reader nest deeply.
#pragma once

#include <cstdint>
#include <string>

#include "flaexport/effects/layer_effect.h"
#include "flaexport/psd/effect_blocks.h"
#include "flaexport/psd/psd_stream.h"

namespace kestrow {

// Throws kUnrecognised at a key, class or shape that it does not know, and kBadItemType at an
// effect's item of an unknown type.
class DescriptorReader {
 public:
  DescriptorReader(PsdStream& stream, const PatternFinder& findPattern)
      : stream_(stream), findPattern_(findPattern) {}

  // Reads the start of an 'lfx2' block up to its master switch. Returns how many effects follow,
  // which is none if the switch is off.
  uint32_t readBlockHeader();

  LayerEffect readEffect(int32_t globalAngle);

 private:
  struct ObjectHeader {
    FourCharCode classCode;
    uint32_t itemCount;
  };

  EffectParam readDescriptorItem();

  // A key, class or enumeration: a code, or a text that stands for one. 0 for an unknown text.
  FourCharCode readId();
  FourCharCode readKnownId();
  void expectCode(FourCharCode code);
  void expectItem(FourCharCode key, FourCharCode type);
  ObjectHeader readObjectHeader();
  uint32_t readListHeader(FourCharCode key);
  ObjectHeader readElementHeader();

  int32_t readNumber(FourCharCode type);
  int32_t readNumberItem(FourCharCode key);
  std::string readTextItem(FourCharCode key);
  FourCharCode readEnumeration();

  ParamValue readObject();
  Pixel readColor(uint32_t itemCount);
  EffectPoint readPoint(uint32_t itemCount);
  Contour readContour(uint32_t itemCount);
  EffectPattern readPattern(uint32_t itemCount);
  Gradient readGradient(uint32_t itemCount);
  GradientStop readColorStop();
  GradientStop readOpacityStop();
  int32_t readStopLocation();

  PsdStream& stream_;
  const PatternFinder& findPattern_;
};

}  // namespace kestrow
