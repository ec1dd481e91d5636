// Colours of up to four components, converted and chosen through the host.
#pragma once

#include "platform/host/color_services.h"

namespace hostutil {

// The wide components are unsigned, though the host's record does not say so.
host::ColorComponents scaleTo16Bits(host::ColorComponents color);
host::ColorComponents scaleFrom16Bits(host::ColorComponents color);

// Both give 0 for what they do not know.
int componentsOfSpace(host::ColorSpace space);
int componentsOfImageMode(int16_t mode);

host::Error requestColor(host::ColorServicesProc services, host::ColorRequest* request);

// Both leave the colour as it is on failure.
host::Error convertColor(host::ColorServicesProc services, host::ColorSpace from,
                         host::ColorSpace to, host::ColorComponents& color);
host::Error pickColor(host::ColorServicesProc services, const host::CountedString& prompt,
                      host::ColorSpace space, host::ColorComponents& color);

}  // namespace hostutil
