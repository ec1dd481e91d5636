/*
 * Turns the bytes of an image into cells that point at one another, in two passes. The first reads
 * the header and then the records through a Cursor, which moves on with each read, so the order of
 * calls is the order of the file. The second replaces offsets by pointers; it has to wait because
 * a value may name a later cell, and because the vector moves its cells as it grows. Damage found
 * in either pass throws ImageRefusal.
 */
#include <algorithm>

#include "lisp/builtins/builtins.h"
#include "lisp/builtins/host_primitives.h"
#include "lisp/persist/image_format.h"

namespace {

constexpr size_t kLongestPrimitiveName = 255;

// Nothing is allocated for a count until the bytes that it promises have been seen.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  std::string_view bytes(size_t count) {
    requireOfImage(count <= rest_.size(), "it ends too soon");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  uint8_t byte() { return bytes(1).front(); }

  uint32_t word() {
    uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) result |= uint32_t{byte()} << shift;
    return result;
  }

  std::vector<ImageValue> values(uint32_t count) {
    std::vector<ImageValue> result;
    for (; count > 0; --count) result.push_back({word()});
    return result;
  }

  std::string_view name() {
    // Without a NUL, find gives npos, which is more than can be left, and bytes() refuses it.
    const std::string_view result = bytes(rest_.find('\0'));
    requireOfImage(result.size() <= kLongestPrimitiveName, "bad primitive name");
    byte();
    return result;
  }

 private:
  std::string_view rest_;
};

// The host is asked first, so its primitive wins over a builtin of the same name and kind.
const lhPrimitive* primitiveNamed(const std::string& name, lhType kind) {
  if (const lhPrimitive* found = lhHostFindFunction(name, kind)) return found;
  if (const lhPrimitive* found = lhFindBuiltinFunction(name, kind)) return found;
  throw ImageRefusal(
      (kind == lhType::kSubr ? "no definition for subr: " : "no definition for xsubr: ") + name);
}

void readBody(Cursor& in, ImageCell& cell) {
  switch (imageBodyOf(cell.type)) {
    using enum ImageBody;
    case kNone: return requireOfImage(false, "bad cell type");
    case kPair: cell.values = in.values(2); return;
    case kElements: cell.values = in.values(in.word()); return;
    case kBytes: cell.bytes = in.bytes(in.word()); return;
    case kTag: cell.values = in.values(1); return;
    case kPlainWords: cell.words = {in.word(), in.word()}; return;
    case kStream:
      cell.words = {in.word(), in.word()};
      cell.values = in.values(1);
      return;
    case kName:
      cell.bytes = in.name();
      cell.primitive = primitiveNamed(cell.bytes, cell.type);
      return;
  }
}

std::vector<ImageCell> readCells(Cursor& in) {
  std::vector<ImageCell> cells;
  for (uint32_t offset = kFirstImageOffset; offset != 0;) {
    const auto type = static_cast<lhType>(in.byte());
    if (type == lhType::kFree) {
      offset = in.word();
      continue;
    }
    // Offsets run 2, 18, 34 and so on, and must rise, since resolve() searches them by halves.
    requireOfImage(offset % kImageCellBytes == kFirstImageOffset &&
                       (cells.empty() || cells.back().offset < offset),
                   "bad position");
    ImageCell& cell = cells.emplace_back();
    cell.offset = offset;
    cell.type = type;
    readBody(in, cell);
    // After a stream the offset stays put, so a stream at 34 must be followed by a FREE record;
    // otherwise the next cell would claim 34 as well and be refused.
    offset = imageOffsetAfter(type, offset);
  }
  return cells;
}

void resolve(ImageValue& value, const std::vector<ImageCell>& cells) {
  // An odd word is an immediate fixnum, so 35 is left alone while 34 must be the offset of a cell.
  if (value.isNil() || value.word % 2 == 1) return;
  const auto found = std::partition_point(
      cells.begin(), cells.end(), [&](const ImageCell& cell) { return cell.offset < value.word; });
  requireOfImage(found != cells.end() && found->offset == value.word, "bad offset");
  value.cell = &*found;
}

}  // namespace

Image lhParseImage(std::string_view bytes) {
  Cursor in(bytes);
  // A braced list is evaluated from left to right, which keeps these reads in the order of the
  // header.
  Image image = {in.word(), {in.word()}, {in.word()}, {in.word()}, readCells(in)};
  for (ImageValue* root : {&image.newestPackage, &image.eofObject, &image.defaultObject}) {
    resolve(*root, image.cells);
  }
  for (ImageCell& cell : image.cells) {
    for (ImageValue& value : cell.values) resolve(value, image.cells);
  }
  return image;
}
