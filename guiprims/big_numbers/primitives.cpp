// The BD- primitives. To Lisp a big number is a list of 32-bit words, least significant first.

#include <algorithm>

#include "guiprims/big_numbers/keys.h"
#include "guiprims/registration.h"
#include "lisp/machine/primitive.h"
#include "platform/os/secure_random.h"

namespace gui {
namespace {

constexpr int32_t kDefaultWidth = 8;
constexpr int32_t kLeastWidth = 2;
constexpr int32_t kDefaultRounds = 50;
constexpr int32_t kSucceeded = 0;
constexpr int32_t kFailed = -1;

size_t wordCount(lhRef list) { return static_cast<size_t>(lhListLength(list)); }

// The first `count` words of a list, which must have that many.
Words listToWords(lhRef list, size_t count) {
  Words words;
  for (lhRef rest = list; words.size() < count; rest = cdr(rest)) {
    if (!isCons(rest)) lhIncorrectType(list);
    if (!isFixnum(car(rest))) lhIncorrectType(car(rest));
    words.push_back(static_cast<uint32_t>(fixnumValue(car(rest))));
  }
  return words;
}

BigNumber listToNumber(lhRef list, size_t count) { return BigNumber(listToWords(list, count)); }

lhRef digitsToList(const Words& words) {
  ListBuilder list;
  for (const uint32_t word : words) list.add(word);
  return list.list();
}

Words secureRandomWords(size_t count) {
  Words words(count);
  if (!os::fillWithSecureRandom(std::as_writable_bytes(std::span(words)))) {
    lhSignalError("no secure source of random numbers");
  }
  return words;
}

// (bd-random-prime [key-width [rounds]]) => prime, status
void bdRandomPrime() {
  Args args;
  const auto width = static_cast<size_t>(std::max(args.fixnumOr(kDefaultWidth), kLeastWidth));
  const int32_t rounds = args.fixnumOr(kDefaultRounds);
  args.end();
  std::optional<Words> prime = randomPrime(secureRandomWords(width / 2), rounds);
  if (!prime) return lhReturnValues(kNil, kFailed);
  prime->resize(width);
  lhReturnValues(digitsToList(*prime), kSucceeded);
}

// (bd-is-prime? number ignored...)
lhRef bdIsPrime() {
  Args args;
  const lhRef list = args.cons();
  return isProbablePrime(listToNumber(list, wordCount(list)), kDefaultRounds) ? immediate(1) : kNil;
}

// (bd-calc-n-e-d p q) => modulus, public exponent, private exponent, status
void bdCalcNED() {
  Args args;
  const lhRef pList = args.cons();
  const lhRef qList = args.cons();
  args.end();
  const size_t width = wordCount(pList);
  const BigNumber p = listToNumber(pList, width);
  const BigNumber q = listToNumber(qList, std::max(width, wordCount(qList)));
  if (!primesFitKey(p, q, width)) lhIncorrectType(lhList(pList, qList));

  const std::optional<Keys> keys = calcKeys(p, q, width);
  if (!keys) return lhReturnValues(kNil, kNil, kNil, kFailed);
  const Root modulus = digitsToList(keys->modulus);
  const Root publicExponent = digitsToList(keys->publicExponent);
  lhReturnValues(modulus, publicExponent, digitsToList(keys->privateExponent), kSucceeded);
}

// (bd-rsa-transform modulus exponent blocks)
lhRef bdRsaTransform() {
  Args args;
  const lhRef modulusList = args.cons();
  const lhRef exponentList = args.cons();
  const lhRef blocks = args.list();
  args.end();
  const size_t width = wordCount(modulusList);
  const BigNumber modulus = listToNumber(modulusList, width);
  if (modulus.isZero()) lhIncorrectType(modulusList);
  const BigNumber exponent = listToNumber(exponentList, width);

  ListBuilder results;
  for (const lhRef blockList : ListElements(blocks)) {
    BigNumber block = listToNumber(blockList, width);
    mpz_powm(block, block, exponent, modulus);
    results.add(digitsToList(block.words(width)));
  }
  return results.list();
}

constexpr lhPrimitive kPrimitives[] = {
    {"BD-RANDOM-PRIME", bdRandomPrime},
    {"BD-IS-PRIME?", bdIsPrime},
    {"BD-CALC-N-E-D", bdCalcNED},
    {"BD-RSA-TRANSFORM", bdRsaTransform},
};

}  // namespace

void registerBdPrimitives() { lhDefinePrimitives(kPrimitives); }

}  // namespace gui
