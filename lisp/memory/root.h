// How native code keeps Lisp values alive.
//
// Any allocation may collect. A value survives if the collector can reach it: from a symbol, a
// register, either stack (so a primitive's arguments are safe until it returns), or a root.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "lisp/memory/value.h"

// A link in the chain of all live roots. Releasing the workspace sets every root to NIL.
class RootLink {
 public:
  // Calls `visit` with each rooted word.
  template <typename Visit>
  static void forEach(Visit visit) {
    for (RootLink* link = first_; link; link = link->next_) {
      for (lhRef& value : link->values()) visit(value);
    }
  }

 protected:
  RootLink() : next_(first_) {
    if (next_) next_->previous_ = this;
    first_ = this;
  }
  RootLink(const RootLink&) : RootLink() {}
  RootLink& operator=(const RootLink&) { return *this; }
  ~RootLink() {
    (previous_ ? previous_->next_ : first_) = next_;
    if (next_) next_->previous_ = previous_;
  }

 private:
  virtual std::span<lhRef> values() = 0;

  static inline RootLink* first_ = nullptr;
  RootLink* previous_ = nullptr;
  RootLink* next_;
};

// One value, alive for as long as the root is: a local, a member or an element of a container.
class Root final : RootLink {
 public:
  Root(lhRef value = kNil) : value_(value) {}
  Root& operator=(lhRef value) {
    value_ = value;
    return *this;
  }
  operator lhRef() const { return value_; }
  lhRef operator->() const { return value_; }

 private:
  std::span<lhRef> values() override { return {&value_, 1}; }

  lhRef value_;
};

// Any number of values: the work list of an algorithm that must not recurse, for example.
class RootedVector final : public std::vector<lhRef>, RootLink {
 public:
  using vector::vector;

 private:
  std::span<lhRef> values() override { return {data(), size()}; }
};

// Sets a long-lived variable to NIL and makes it a root of the current workspace only.
void lhAddRoot(lhRef* variable);
// False if the variable was not registered.
bool lhRemoveRoot(lhRef* variable);

// Calls `visit` with every root of either kind.
void lhForEachRoot(const std::function<void(lhRef&)>& visit);
// Sets them all to NIL and forgets the registered variables.
void lhClearRoots();
