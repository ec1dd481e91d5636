// Which layers of a document go into the Flash file, and as what.
#pragma once

#include <string>
#include <vector>

#include "flaexport/fla/flash_file.h"
#include "flaexport/plugin/export_options.h"
#include "flaexport/psd/psd_file.h"

namespace kestrow {

struct Conversion {
  FlashFile file;
  // The names of the layers that the user would miss, wholly or in part.
  std::vector<std::string> leftOut = {};
  // Those of which no effect was drawn, though they have some that may be switched on.
  std::vector<std::string> withoutEffects = {};
  // Those of which some effects were drawn, and others could not be read.
  std::vector<std::string> withoutSomeEffects = {};

  // A message that names them. Empty if there are none.
  std::string describeLosses() const;
};

Conversion convert(PsdFile& reader, const PsdDocument& document, const ExportOptions& options);

}  // namespace kestrow
