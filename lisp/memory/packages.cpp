/*
 * Stores packages as cells on one chain and finds symbols by hashing their names into two tables
 * per package, one for external and one for internal symbols. A lookup tries the package's own
 * tables first, then the external symbols of the packages it uses. Interning builds on that
 * lookup, while importing, exporting and uninterning change which tables list a symbol. New list
 * cells are made before the code takes the reference it stores through, since a collection can
 * move a table's elements.
 */
#include "lisp/memory/packages.h"

#include "lisp/machine/errors.h"
#include "lisp/memory/lists.h"
#include "lisp/memory/symbols.h"

namespace {

bool contains(lhRef list, lhRef item) {
  for (const lhRef element : ListElements(list)) {
    if (element == item) return true;
  }
  return false;
}

// Gives back the same list, without allocating, if the item is already in it; otherwise the item
// goes in front. The caller has to store the result.
[[nodiscard]] lhRef adjoined(lhRef list, lhRef item) {
  return contains(list, item) ? list : lhNewCons(item, list);
}

void removeFrom(lhRef& list, lhRef item) {
  // The link is the word that leads to the current pair, so the head of the list is unlinked in
  // the same way as a later pair. Stopping at the first match is enough for lists built by
  // `adjoined`, which lets in no duplicates.
  for (lhRef* link = &list; isCons(*link); link = &cdr(*link)) {
    if (car(*link) == item) {
      *link = cdr(*link);
      return;
    }
  }
}

lhRef& bucket(lhRef table, std::string_view name) {
  return elements(table)[lhNameHash(name) % kSymbolBuckets];
}

lhRef& bucketOf(lhRef table, lhRef symbol) { return bucket(table, stringView(symbolName(symbol))); }

// Compares by identity: another symbol with the same name shares the bucket but does not count.
bool holds(lhRef table, lhRef symbol) { return contains(bucketOf(table, symbol), symbol); }

void addTo(lhRef table, lhRef symbol) {
  // Kept apart from the store below, which looks the bucket up afresh after the possible
  // allocation.
  const lhRef symbols = adjoined(bucketOf(table, symbol), symbol);
  bucketOf(table, symbol) = symbols;
}

lhRef findIn(lhRef table, std::string_view name) {
  for (const lhRef symbol : ListElements(bucket(table, name))) {
    // %VECTOR-REF hands out the tables themselves.
    if (isSymbol(symbol) && stringView(symbolName(symbol)) == name) return symbol;
  }
  return kNil;
}

// Adds before it removes, so the symbol stays listed in a table while `addTo` allocates. If it is
// in the target already, neither step changes anything.
void moveBetweenTables(lhRef symbol, lhRef package, lhRef from, lhRef to) {
  if (!lhSymbolPresent(symbol, package)) lhSignalErrorValue("symbol is not present", symbol);
  addTo(to, symbol);
  removeFrom(bucketOf(from, symbol), symbol);
}

}  // namespace

// LISP comes first, because *PACKAGE* is interned in it. None of the three names may be on the
// package list yet, or `lhNewPackage` signals an error.
void lhInitPackages() {
  lhSystemPackage = lhNewPackage("LISP");
  lhAddRoot(&lhSymbols.package);
  lhSymbols.package = lhInternAndExport("*PACKAGE*", lhSystemPackage);
  symbolValue(lhSymbols.package) = lhSystemPackage;
  lhNewPackage("LOOM");
  lhKeywordPackage = lhNewPackage("KEYWORD");
}

lhRef lhCurrentPackage() {
  // `symbolValue` does not check for NIL, so *PACKAGE* must have been interned before this is
  // called.
  const lhRef package = symbolValue(lhSymbols.package);
  return isPackage(package) ? package : lhSystemPackage;
}

lhRef lhNewPackage(std::string_view name) {
  // The Lisp copy is used from here on, as `name` may point into a string whose bytes the next
  // allocation moves.
  const Root names = lhList(name);
  if (lhFindPackage(stringView(car(names)))) {
    lhSignalErrorValue("duplicate package name", car(names));
  }
  const Root externals = lhNewVector(kSymbolBuckets);
  const Root internals = lhNewVector(kSymbolBuckets);
  // Allocated last, so the package needs no root: nothing else allocates before it is on the
  // package list.
  const lhRef package = lhNewVectorCell(lhType::kPackage, kPackageSize);
  packageNames(package) = names;
  packageExternals(package) = externals;
  packageInternals(package) = internals;
  nextPackage(package) = lhPackageList;
  return lhPackageList = package;
}

lhRef lhFindPackage(std::string_view name) {
  for (lhRef package = lhPackageList; isPackage(package); package = nextPackage(package)) {
    for (const lhRef known : ListElements(packageNames(package))) {
      if (isString(known) && stringView(known) == name) return package;
    }
  }
  return kNil;
}

