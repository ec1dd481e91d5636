// Packages, and the interning of symbols in them. Names may lie in Lisp strings.
#pragma once

#include <cstdint>
#include <string_view>

#include "lisp/memory/value.h"

inline constexpr int32_t kPackageSize = 6;
inline constexpr int32_t kSymbolBuckets = 199;

// Strings; the first is the package's name.
inline lhRef& packageNames(lhRef package) { return package->vector.elements[0]; }
// Vectors of buckets, each a list of symbols.
inline lhRef& packageExternals(lhRef package) { return package->vector.elements[1]; }
inline lhRef& packageInternals(lhRef package) { return package->vector.elements[2]; }
inline lhRef& packageUses(lhRef package) { return package->vector.elements[3]; }
inline lhRef& packageUsedBy(lhRef package) { return package->vector.elements[4]; }
inline lhRef& nextPackage(lhRef package) { return package->vector.elements[5]; }

inline lhRef lhPackageList = kNil;  // the newest package, from which all others are chained
inline lhRef lhSystemPackage = kNil;
inline lhRef lhKeywordPackage = kNil;

// Makes LISP, LOOM and KEYWORD, with LISP current.
void lhInitPackages();

// The value of *PACKAGE*, or LISP if a program has put something else there.
lhRef lhCurrentPackage();

lhRef lhNewPackage(std::string_view name);
lhRef lhFindPackage(std::string_view name);  // NIL if there is none

uint32_t lhNameHash(std::string_view name);

enum class lhSymbolStatus { kNone, kInternal, kExternal, kInherited };

// NIL if no symbol of that name is accessible.
lhRef lhFindSymbol(std::string_view name, lhRef package, lhSymbolStatus* status = nullptr);
// The status is `kNone` when the symbol is new.
lhRef lhIntern(std::string_view name, lhRef package, lhSymbolStatus* status = nullptr);
inline lhRef lhInternString(lhRef name, lhRef package, lhSymbolStatus* status = nullptr) {
  return lhIntern(stringView(name), package, status);
}
// The second argument is ignored.
inline lhRef lhInternInPackageAlt(std::string_view name, lhRef, lhRef package,
                                  lhSymbolStatus* status = nullptr) {
  return lhIntern(name, package, status);
}
lhRef lhInternName(std::string_view name);  // in the current package
lhRef lhInternAndExport(std::string_view name, lhRef package);
lhRef lhInternKeyword(std::string_view name);

void lhExportSymbol(lhRef symbol, lhRef package);
void lhUnexportSymbol(lhRef symbol, lhRef package);
void lhImportSymbol(lhRef symbol, lhRef package);
void lhUninternSymbol(lhRef symbol, lhRef package);
void lhUsePackage(lhRef used, lhRef user);
void lhUnusePackage(lhRef used, lhRef user);

// Present: in the package's own tables. Accessible: that, or external in a package it uses.
bool lhSymbolPresent(lhRef symbol, lhRef package);
bool lhSymbolAccessible(lhRef symbol, lhRef package);
