// The host's side of every suite call: what the plug-in holds, and which call is to fail.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "easel/host/action_values.h"
#include "easel/host/object_store.h"
#include "platform/host/action_suites.h"

namespace easel {

constexpr host::Error kInjectedFailure = -9999;

// Says yes once: at the nth asking after it was set.
class Countdown {
 public:
  void set(int n) { left_ = n; }
  bool isSet() const { return left_ > 0; }
  bool expires() { return left_ > 0 && --left_ == 0; }

 private:
  int left_ = 0;
};

// What a host::Handle points to.
struct MovableBlock {
  char* data = nullptr;
  std::vector<char> bytes;
  bool locked = false;
};

struct Ledger {
  // Notes a call that could fail, and says whether it is to.
  bool fails(const char* routine) {
    if (!failedRoutine.empty()) ++callsSinceFailure;
    if (!callToFail.expires()) return false;
    failedRoutine = routine;
    return true;
  }

  bool allocationFails(const char* routine) { return fails(routine) || allocationToFail.expires(); }

  // For a call with something that the plug-in does not hold.
  host::Error misuse() {
    ++misuses;
    return host::kBadParameter;
  }

  ObjectStore<host::ActionDescriptor, Descriptor> descriptors;
  ObjectStore<host::ActionReference, Reference> references;
  ObjectStore<host::ActionList, List> lists;
  std::map<host::Handle, std::unique_ptr<MovableBlock>> handles;
  std::multiset<std::pair<std::string, int32_t>> suites;  // Name and version.
  int blocks = 0;
  int misuses = 0;

  Countdown callToFail;
  Countdown allocationToFail;
  std::string failedRoutine;
  int callsSinceFailure = 0;
};

}  // namespace easel
