// The suite calls of one worker, and the objects that they make.
#pragma once

#include <initializer_list>
#include <tuple>
#include <vector>

#include "psbridge/workers/host_objects.h"
#include "psbridge/workers/status.h"
#include "psbridge/workers/suites.h"

// Names an event, class, key, enumeration or unit: by a four-character code, or by a string
// identifier, which the host is asked about at every use.
struct Id {
  constexpr Id(host::TypeId fourCharacters) : code(fourCharacters) {}
  constexpr Id(const char* text) : identifier(text) {}

  host::TypeId code = 0;
  const char* identifier = nullptr;
};

class Form;

// Keeps the first failure and skips every call after it. What was made lives as long as the
// request, so a worker has neither tests between its steps nor clean-up code.
class Request {
 public:
  PsStatus status() const { return status_; }

  // Records a failure, unless there has been one.
  void check(PsStatus status) {
    if (status_ == kPsOk) status_ = status;
  }

  // Calls a suite's routine, after looking up those arguments that are an Id, from left to right.
  template <typename Routine, typename... Arguments>
  void call(Routine routine, Arguments... arguments) {
    const std::tuple resolved{resolve(arguments)...};
    if (status_ == kPsOk) status_ = std::apply(routine, resolved);
  }

  host::TypeId resolve(Id id);

  // These give null once there has been a failure.
  host::ActionDescriptor makeDescriptor();
  host::ActionList makeList();
  host::ActionReference makeReference(std::initializer_list<Form> forms);
  host::Handle makeAlias(const char* path);

  // The host's answer, if it gave one.
  OwnedDescriptor play(Id event, host::ActionDescriptor arguments);
  OwnedDescriptor get(host::ActionReference reference);

 private:
  template <typename T>
  static T resolve(T value) {
    return value;
  }

  template <typename Pointer>
  Pointer make(host::Error (*routine)(Pointer*));

  template <typename Object>
  Object* keep(std::unique_ptr<Object, HostObjectDeleter> object);

  PsStatus status_ = kPsOk;
  std::vector<HostObject> made_;
};
