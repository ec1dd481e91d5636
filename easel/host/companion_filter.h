// Stands in for the filter plug-in that Loomhall asks about pixels and keeps its texts with.
#pragma once

#include <map>

#include "easel/host/action_values.h"
#include "easel/host/document.h"

namespace easel {

class CompanionFilter {
 public:
  static constexpr const char* kEvent = "110adae2-4486-4db6-9fb7-52ea556a9d56";

  bool installed = true;

  // The keys of the request choose the operation. The document may be null.
  Answer answer(const Descriptor& request, const Document* document);

 private:
  Descriptor serveResources(const Descriptor& request);

  // Texts by kind, numbered from 1 in the order of their adding.
  std::map<int32_t, std::vector<std::string>> resources_;
};

}  // namespace easel
