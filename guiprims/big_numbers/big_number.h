// Numbers of any size, and the words in which they travel.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <span>
#include <vector>

namespace gui {

// Least significant first.
using Words = std::vector<uint32_t>;

// Owns a GMP integer, and stands for it in GMP's calls.
class BigNumber {
 public:
  BigNumber() { mpz_init(value_); }
  explicit BigNumber(std::span<const uint32_t> words) : BigNumber() {
    mpz_import(value_, words.size(), kLeastFirst, sizeof(uint32_t), kNativeOrder, 0, words.data());
  }
  ~BigNumber() { mpz_clear(value_); }
  BigNumber(const BigNumber&) = delete;
  BigNumber& operator=(const BigNumber&) = delete;

  operator mpz_ptr() { return value_; }
  operator mpz_srcptr() const { return value_; }

  bool isZero() const { return mpz_sgn(value_) == 0; }
  bool fits(size_t wordCount) const { return wordsNeeded() <= wordCount; }

  // Padded with zeros to `count` words, in which it must fit.
  Words words(size_t count) const {
    Words result(wordsNeeded());
    mpz_export(result.data(), nullptr, kLeastFirst, sizeof(uint32_t), kNativeOrder, 0, value_);
    result.resize(count);
    return result;
  }

 private:
  static constexpr int kLeastFirst = -1;
  static constexpr int kNativeOrder = 0;
  static constexpr size_t kWordBits = 32;

  size_t wordsNeeded() const { return (mpz_sizeinbase(value_, 2) + kWordBits - 1) / kWordBits; }

  mpz_t value_;
};

}  // namespace gui
