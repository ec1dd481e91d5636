/*
 * Gives native functions their Lisp names and ends the run of an XSUBR. A definition wraps the
 * function in a cell, picks the package from the name's prefix, and stores the cell as the value
 * of the exported symbol.
 */
#include "lisp/machine/primitive.h"

#include "lisp/machine/calls.h"
#include "lisp/memory/packages.h"

namespace {

constexpr char kPackageMarker = ':';

lhRef packageFor(std::string_view name) {
  const size_t marker = name.find(kPackageMarker);
  if (marker == name.npos) return lhCurrentPackage();
  const std::string_view packageName = name.substr(0, marker);
  const lhRef package = lhFindPackage(packageName);
  return package ? package : lhNewPackage(packageName);
}

void bindAndExport(std::string_view name, const Root& cell) {
  symbolValue(lhInternAndExport(lhUnqualifiedName(name), packageFor(name))) = cell;
}

}  // namespace

std::string_view lhUnqualifiedName(std::string_view name) {
  const size_t marker = name.find(kPackageMarker);
  return marker == name.npos ? name : name.substr(marker + 1);
}

void lhDefineSubr(std::string_view name, lhSubr function) {
  bindAndExport(name, lhNewSubrCell(lhUnqualifiedName(name), function));
}

void lhDefineXSubr(std::string_view name, lhXSubr function) {
  bindAndExport(name, lhNewXSubrCell(lhUnqualifiedName(name), function));
}

void lhDefinePrimitives(lhPrimitiveTable table) {
  for (const lhPrimitive& row : table) {
    // The row's constructor sets just one of the two pointers, so a null subr means an XSUBR.
    if (row.subr) {
      lhDefineSubr(row.name, row.subr);
    } else {
      lhDefineXSubr(row.name, row.xsubr);
    }
  }
}

void lhReturnValueSpan(std::span<const lhRef> values) {
  // The arguments go first, while the argument count still describes them. Setting the values
  // replaces that count and places them relative to the final stack pointer, ready for the frame
  // that resumes.
  lhDropArguments();
  lhSetValues(values);
  lhReturnToTopFrame();
}
