#include <gtest/gtest.h>

#include "lisp/embed/engine.h"
#include "lisp/machine/execute.h"
#include "lisp/memory/heap.h"
#include "shell/lisp_host.h"

namespace shell {
namespace {

// A name that two families both define would leave one cell fewer.
TEST(DefinitionChain, DefinesEveryPrimitiveOnce) {
  static const lhHostHooks none;
  ASSERT_TRUE(lhStartEngine(&none) && lhWithErrorTarget(registerAllPrimitives));
  lhCollectGarbage();
  int primitives = 0;
  for (const std::span<lhCell> segment : lhNodeSegments()) {
    for (const lhCell& cell : segment) {
      if (cell.type == lhType::kSubr || cell.type == lhType::kXSubr) ++primitives;
    }
  }
  constexpr int kNativeMethods = 12;
  EXPECT_EQ(primitives - kNativeMethods, 703);
}

}  // namespace
}  // namespace shell
