#include "shell/md5.h"

#include <array>
#include <bit>
#include <cstdint>

#include "lisp/machine/primitive.h"

namespace shell {
namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kBitCountSize = 8;

using State = std::array<uint32_t, 4>;
constexpr State kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

// The integer part of 2^32 * |sin(step + 1)|.
constexpr uint32_t kSines[] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr size_t kStepsPerRound = 16;

struct Round {
  uint32_t (*mix)(uint32_t b, uint32_t c, uint32_t d);
  size_t firstWord;
  size_t wordStride;
  std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](uint32_t b, uint32_t c, uint32_t d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

void MD5Transform(State& state, std::string_view block) {
  std::array<uint32_t, kBlockSize / 4> words = {};
  for (size_t i = 0; i < kBlockSize; ++i) {
    words[i / 4] |= uint32_t{static_cast<uint8_t>(block[i])} << i % 4 * 8;
  }

  State next = state;
  const uint32_t* sine = kSines;
  for (const Round& round : kRounds) {
    for (size_t step = 0; step < kStepsPerRound; ++step) {
      const auto [a, b, c, d] = next;
      const uint32_t word = words[(round.firstWord + step * round.wordStride) % words.size()];
      const uint32_t sum = a + round.mix(b, c, d) + word + *sine++;
      next = {d, b + std::rotl(sum, round.rotations[step % round.rotations.size()]), b, c};
    }
  }
  for (size_t i = 0; i < state.size(); ++i) state[i] += next[i];
}

// Takes in the whole blocks, and returns what is left.
std::string_view MD5Update(State& state, std::string_view bytes) {
  for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) MD5Transform(state, bytes);
  return bytes;
}

void MD5Final(State& state, std::string_view rest, uint64_t bitCount) {
  std::string last = std::string(rest) + '\x80';
  while (last.size() % kBlockSize != kBlockSize - kBitCountSize) last += '\0';
  for (size_t i = 0; i < kBitCountSize; ++i) last += static_cast<char>(bitCount >> i * 8);
  MD5Update(state, last);
}

}  // namespace

std::string md5HexOfBuffer(std::string_view bytes) {
  State state = kInitialState;
  const std::string_view rest = MD5Update(state, bytes);
  MD5Final(state, rest, uint64_t{bytes.size()} * 8);

  std::string hex;
  for (const uint32_t word : state) {
    for (const int shift : {4, 0, 12, 8, 20, 16, 28, 24})
      hex += "0123456789abcdef"[word >> shift & 15];
  }
  return hex;
}

void registerMd5Primitive() {
  lhDefineSubr("MD5", [] { return toLisp(md5HexOfBuffer(stringView(onlyArg(&Args::string)))); });
}

}  // namespace shell
