// The stand-in host as a plug-in meets it: the real function tables, over documents without pixels.
#pragma once

#include <functional>
#include <iosfwd>
#include <set>

#include "easel/host/application.h"
#include "easel/host/companion_filter.h"
#include "easel/host/ledger.h"
#include "platform/host/basic_suite.h"
#include "platform/host/handle_suites.h"

namespace easel {

// What the plug-in holds. All zero, as in LiveCounts{}, when it has cleaned up.
struct LiveCounts {
  int descriptors = 0;
  int references = 0;
  int lists = 0;
  int handles = 0;
  int blocks = 0;
  int suites = 0;
  int misuses = 0;  // Calls made with something that it does not hold, such as a second Free.

  bool operator==(const LiveCounts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);

struct ProgressBar {
  int32_t done = 0;
  int32_t total = 0;
  bool cancelled = false;
};

// The tables have no room for a context, so there is one Host at a time. It starts with no
// document.
class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  static Host& current();
  static bool exists();

  const host::BasicSuite* basicSuite() const;
  const host::HandleProcs* handleProcs() const;

  // What to call an automation plug-in's entry with.
  host::Message message();

  LiveCounts live() const;

  // Fails the nth call from now, counting from 1 all that can report a failure, save those that
  // free or release. The call does nothing and gives kInjectedFailure or null. 0 fails none.
  void failCall(int n);

  // The same, counting only the making and resizing of blocks and handles.
  void failAllocation(int n);

  Application application;
  CompanionFilter filter;
  ProgressBar progress;
  std::string pluginPath;
  std::string hostPath;
  void* pluginModule = nullptr;
  std::set<std::string> missingSuites;

  // Gets the line of each played event before the event is acted on.
  std::function<void(const std::string&)> logEvent;

  // While set, the answer to every Play and Get, which then change nothing.
  std::optional<Answer> cannedAnswer;

  Ledger ledger;
};

}  // namespace easel
