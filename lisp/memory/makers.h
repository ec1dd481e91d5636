// Making Lisp values.
//
// Every maker may collect. Each keeps its own arguments safe, including text that lies in a Lisp
// string, but nothing else: of two new values passed to one call, the first must be in a `Root`.
#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "lisp/memory/heap.h"
#include "lisp/memory/root.h"
#include "lisp/memory/value.h"

inline lhRef lhNewPair(lhType type, lhRef first, lhRef second) {
  const lhRef cell = lhNewCell(type, first, second);
  cell->pair = {first, second};
  return cell;
}
inline lhRef lhNewCons(lhRef car, lhRef cdr) { return lhNewPair(lhType::kCons, car, cdr); }
inline lhRef lhNewClosure(lhRef code, lhRef environment) {
  return lhNewPair(lhType::kClosure, code, environment);
}
lhRef lhNewPromise(lhRef code, lhRef environment);

lhRef lhNewBoxedFixnum(int32_t n);
inline lhRef lhNewFixnum(int32_t n) {
  return fitsImmediate(n) ? immediate(n) : lhNewBoxedFixnum(n);
}
lhRef lhNewFlonum(double x);
lhRef lhNewCharacter(int32_t code);

// Elements start as NIL. A negative count is the error "vector length negative".
lhRef lhNewVectorCell(lhType type, int32_t count);
inline lhRef lhNewVector(int32_t count) { return lhNewVectorCell(lhType::kVector, count); }
inline lhRef lhNewCode(int32_t count) { return lhNewVectorCell(lhType::kCode, count); }
inline lhRef lhNewContinuation(int32_t count) {
  return lhNewVectorCell(lhType::kContinuation, count);
}
lhRef lhNewFrame(lhType type, lhRef parent, int32_t count);

// Bytes start as 0. A negative length is the error "string length negative".
lhRef lhNewString(int32_t length);
lhRef lhNewStringFromBytes(std::string_view bytes);
inline lhRef lhNewStringFromText(const char* text) { return lhNewStringFromBytes(text); }
inline lhRef lhNewStringCopy(lhRef string) { return lhNewStringFromBytes(stringView(string)); }

// Uninterned and unbound.
lhRef lhNewSymbol(lhRef printName);

lhRef lhNewSubrCell(std::string_view name, lhSubr function);
lhRef lhNewXSubrCell(std::string_view name, lhXSubr function);
// A copy of the name that lasts as long as the process, as a primitive's cell needs.
const char* lhCopyText(std::string_view name);

// The cell does not own what is at the address.
lhRef lhNewForeignPtr(lhRef tag, void* address);

// A native value as Lisp sees it: truth as #T or NIL, an integer by its low 32 bits, text as a new
// string. A Lisp value stays as it is.
template <typename T>
lhRef toLisp(const T& value) {
  if constexpr (std::is_convertible_v<T, lhRef>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return lhBoolean(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return lhNewFixnum(static_cast<int32_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return lhNewFlonum(value);
  } else {
    return lhNewStringFromBytes(value);
  }
}

// Converts several values with `toLisp`, none of them lost to the making of another.
template <typename... T>
RootedVector toLispValues(const T&... values) {
  [[maybe_unused]] const auto ifLispAlready = []<typename U>(const U& value) -> lhRef {
    if constexpr (std::is_convertible_v<U, lhRef>) {
      return value;
    } else {
      return kNil;
    }
  };
  RootedVector converted{ifLispAlready(values)...};
  [[maybe_unused]] size_t index = 0;
  ((converted[index++] = toLisp(values)), ...);
  return converted;
}
