/*
 * Checks the primitives as a set and the release of foreign memory. The first test starts a fresh
 * workspace and compares the primitives bound to symbols with the rows of the tables that define
 * them. The second counts calls of a finaliser across several collections.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "lisp/builtins/builtins.h"
#include "lisp/builtins/foreign.h"
#include "lisp/builtins/host_primitives.h"
#include "lisp/embed/engine.h"
#include "lisp/memory/lists.h"
#include "lisp/memory/packages.h"
#include "tests/lisp/support/lisp_session.h"

namespace {

// By the names that are bound, so that a name defined twice counts once.
int countPrimitives(lhType kind) {
  int count = 0;
  for (lhRef package = lhPackageList; package; package = nextPackage(package)) {
    // The externals are a hash table, so each element is a list of symbols.
    for (const lhRef bucket : elements(packageExternals(package))) {
      for (const lhRef symbol : ListElements(bucket)) count += hasType(symbolValue(symbol), kind);
    }
  }
  return count;
}

// The rows of that kind in the tables.
int countRows(lhType kind) {
  int count = 0;
  const auto add = [&](lhPrimitiveTable table) {
    for (const lhPrimitive& row : table)
      count += (row.subr ? lhType::kSubr : lhType::kXSubr) == kind;
  };
  for (const lhPrimitiveTable* family : lhBuiltinFamilies()) add(*family);
  // The host's primitives are not among the builtin families and are added separately.
  add(lhHostSubrs);
  return count;
}

// One short means that two rows give the same name.
TEST(Primitives, AFreshWorkspaceHasThemAll) {
  static const lhHostHooks hooks;
  ASSERT_TRUE(lhStartEngine(&hooks));
  for (const lhType kind : {lhType::kSubr, lhType::kXSubr}) {
    EXPECT_EQ(countPrimitives(kind), countRows(kind)) << lhTypeName(static_cast<size_t>(kind));
  }
}

TEST(Primitives, ADeadForeignPointerIsFinalisedOnce) {
  // Static because the finaliser is a lambda without captures. It is set to zero separately, since
  // a repeated test would find the old count.
  static int finalised;
  finalised = 0;
  const int32_t number = lhFinalizerNumber([](void* block) {
    ++finalised;
    std::free(block);
  });
  LispSession lisp;
  // The finaliser is attached to the tag: its number is a property of the symbol owned, and
  // applies to pointers with that tag.
  lisp.eval("(put 'owned '%free-pointer " + std::to_string(number) + ")");
  lisp.eval("(define kept (allocate-cmemory 'owned 8))");
  // Neither pointer made here may reach the finaliser: one has already been freed by hand, and the
  // other's tag has no finaliser. The kept one is still in use.
  lisp.eval("(begin (free-cmemory (allocate-cmemory 'owned 8)) (allocate-cmemory 'plain 8) (gc))");
  EXPECT_EQ(finalised, 0);
  // The second collection shows that a pointer already finalised is not handed over again.
  lisp.eval("(begin (set! kept '()) (gc) (gc))");
  EXPECT_EQ(finalised, 1);
}

}  // namespace
