// The layout of an image, and an image that has been read but is no workspace yet.
//
// All words are 32 bits, low byte first. The header holds the stack size less one, the newest
// package, the EOF object and the default object. A record follows for each live cell: its type
// byte and a body. A record of type FREE holds the offset of the next cell, or 0 to end the image.
//
// NIL and immediate fixnums are stored as they are, and a cell by the offset that it would have in
// a 32-bit heap of one segment.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lisp/machine/primitive.h"

inline constexpr uint32_t kFirstImageOffset = 2;
inline constexpr uint32_t kImageCellBytes = 16;

enum class ImageBody {
  kNone,       // cells that only make sense beside the stacks they came from
  kPair,       // two values
  kElements,   // a count, and that many values
  kBytes,      // a length, and that many bytes
  kStream,     // flags, the pushed-back character, a value
  kName,       // bytes up to a NUL
  kTag,        // a value
  kPlainWords  // two words that are no values
};

// A continuation's stacks mean nothing to another process.
constexpr ImageBody imageBodyOf(lhType type) {
  switch (lhStorageOf(type)) {
    using enum lhStorage;
    case kPair: return ImageBody::kPair;
    case kElements: return ImageBody::kElements;
    case kBytes: return ImageBody::kBytes;
    case kStream: return ImageBody::kStream;
    case kName: return ImageBody::kName;
    case kTag: return ImageBody::kTag;
    case kPlainWords: return ImageBody::kPlainWords;
    case kNone:
    case kStacks: return ImageBody::kNone;
  }
  return ImageBody::kNone;
}

// The offset that the next record has unless the image says otherwise.
constexpr uint32_t imageOffsetAfter(lhType type, uint32_t offset) {
  return imageBodyOf(type) == ImageBody::kStream ? offset : offset + kImageCellBytes;
}

// A file stream's second word holds its flags above its pushed-back character.
inline constexpr int kImageStreamFlagsShift = 16;

struct ImageCell;

struct ImageValue {
  bool isNil() const { return word == 0; }
  bool is(lhType type) const;

  uint32_t word = 0;
  const ImageCell* cell = nullptr;  // null for NIL and immediate fixnums
};

// Which of the members are used depends on the type's body.
struct ImageCell {
  uint32_t offset = 0;
  lhType type = lhType::kFree;
  std::vector<ImageValue> values;
  std::array<uint32_t, 2> words = {};
  std::string bytes;
  const lhPrimitive* primitive = nullptr;
};

inline bool ImageValue::is(lhType type) const { return cell && cell->type == type; }

struct Image {
  size_t indexOf(const ImageCell& cell) const { return &cell - cells.data(); }

  uint32_t stackWords = 0;
  ImageValue newestPackage;
  ImageValue eofObject;
  ImageValue defaultObject;
  std::vector<ImageCell> cells;  // by offset; values point into it, so an image is never copied
};

// Why an image is refused.
struct ImageRefusal : std::runtime_error {
  using runtime_error::runtime_error;
};

inline void requireOfImage(bool holds, std::string_view otherwise) {
  if (!holds) throw ImageRefusal("damaged image: " + std::string(otherwise));
}

// Neither needs a workspace, and both throw `ImageRefusal`.

// Every reference leads to a cell of the image, and every primitive has its function.
Image lhParseImage(std::string_view bytes);
// Every cell is as the engine's native code takes for granted.
void lhCheckImage(const Image& image);
