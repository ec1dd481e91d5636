// Packages, and the symbols that they hold.

#include "lisp/memory/packages.h"

#include "lisp/builtins/builtins.h"
#include "lisp/memory/symbols.h"

namespace {

lhRef lhPackageNameString(lhRef value) {
  const lhRef name = isSymbol(value) ? symbolName(value) : value;
  if (!isString(name)) lhSignalErrorValue("expecting a package name", value);
  return name;
}

lhRef lhPackageFromDesignator(lhRef designator) {
  if (isPackage(designator)) return designator;
  const lhRef name = lhPackageNameString(designator);
  const lhRef package = lhFindPackage(stringView(name));
  if (!package) lhSignalErrorValue("no package", name);
  return package;
}

lhRef lhNextPackageNameArg(Args& args) { return lhPackageNameString(args.any()); }
lhRef lhNextPackageArg(Args& args) { return lhPackageFromDesignator(args.any()); }

lhRef onlyPackageArg() {
  Args args;
  const lhRef package = lhNextPackageArg(args);
  args.end();
  return package;
}

// The last argument, which defaults to the current package.
lhRef lastPackageArg(Args& args) {
  const lhRef package = args.more() ? lhNextPackageArg(args) : lhCurrentPackage();
  args.end();
  return package;
}

// (make-package name [:uses packages])
lhRef makePackage() {
  Args args;
  const lhRef package = lhNewPackage(stringView(lhNextPackageNameArg(args)));
  if (const lhRef* uses = lhLocateKeywordArg(args, lhKeywords.uses)) {
    for (const lhRef used : ListElements(*uses)) {
      lhUsePackage(lhPackageFromDesignator(used), package);
    }
  } else {
    lhUsePackage(lhSystemPackage, package);
  }
  return package;
}

// (in-package package)
lhRef inPackage() { return symbolValue(lhSymbols.package) = onlyPackageArg(); }

// (find-package name)
lhRef findPackage() {
  Args args;
  const lhRef name = lhNextPackageNameArg(args);
  args.end();
  return lhFindPackage(stringView(name));
}

// (list-all-packages), the oldest first.
lhRef listAllPackages() {
  Args().end();
  lhRef list = kNil;
  for (lhRef package = lhPackageList; isPackage(package); package = nextPackage(package)) {
    list = lhNewCons(package, list);
  }
  return list;
}

// (package-name package) and (package-nicknames package)
template <lhRef& (*Part)(lhRef)>
lhRef partOfNames() {
  const lhRef names = packageNames(onlyPackageArg());
  return isCons(names) ? Part(names) : kNil;
}

// (package-use-list package)
template <lhRef& (*Attribute)(lhRef)>
lhRef attribute() {
  return Attribute(onlyPackageArg());
}

// (use-package package-or-packages [user])
template <void (*Change)(lhRef used, lhRef user)>
lhRef changeUses() {
  Args args;
  const lhRef given = args.any();
  const lhRef user = lastPackageArg(args);
  // A copy, since the list may be the very use list that is being changed.
  const Root designators = isList(given) ? lhCopyList(given) : lhList(given);
  for (const lhRef used : ListElements(designators)) Change(lhPackageFromDesignator(used), user);
  return lhTrueObject;
}

// (export symbol-or-symbols [package])
template <void (*Change)(lhRef symbol, lhRef package)>
lhRef changeSymbols() {
  Args args;
  const lhRef given = args.any();
  const lhRef package = lastPackageArg(args);
  if (isSymbol(given)) {
    Change(given, package);
  } else if (!isList(given)) {
    lhSignalErrorValue("expecting a symbol or list of symbols", given);
  }
  for (const lhRef symbol : ListElements(given)) {
    if (!isSymbol(symbol)) lhSignalErrorValue("expecting a symbol", symbol);
    Change(symbol, package);
  }
  return lhTrueObject;
}

// (unintern symbol [package])
lhRef unintern() {
  Args args;
  const lhRef symbol = args.symbol();
  lhUninternSymbol(symbol, lastPackageArg(args));
  return lhTrueObject;
}

lhRef statusKeyword(lhSymbolStatus status) {
  switch (status) {
    case lhSymbolStatus::kInternal: return lhKeywords.internal;
    case lhSymbolStatus::kExternal: return lhKeywords.external;
    case lhSymbolStatus::kInherited: return lhKeywords.inherited;
    default: return kNil;
  }
}

// (intern name [package]): the symbol, and how it was found.
template <lhRef (*Find)(std::string_view, lhRef, lhSymbolStatus*)>
void symbolNamed() {
  Args args;
  const lhRef name = args.string();
  const lhRef package = lastPackageArg(args);
  lhSymbolStatus status = lhSymbolStatus::kNone;
  const lhRef symbol = Find(stringView(name), package, &status);
  lhReturnValues(symbol, statusKeyword(status));
}

constexpr lhPrimitive kPrimitives[] = {
    {"MAKE-PACKAGE", makePackage},
    {"IN-PACKAGE", inPackage},
    {"FIND-PACKAGE", findPackage},
    {"LIST-ALL-PACKAGES", listAllPackages},
    {"PACKAGE-NAME", partOfNames<car>},
    {"PACKAGE-NICKNAMES", partOfNames<cdr>},
    {"PACKAGE-USE-LIST", attribute<packageUses>},
    {"PACKAGE-USED-BY-LIST", attribute<packageUsedBy>},
    {"USE-PACKAGE", changeUses<lhUsePackage>},
    {"UNUSE-PACKAGE", changeUses<lhUnusePackage>},
    {"EXPORT", changeSymbols<lhExportSymbol>},
    {"UNEXPORT", changeSymbols<lhUnexportSymbol>},
    {"IMPORT", changeSymbols<lhImportSymbol>},
    {"UNINTERN", unintern},
    {"INTERN", symbolNamed<lhIntern>},
    {"FIND-SYMBOL", symbolNamed<lhFindSymbol>},
};

}  // namespace

constinit const lhPrimitiveTable lhPackagePrimitives = kPrimitives;
