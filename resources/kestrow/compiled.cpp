// The string table and the record templates, for a system whose modules have no resources.
#include "platform/os/posix/compiled_resources.h"
#include "resources/kestrow/about.h"
#include "resources/kestrow/ids.h"

namespace {

constexpr os::CompiledResource kResources[] = {
#define STRING(id, text) {os::kStringTable, id, text},
#define TEMPLATE(id, bytes) {"FLAS", id, {bytes, sizeof(bytes) - 1}},
#include "resources/kestrow/strings.def"
#include "resources/kestrow/templates.def"
};

const os::ResourceRegistration registration(kResources);

}  // namespace
