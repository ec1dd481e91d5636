/*
 * Scales colour components up and down, counts the components of a colour space or image mode, and
 * has the host convert or choose colours. `convertColor` and `pickColor` differ only in the
 * request that they build; both go through `exchange` to `requestColor`, which tests for a missing
 * service. The lookups and the scaling need no host.
 */
#include "psbridge/hostutil/colors.h"

#include <span>

namespace hostutil {
namespace {

using namespace host;

constexpr int kWideningFactor = 256;

// Only seven spaces are filled in; the other five entries are 0, the same answer as for an index
// outside the table.
constexpr uint8_t kComponentsBySpace[12] = {3, 3, 4, 3, 1, 3, 3};

// Bitmap, grey, indexed, RGB, CMYK, HSL, HSB, multichannel, duotone and Lab; then grey, RGB, Lab,
// CMYK, multichannel and duotone at 16 bits.
constexpr uint8_t kComponentsByMode[16] = {1, 1, 1, 3, 4, 3, 3, 1, 1, 3, 1, 3, 3, 4, 1, 1};

int lookUp(std::span<const uint8_t> table, int index) {
  return index >= 0 && index < std::ssize(table) ? table[index] : 0;
}

Error exchange(ColorServicesProc services, ColorRequest request, ColorComponents& color) {
  // The host works on the request's copy, so `color` changes only on success.
  request.components = color;
  const Error error = requestColor(services, &request);
  if (error == kNoError) color = request.components;
  return error;
}

}  // namespace

ColorComponents scaleTo16Bits(ColorComponents color) {
  // 255 becomes 65280, which is stored as -256. `scaleFrom16Bits` reads that as unsigned and gets
  // 255 again, where a signed division would give -1.
  for (int16_t& component : color) component = static_cast<int16_t>(component * kWideningFactor);
  return color;
}

ColorComponents scaleFrom16Bits(ColorComponents color) {
  for (int16_t& component : color) component = static_cast<uint16_t>(component) / kWideningFactor;
  return color;
}

int componentsOfSpace(ColorSpace space) {
  return lookUp(kComponentsBySpace, static_cast<int>(space));
}

int componentsOfImageMode(int16_t mode) { return lookUp(kComponentsByMode, mode); }

Error requestColor(ColorServicesProc services, ColorRequest* request) {
  if (!services) return kHostInsufficient;
  return request ? services(request) : kMissingParameter;
}

Error convertColor(ColorServicesProc services, ColorSpace from, ColorSpace to,
                   ColorComponents& color) {
  return exchange(services, {.sourceSpace = from, .resultSpace = to}, color);
}

Error pickColor(ColorServicesProc services, const CountedString& prompt, ColorSpace space,
                ColorComponents& color) {
  const ColorRequest request = {.selector = ColorRequest::Selector::kChoose,
                                .sourceSpace = space,
                                .resultSpace = space,
                                .prompt = &prompt};
  return exchange(services, request, color);
}

}  // namespace hostutil
