#include "lisp/builtins/random.h"

namespace {

// The minimal standard generator, in Schrage's form. A seed may be negative, and programs rely on
// the sequence that this form gives for it.
constexpr int32_t kModulus = 2147483647;
constexpr int32_t kMultiplier = 16807;
constexpr int32_t kQuotient = kModulus / kMultiplier;
constexpr int32_t kRemainder = kModulus % kMultiplier;

int32_t state = 1;

}  // namespace

void lhSetRandomSeed(int32_t seed) { state = seed; }

int32_t lhRandom(int32_t bound) {
  if (state == 0) state = 1;
  state = kMultiplier * (state % kQuotient) - kRemainder * (state / kQuotient);
  if (state < 0) state += kModulus;
  return state % bound;
}
