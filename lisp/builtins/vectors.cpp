// Vectors, and arrays, which are vectors of vectors.

#include <algorithm>

#include "lisp/builtins/builtins.h"
#include "lisp/builtins/trusted_elements.h"

namespace {

int32_t checkedIndex(lhRef vector, int32_t index) {
  if (index < 0 || index >= elementCount(vector)) {
    lhSignalErrorValue("index out of range", lhNewFixnum(index));
  }
  return index;
}

// (vector element...)
lhRef vector() {
  const Args args;
  const lhRef result = lhNewVector(args.remaining());
  std::copy(args.rest().begin(), args.rest().end(), elements(result).begin());
  return result;
}

// (make-vector size [fill])
lhRef makeVector() {
  Args args;
  const int32_t size = args.fixnum();
  const lhRef fill = args.anyOr(kNil);
  args.end();
  const lhRef result = lhNewVector(size);
  std::fill_n(elements(result).begin(), size, fill);
  return result;
}

// The next three come in two forms: for vectors, and with a % for any cell that has elements.

// (vector-length vector)
template <bool (*IsAccepted)(lhRef)>
lhRef vectorLength() {
  return lhNewFixnum(elementCount(onlyArgThat(IsAccepted)));
}

// (vector-ref vector index)
template <bool (*IsAccepted)(lhRef)>
lhRef vectorRef() {
  Args args;
  const lhRef vector = args.satisfying(IsAccepted);
  const int32_t index = args.fixnum();
  args.end();
  return lhShareElement(vector, checkedIndex(vector, index));
}

// (vector-set! vector index value)
template <bool (*IsAccepted)(lhRef)>
lhRef vectorSet() {
  Args args;
  const lhRef vector = args.satisfying(IsAccepted);
  const int32_t index = args.fixnum();
  const lhRef value = args.any();
  args.end();
  lhStoreElement(vector, checkedIndex(vector, index), value);
  return value;
}

// (%vector-base cell): the low 32 bits of the address of its elements.
lhRef vectorBase() {
  return toLisp(reinterpret_cast<uintptr_t>(elements(onlyArgThat(isVectorLike)).data()));
}

// (vector->list vector)
lhRef vectorToList() {
  const lhRef vector = onlyArg(&Args::vector);
  lhRef list = kNil;
  for (int32_t i = elementCount(vector); i > 0; --i) {
    list = lhNewCons(elements(vector)[i - 1], list);
  }
  return list;
}

// (list->vector list)
lhRef listToVector() { return lhListToVector(onlyArg(&Args::list)); }

// (make-array dimension...), built one dimension at a time. Those after a 0 are not looked at.
lhRef makeArray() {
  Args args;
  if (!args.more()) return kNil;
  const Root array = lhNewVector(args.fixnum());
  std::vector<lhRef> level = {array};
  while (args.more() && elementCount(level.front()) > 0) {
    const int32_t size = args.fixnum();
    std::vector<lhRef> below;
    for (const lhRef vector : level) {
      for (int32_t i = 0; i < elementCount(vector); ++i) {
        below.push_back(lhNewVector(size));
        elements(vector)[i] = below.back();
      }
    }
    level = std::move(below);
  }
  return array;
}

// Follows indices down an array until only `keep` arguments are left.
lhRef innermostVector(Args& args, int32_t keep) {
  lhRef vector = args.vector();
  while (args.remaining() > keep) {
    vector = elements(vector)[checkedIndex(vector, args.fixnum())];
    if (!isVector(vector)) lhIncorrectType(vector);
  }
  return vector;
}

// (array-ref array index...)
lhRef arrayRef() {
  Args args;
  const lhRef vector = innermostVector(args, 1);
  return elements(vector)[checkedIndex(vector, args.fixnum())];
}

// (array-set! array index... value)
lhRef arraySet() {
  Args args;
  const lhRef vector = innermostVector(args, 2);
  const int32_t index = args.fixnum();
  const lhRef value = args.any();
  return elements(vector)[checkedIndex(vector, index)] = value;
}

constexpr lhPrimitive kPrimitives[] = {
    {"VECTOR", vector},
    {"MAKE-VECTOR", makeVector},
    {"VECTOR-LENGTH", vectorLength<isVector>},
    {"VECTOR-REF", vectorRef<isVector>},
    {"VECTOR-SET!", vectorSet<isVector>},
    {"%VECTOR-LENGTH", vectorLength<isVectorLike>},
    {"%VECTOR-REF", vectorRef<isVectorLike>},
    {"%VECTOR-SET!", vectorSet<isVectorLike>},
    {"%VECTOR-BASE", vectorBase},
    {"VECTOR->LIST", vectorToList},
    {"LIST->VECTOR", listToVector},
    {"MAKE-ARRAY", makeArray},
    {"ARRAY-REF", arrayRef},
    {"ARRAY-SET!", arraySet},
};

}  // namespace

constinit const lhPrimitiveTable lhVectorPrimitives = kPrimitives;
