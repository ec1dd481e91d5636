/*
 * Makes each kind of value by taking a cell from the heap and filling it in, with a second
 * allocation for the contents of vectors and strings. Either step may collect, so arguments are
 * rooted, or copied out of vector space, before the first one.
 */
#include "lisp/memory/makers.h"

#include <algorithm>
#include <set>
#include <string>

#include "lisp/machine/errors.h"

lhRef lhNewPromise(lhRef code, lhRef environment) {
  // The closure needs no root of its own, since `lhNewPair` has it kept alive while the second
  // cell is found.
  return lhNewPair(lhType::kPromise, lhNewClosure(code, environment), kNil);
}

lhRef lhNewBoxedFixnum(int32_t n) {
  const lhRef cell = lhNewCell(lhType::kFixnum);
  cell->integer = n;
  return cell;
}

lhRef lhNewFlonum(double x) {
  const lhRef cell = lhNewCell(lhType::kFlonum);
  cell->flonum = std::bit_cast<decltype(cell->flonum)>(x);
  return cell;
}

lhRef lhNewCharacter(int32_t code) {
  const lhRef cell = lhNewCell(lhType::kCharacter);
  cell->integer = code;
  return cell;
}

lhRef lhNewVectorCell(lhType type, int32_t count) {
  if (count < 0) lhSignalErrorValue("vector length negative", lhNewFixnum(count));
  const lhRef cell = lhNewCell(type);
  lhAllocateElements(cell, count);
  return cell;
}

lhRef lhNewFrame(lhType type, lhRef parent, int32_t count) {
  // Keeps the parent alive only; the plain `parent` stays valid below, because collections don't
  // move cells.
  const Root kept = parent;
  const lhRef frame = lhNewVectorCell(type, count);
  environmentParent(frame) = parent;
  return frame;
}

lhRef lhNewString(int32_t length) {
  if (length < 0) lhSignalErrorValue("string length negative", lhNewFixnum(length));
  const lhRef cell = lhNewCell(lhType::kString);
  lhAllocateBytes(cell, length);
  return cell;
}

lhRef lhNewStringFromBytes(std::string_view bytes) {
  // Allocating the string could move the source text. The copy lies outside vector space, so this
  // recurses just once.
  if (lhIsMovable(bytes.data())) return lhNewStringFromBytes(std::string(bytes));
  if (bytes.size() > INT32_MAX) lhSignalAbort("insufficient vector space");
  const lhRef string = lhNewString(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), stringBytes(string).begin());
  return string;
}

lhRef lhNewSymbol(lhRef printName) {
  const Root kept = printName;
  const lhRef symbol = lhNewVectorCell(lhType::kSymbol, kSymbolSize);
  // Elements start as NIL, which would make the symbol look bound to NIL.
  symbolValue(symbol) = lhUnboundMarker;
  symbolName(symbol) = printName;
  return symbol;
}

const char* lhCopyText(std::string_view name) {
  // Set nodes never move, so the pointers last, and equal names share one copy.
  static std::set<std::string> names;
  return names.emplace(name).first->c_str();
}

lhRef lhNewSubrCell(std::string_view name, lhSubr function) {
  // Copied before the cell is made, as a collection could move the text of `name`.
  const char* const lastingName = lhCopyText(name);
  const lhRef cell = lhNewCell(lhType::kSubr);
  cell->primitive.subr = function;
  cell->primitive.name = lastingName;
  return cell;
}

lhRef lhNewXSubrCell(std::string_view name, lhXSubr function) {
  const lhRef cell = lhNewSubrCell(name, nullptr);
  cell->type = lhType::kXSubr;
  cell->primitive.xsubr = function;
  return cell;
}

lhRef lhNewForeignPtr(lhRef tag, void* address) {
  const lhRef cell = lhNewCell(lhType::kForeignPtr, tag);
  cell->foreign = {tag, address};
  // Registered once the cell is filled in, so that a finaliser finds the tag and address in place.
  lhFinalizeWhenDead(cell);
  return cell;
}
