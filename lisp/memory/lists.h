// Walking and building lists from native code.
#pragma once

#include <cstdint>
#include <iterator>

#include "lisp/memory/makers.h"

// The cars of a list's leading pairs, for a range-based loop. An improper tail is ignored. The
// loop may allocate as long as the list itself stays reachable.
class ListElements {
 public:
  struct Iterator {
    lhRef rest;
    lhRef operator*() const { return car(rest); }
    void operator++() { rest = cdr(rest); }
    bool operator==(std::default_sentinel_t) const { return !isCons(rest); }
  };

  explicit ListElements(lhRef list) : list_(list) {}
  Iterator begin() const { return {list_}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  lhRef list_;
};

// The number of leading pairs.
inline int32_t lhListLength(lhRef list) {
  int32_t length = 0;
  for (; isCons(list); list = cdr(list)) ++length;
  return length;
}

// NIL for the empty list.
inline lhRef lhLastPair(lhRef list) {
  while (list && isCons(cdr(list))) list = cdr(list);
  return list;
}

// Builds a list from front to back, and keeps it alive meanwhile.
class ListBuilder {
 public:
  // Takes a Lisp value, or anything that `toLisp` does.
  template <typename T>
  void add(const T& value) {
    const lhRef pair = lhNewCons(toLisp(value), kNil);
    endWith(pair);
    last_ = pair;
  }

  // Makes `tail` the rest of the list. Nothing may be added afterwards.
  void endWith(lhRef tail) {
    if (last_) {
      cdr(last_) = tail;
    } else {
      head_ = tail;
    }
  }

  lhRef list() const { return head_; }

 private:
  Root head_;
  lhRef last_ = kNil;
};

// A new list of Lisp or native values: lhList(symbol, 12, "text").
template <typename... T>
lhRef lhList(const T&... values) {
  ListBuilder list;
  for (const lhRef value : toLispValues(values...)) list.add(value);
  return list.list();
}

// A new list of the elements of the leading pairs.
inline lhRef lhCopyList(lhRef list) {
  const Root source = list;
  ListBuilder copy;
  for (const lhRef element : ListElements(source)) copy.add(element);
  return copy.list();
}

// A new vector of the elements of the leading pairs.
inline lhRef lhListToVector(lhRef list) {
  const Root source = list;
  const lhRef vector = lhNewVector(lhListLength(list));
  auto slot = elements(vector).begin();
  for (const lhRef element : ListElements(source)) *slot++ = element;
  return vector;
}
