#include "guiprims/big_numbers/keys.h"

namespace gui {
namespace {

constexpr uint32_t kTwoTopBits = 0xC0000000;
constexpr uint32_t kPublicExponent = 65537;

}  // namespace

bool isProbablePrime(const BigNumber& number, int32_t rounds) {
  return mpz_probab_prime_p(number, rounds) != 0;
}

std::optional<Words> randomPrime(Words randomWords, int32_t rounds) {
  randomWords.back() |= kTwoTopBits;
  randomWords.front() |= 1;
  const size_t count = randomWords.size();
  for (BigNumber candidate(randomWords); candidate.fits(count);
       mpz_add_ui(candidate, candidate, 2)) {
    if (isProbablePrime(candidate, rounds)) return candidate.words(count);
  }
  return std::nullopt;
}

bool primesFitKey(const BigNumber& p, const BigNumber& q, size_t width) {
  BigNumber product;
  mpz_mul(product, p, q);
  return !product.isZero() && product.fits(width);
}

std::optional<Keys> calcKeys(const BigNumber& p, const BigNumber& q, size_t width) {
  BigNumber modulus;
  mpz_mul(modulus, p, q);

  // (p - 1)(q - 1) = pq - p - q + 1
  BigNumber totient;
  mpz_sub(totient, modulus, p);
  mpz_sub(totient, totient, q);
  mpz_add_ui(totient, totient, 1);

  const BigNumber exponent(Words{kPublicExponent});
  BigNumber inverse;
  if (totient.isZero() || !mpz_invert(inverse, exponent, totient)) return std::nullopt;
  return Keys{modulus.words(width), exponent.words(width), inverse.words(width)};
}

}  // namespace gui
