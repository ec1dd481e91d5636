// The export itself: from the saved document to the Flash file beside it.
#pragma once

#include <optional>
#include <string>

#include "flaexport/plugin/export_options.h"
#include "flaexport/resource_source.h"

namespace kestrow {

// Returns the path that was written, or nothing once it has shown the user why not.
std::optional<std::string> writeAFlashFile(const std::string& documentPath,
                                           const ExportOptions& options, ResourceSource& templates);

}  // namespace kestrow
