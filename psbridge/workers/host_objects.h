// Owners of the host's descriptors, references, lists and handles.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/host/action_suites.h"

struct HostObjectDeleter {
  void operator()(host::ActionDescriptor descriptor) const;
  void operator()(host::ActionReference reference) const;
  void operator()(host::ActionList list) const;
  void operator()(host::Handle handle) const;
};

template <typename Pointer>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, HostObjectDeleter>;

using OwnedDescriptor = Owned<host::ActionDescriptor>;
using OwnedHandle = Owned<host::Handle>;
using HostObject = std::variant<OwnedDescriptor, Owned<host::ActionReference>,
                                Owned<host::ActionList>, OwnedHandle>;

// Stands in a host routine's place for a new object, and hands what is written there to the owner
// at the end of the full expression.
template <typename Pointer>
class Receiver {
 public:
  explicit Receiver(Owned<Pointer>& owner) : owner_(owner) {}
  ~Receiver() { owner_.reset(received_); }
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;

  operator Pointer*() { return &received_; }

 private:
  Owned<Pointer>& owner_;
  Pointer received_ = nullptr;
};

template <typename Object>
Receiver(std::unique_ptr<Object, HostObjectDeleter>&) -> Receiver<Object*>;

// A handle that holds the path and its NUL, which is the host's form of an alias. Null on failure.
OwnedHandle psNewPathHandle(const char* path);

// The text in a handle, up to its NUL or the handle's end. Nothing if it cannot be locked.
std::optional<std::string> psHandleToCString(host::Handle handle);
