// The answers to the control suite's Get.
#pragma once

#include "easel/host/application.h"

namespace easel {

// Every property of the object or, if the reference begins with a property, that one alone.
Answer getProperties(Application& application, const Reference& reference);

}  // namespace easel
