// What a played event does to the documents. One that touches nothing that easel keeps succeeds.
#pragma once

#include "easel/host/application.h"

namespace easel {

Answer playEvent(Application& application, TypeId event, const Descriptor& arguments);

}  // namespace easel
