#include "lisp/memory/marker.h"

#include <string>
#include <vector>

#include "lisp/machine/continuation.h"
#include "lisp/machine/errors.h"
#include "lisp/machine/frames.h"
#include "lisp/machine/registers.h"
#include "lisp/memory/packages.h"
#include "lisp/memory/root.h"
#include "lisp/memory/stacks.h"
#include "lisp/syntax/printer.h"

namespace {

// Works from a list rather than by recursion, so no shape of data can exhaust the native stack.
class Marker {
 public:
  void mark(lhRef value) {
    if (claim(value)) pending_.push_back(value);
  }
  void mark(std::span<const lhRef> values) {
    for (const lhRef value : values) mark(value);
  }
  void markFrames(std::span<lhRef> controlWords) {
    for (const lhFrame frame : FramesOf(controlWords)) mark(frame.values());
  }

  void finish() {
    while (!pending_.empty()) {
      const lhRef cell = pending_.back();
      pending_.pop_back();
      markContents(cell);
    }
  }

 private:
  // Marks the cell if it is on the heap and was not marked yet. A cell on the control stack needs
  // no marking, as its elements are on the value stack; and where a continuation names one, there
  // may be anything at that address by now.
  bool claim(lhRef value) const {
    if (!isCell(value) || static_cast<uintptr_t>(wordOf(value)) - stackStart_ < stackBytes_ ||
        value->marked) {
      return false;
    }
    return value->marked = true;
  }

  void markContents(lhRef cell) {
    while (cell->type == lhType::kCons) {
      mark(car(cell));
      cell = cdr(cell);
      if (!claim(cell)) return;
    }
    switch (lhStorageOf(cell->type)) {
      using enum lhStorage;
      case kPair: mark(cell->pair.car); return mark(cell->pair.cdr);
      case kElements: return mark(elements(cell));
      case kStream: return mark(cell->stream.source);
      case kTag: return mark(cell->foreign.tag);
      case kStacks:
        if (elementCount(cell) == 0) return;
        mark(savedValueStack(cell));
        return markFrames(savedControlStack(cell));
      case kBytes:
      case kName:
      case kPlainWords: return;
      case kNone:
        lhFatalStop(lhFormatAddress(cell) + ": bad object type " +
                    std::to_string(static_cast<int>(cell->type)));
    }
  }

  const uintptr_t stackStart_ = reinterpret_cast<uintptr_t>(lhControlStackBase);
  const uintptr_t stackBytes_ = reinterpret_cast<uintptr_t>(lhValueStackBase) - stackStart_;
  std::vector<lhRef> pending_;  // marked, but not looked into yet
};

}  // namespace

void lhMarkReachableCells() {
  Marker marker;
  for (const lhRef value :
       {lhPackageList, lhSystemPackage, lhKeywordPackage, lhFunctionReg, lhEnvReg, lhValueReg,
        lhDefaultObject, lhEofObject, lhTrueObject, lhUnboundMarker}) {
    marker.mark(value);
  }
  marker.mark({lhValueStackPtr, lhValueStackBase});
  marker.markFrames({lhControlStackBase, lhControlStackPtr});
  lhForEachRoot([&](lhRef& value) { marker.mark(value); });
  marker.finish();
}