uint32_t lhNameHash(std::string_view name) {
  uint32_t hash = 0;
  // Bytes from 0x80 up are sign-extended whatever the signedness of `char`. "AB" gives 65, then
  // 260 ^ 66 = 326, which is bucket 326 % 199 = 127. Each step shifts by two bits, so only the
  // last 16 bytes of a name count.
  for (const char byte : name) hash = (hash << 2) ^ static_cast<int8_t>(byte);
  return hash;
}

lhRef lhFindSymbol(std::string_view name, lhRef package, lhSymbolStatus* status) {
  const auto found = [&](lhRef symbol, lhSymbolStatus where) {
    if (status) *status = where;
    return symbol;
  };
  if (const lhRef symbol = findIn(packageExternals(package), name)) {
    return found(symbol, lhSymbolStatus::kExternal);
  }
  if (const lhRef symbol = findIn(packageInternals(package), name)) {
    return found(symbol, lhSymbolStatus::kInternal);
  }
  // Goes one level deep: what a used package itself uses is not searched. If several export the
  // name, the first in the list wins.
  for (const lhRef used : ListElements(packageUses(package))) {
    if (!isPackage(used)) continue;  // PACKAGE-USE-LIST hands out the list itself
    if (const lhRef symbol = findIn(packageExternals(used), name)) {
      return found(symbol, lhSymbolStatus::kInherited);
    }
  }
  return found(kNil, lhSymbolStatus::kNone);
}

lhRef lhIntern(std::string_view name, lhRef package, lhSymbolStatus* status) {
  if (const lhRef symbol = lhFindSymbol(name, package, status)) return symbol;
  const lhRef symbol = lhNewSymbol(lhNewStringFromBytes(name));
  symbolPackage(symbol) = package;
  // A new keyword evaluates to itself. One that was found above keeps the value it has.
  if (package == lhKeywordPackage) symbolValue(symbol) = symbol;
  addTo(packageInternals(package), symbol);
  return symbol;
}

lhRef lhInternName(std::string_view name) { return lhIntern(name, lhCurrentPackage()); }

lhRef lhInternAndExport(std::string_view name, lhRef package) {
  const lhRef symbol = lhIntern(name, package);
  // An inherited symbol has to be present before it can be exported.
  lhImportSymbol(symbol, package);
  // Signals an error for a symbol that is not present, hence the import first. For one that is
  // already external, both calls leave the tables as they were.
  lhExportSymbol(symbol, package);
  return symbol;
}

lhRef lhInternKeyword(std::string_view name) { return lhInternAndExport(name, lhKeywordPackage); }

void lhExportSymbol(lhRef symbol, lhRef package) {
  moveBetweenTables(symbol, package, packageInternals(package), packageExternals(package));
}

void lhUnexportSymbol(lhRef symbol, lhRef package) {
  moveBetweenTables(symbol, package, packageExternals(package), packageInternals(package));
}

void lhImportSymbol(lhRef symbol, lhRef package) {
  if (lhSymbolPresent(symbol, package)) return;
  addTo(packageInternals(package), symbol);
  // A symbol that already has a home package keeps it when imported elsewhere.
  if (!symbolPackage(symbol)) symbolPackage(symbol) = package;
}

void lhUninternSymbol(lhRef symbol, lhRef package) {
  removeFrom(bucketOf(packageExternals(package), symbol), symbol);
  removeFrom(bucketOf(packageInternals(package), symbol), symbol);
  // Other packages that imported the symbol still list it, and its home is cleared only if it was
  // this package.
  if (symbolPackage(symbol) == package) symbolPackage(symbol) = kNil;
}

// Records the relation on both sides, so `lhUnusePackage` has to undo both.
void lhUsePackage(lhRef used, lhRef user) {
  const lhRef uses = adjoined(packageUses(user), used);
  packageUses(user) = uses;
  const lhRef usedBy = adjoined(packageUsedBy(used), user);
  packageUsedBy(used) = usedBy;
}

void lhUnusePackage(lhRef used, lhRef user) {
  removeFrom(packageUses(user), used);
  removeFrom(packageUsedBy(used), user);
}

bool lhSymbolPresent(lhRef symbol, lhRef package) {
  return holds(packageExternals(package), symbol) || holds(packageInternals(package), symbol);
}

bool lhSymbolAccessible(lhRef symbol, lhRef package) {
  if (lhSymbolPresent(symbol, package)) return true;
  for (const lhRef used : ListElements(packageUses(package))) {
    if (isPackage(used) && holds(packageExternals(used), symbol)) return true;
  }
  return false;
}
