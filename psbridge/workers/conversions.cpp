#include "psbridge/workers/conversions.h"

#include "psbridge/workers/info.h"

namespace {

// The host's unit of distance.
constexpr double kPointsPerInch = 72;

}  // namespace

double psUnitToPixels(double value, host::TypeId unit, double resolution) {
  return unit == "#Rlt"_id ? value * resolution / kPointsPerInch : value;
}

double psPixelsToUnit(double value, host::TypeId unit, double resolution) {
  if (unit == "#Pxl"_id) return value;
  return unit == "#Rlt"_id && resolution != 0 ? value * kPointsPerInch / resolution : 0;
}

PsStatus psReadMessageText(host::ActionDescriptor result, uint32_t size, std::string& message) {
  InfoValue value;
  const PsStatus status = psReadDescriptorKey(result, "Msge"_id, value, &size);
  return status != kPsOk ? status : psConvertInfo(value, message);
}
