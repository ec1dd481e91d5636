// Primes, and the RSA keys that are made of them.
#pragma once

#include <optional>

#include "guiprims/big_numbers/big_number.h"

namespace gui {

bool isProbablePrime(const BigNumber& number, int32_t rounds);

// The first prime from `randomWords` upwards, in as many words, with its two top bits set so that
// the product of two such primes has its full width. Nothing if the search runs off the top.
std::optional<Words> randomPrime(Words randomWords, int32_t rounds);

struct Keys {
  Words modulus;
  Words publicExponent;
  Words privateExponent;
};

// Whether the product of the primes is a modulus of at most `width` words.
bool primesFitKey(const BigNumber& p, const BigNumber& q, size_t width);

// Keys of `width` words from primes that fit. Nothing if the public exponent has no inverse.
std::optional<Keys> calcKeys(const BigNumber& p, const BigNumber& q, size_t width);

}  // namespace gui
