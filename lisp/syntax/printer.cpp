/*
 * Prints values by a loop instead of recursion. `print` begins the value; an atom is put at once,
 * while a container goes on the `open_` stack, and each turn of the loop moves the innermost
 * container on by an element or its closing text. An element that is itself a container lands on
 * top and is finished first. The public functions differ in the limits and the style they choose,
 * and the size functions count what is sent to a nil port.
 */
#include "lisp/syntax/printer.h"

#include <bit>
#include <unordered_set>
#include <vector>

#include "lisp/machine/execute.h"
#include "lisp/memory/root.h"
#include "lisp/syntax/atom_text.h"

namespace {

constexpr int32_t kNoLimit = -1;
constexpr std::string_view kEllipsis = "...";

// The containers that are being printed wait on a stack of the printer's own, so data may nest as
// deep as memory allows.
class Printer {
 public:
  Printer(lhRef port, int32_t breadth, int32_t depth)
      : port_(port), breadth_(breadth), depth_(depth) {}

  void print(lhRef value, lhPrintStyle style);

 private:
  struct Container {
    Root cell;
    lhPrintStyle style;
    uint32_t printed = 0;
    // Of a list: what is still to come, and an earlier pair by which to know a circular one.
    Root rest = cell;
    Root landmark = kNil;
  };

  void begin(const Root& value, lhPrintStyle style);
  void open(const Root& cell, lhPrintStyle style, std::string_view opening);
  void continueList(Container& list);
  void continueVector(Container& vector);
  void continueForeignPtr(Container& pointer);
  void close(std::string_view closing);

  // With no limit the depth is negative, so this is true at once and `open` records each
  // container.
  bool atDepthLimit() const { return std::ssize(open_) >= depth_; }
  void put(std::string_view text) { lhPutString(port_, text); }

  Root port_;
  int32_t breadth_;
  int32_t depth_;
  std::vector<Container> open_;
  // The open containers that no depth limit will cut short, should they contain themselves.
  std::unordered_set<lhRef> unlimited_;
};

void Printer::print(lhRef value, lhPrintStyle style) {
  begin(value, style);
  while (!open_.empty()) {
    // The continue methods must be done with this reference before they call `begin`, since a push
    // onto `open_` can move the containers.
    Container& innermost = open_.back();
    switch (innermost.cell->type) {
      case lhType::kCons: continueList(innermost); break;
      case lhType::kVector: continueVector(innermost); break;
      default: continueForeignPtr(innermost); break;
    }
  }
}

// Prints the value, or opens it if it is a container.
void Printer::begin(const Root& value, lhPrintStyle style) {
  const bool exact = style == lhPrintStyle::kExact;
  if (isCons(value)) {
    depth_ >= 0 && atDepthLimit() ? put("(...)") : open(value, style, "(");
  } else if (isVector(value)) {
    open(value, style, "#(");
  } else if (isForeignPtr(value) && !exact) {
    open(value, lhPrintStyle::kDisplay, "#<FP:");
  } else if (isObject(value) && !exact) {
    lhInvokeUntrapped(value, {lhSymbols.print, port_});
  } else {
    put(lhAtomText(value, style));
  }
}

void Printer::open(const Root& cell, lhPrintStyle style, std::string_view opening) {
  // Under a depth limit `begin` cuts lists short, but vectors and foreign pointers still open
  // beyond it. They are recorded here, and one met again inside itself becomes "...".
  if (atDepthLimit() && !unlimited_.insert(cell).second) {
    if (style == lhPrintStyle::kExact) lhNotReadable(cell);
    return put(kEllipsis);
  }
  open_.push_back({cell, style});
  put(opening);
}

// In a circle of three pairs the landmark comes to rest on the first one at the fourth element, so
// the list ends in "..." after six.
void Printer::continueList(Container& list) {
  const Root rest = list.rest;
  if (!rest) return close(")");
  if (!isCons(rest)) {
    // Leaves nothing after the tail, so the next turn closes the list.
    list.rest = kNil;
    put(" . ");
    return begin(rest, list.style);
  }
  if (list.printed > 0) put(" ");
  // With a breadth of 2, (1 2 3) prints as (1 2 ...), while a list of just two has already closed
  // above.
  if (breadth_ >= 0 ? list.printed >= static_cast<uint32_t>(breadth_) : rest == list.landmark) {
    if (list.style == lhPrintStyle::kExact) lhNotReadable(list.cell);
    put(kEllipsis);
    return close(")");
  }
  // The landmark moves on at ever longer intervals, so in time it lies within any circle.
  if (std::has_single_bit(++list.printed)) list.landmark = rest;
  list.rest = cdr(rest);
  begin(car(rest), list.style);
}

void Printer::continueVector(Container& vector) {
  if (vector.printed == elements(vector.cell).size()) return close(")");
  if (vector.printed > 0) put(" ");
  begin(elements(vector.cell)[vector.printed++], vector.style);
}

// Takes two turns: first the tag is begun, which may itself be a container, then the addresses
// follow and the pointer closes.
void Printer::continueForeignPtr(Container& pointer) {
  const lhRef cell = pointer.cell;
  if (pointer.printed++ == 0) return begin(cell->foreign.tag, pointer.style);
  close(" #" + lhFormatAddress(cell) + ":" + lhFormatAddress(cell->foreign.address) + ">");
}

void Printer::close(std::string_view closing) {
  // Forgetting the cell lets data that is shared but not circular print in full each time.
  unlimited_.erase(open_.back().cell);
  open_.pop_back();
  put(closing);
}

int32_t countPrinted(void (*print)(lhRef, lhRef), lhRef value) {
  // The unsigned difference is right even if the counter wraps: from 4294967290 to 5 is 11.
  const uint32_t before = lhCharCounter;
  print(value, kNil);
  return static_cast<int32_t>(lhCharCounter - before);
}

}  // namespace

void lhWrite(lhRef value, lhRef port) {
  Printer(port, lhPrintBreadth, lhPrintDepth).print(value, lhPrintStyle::kWrite);
}

void lhDisplay(lhRef value, lhRef port) {
  Printer(port, lhPrintBreadth, lhPrintDepth).print(value, lhPrintStyle::kDisplay);
}

void lhWriteAfter(lhRef port, std::string_view text, const Root& value) {
  lhPutString(port, text);
  lhWrite(value, port);
}

void lhWriteExactly(lhRef value, lhRef port) {
  Printer(port, kNoLimit, kNoLimit).print(value, lhPrintStyle::kExact);
}

int32_t lhWriteSize(lhRef value) { return countPrinted(lhWrite, value); }
int32_t lhDisplaySize(lhRef value) { return countPrinted(lhDisplay, value); }
