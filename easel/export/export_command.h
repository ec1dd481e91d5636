// easel export
#pragma once

#include <string>

namespace easel {

struct ExportRequest {
  std::string documentPath;
  bool skipHidden = false;
  bool open = false;
};

// Returns whether the Flash file was written.
bool runExport(const ExportRequest& request);

}  // namespace easel
