/*
 * Writes the live cells of the workspace as an image. Each place in the heap is given an offset as
 * if the segments lay end to end, so a reference is turned into its offset by arithmetic and may
 * name a cell whose record comes later. The header and roots go first, then one record for each
 * cell in use, with a FREE record wherever the offset jumps. The segments must stay as they are
 * from the constructor to the end of write().
 */
#include <map>

#include "lisp/memory/packages.h"
#include "lisp/persist/image.h"
#include "lisp/persist/image_format.h"
#include "platform/os/files.h"

namespace {

[[noreturn]] void badPointer(lhRef value) {
  lhSignalErrorValue("bad pointer found during image save", value);
}

class ImageWriter {
 public:
  ImageWriter() {
    uint32_t offset = kFirstImageOffset;
    for (const std::span<lhCell> cells : lhNodeSegments()) {
      // The key is one past the last cell, so upper_bound finds the only segment that could hold a
      // node. With 100 cells in the first segment, the second starts at 2 + 1600 = 1602.
      segmentsByEnd_[cells.data() + cells.size()] = {cells.data(), offset};
      offset += static_cast<uint32_t>(cells.size()) * kImageCellBytes;
    }
  }

  std::string write() && {
    word(static_cast<uint32_t>(lhValueStackBase - lhControlStackBase - 1));
    for (const lhRef root : {lhPackageList, lhEofObject, lhDefaultObject}) value(root);
    uint32_t expected = kFirstImageOffset;
    for (const std::span<lhCell> cells : lhNodeSegments()) {
      for (lhCell& cell : cells) {
        if (cell.type == lhType::kFree) continue;
        const uint32_t offset = lhImageNodeToOffset(&cell);
        // After cells at 2 and 18, a free place at 34 and a cell at 50, the expected offset is 34,
        // so a jump to 50 is written.
        if (offset != expected) position(offset);
        record(&cell);
        expected = imageOffsetAfter(cell.type, offset);
      }
    }
    position(0);
    return std::move(bytes_);
  }

 private:
  struct Segment {
    lhRef first;
    uint32_t offset;
  };

  uint32_t lhImageNodeToOffset(lhRef node) const {
    if (!isCell(node)) return static_cast<uint32_t>(wordOf(node));
    const auto found = segmentsByEnd_.upper_bound(node);
    // The node may lie in a gap below the segment found. std::less orders pointers into different
    // arrays, which a bare < need not do.
    if (found == segmentsByEnd_.end() || std::less()(node, found->second.first)) badPointer(node);
    const Segment& segment = found->second;
    return segment.offset + static_cast<uint32_t>(node - segment.first) * kImageCellBytes;
  }

  void word(uint32_t n) {
    for (const int shift : {0, 8, 16, 24}) bytes_ += static_cast<char>(n >> shift);
  }

  void value(lhRef node) { word(lhImageNodeToOffset(node)); }

  void position(uint32_t offset) {
    bytes_ += static_cast<char>(lhType::kFree);
    word(offset);
  }

  static std::array<uint32_t, 2> plainWords(lhRef cell) {
    if (isFlonum(cell)) return cell->flonum;
    if (cell->type != lhType::kFileStream) return {static_cast<uint32_t>(cell->integer), 0};
    // The cast keeps a negative character out of the flags: flags 3 with -1 pushed back give
    // 0x0003ffff.
    return {0, uint32_t{cell->stream.flags} << kImageStreamFlagsShift |
                   static_cast<uint16_t>(cell->stream.pushedBack)};
  }

  void record(lhRef cell) {
    bytes_ += static_cast<char>(cell->type);
    switch (imageBodyOf(cell->type)) {
      using enum ImageBody;
      case kNone: badPointer(cell);
      case kPair: value(car(cell)); return value(cdr(cell));
      case kTag: return value(cell->foreign.tag);
      case kElements:
        word(elementCount(cell));
        for (const lhRef element : elements(cell)) value(element);
        return;
      case kBytes:
        word(stringLength(cell));
        bytes_ += stringView(cell);
        return;
      case kStream:
        word(static_cast<int16_t>(cell->stream.flags));
        word(cell->stream.pushedBack);
        return value(cell->stream.source);
      case kName: bytes_.append(cell->primitive.name).push_back('\0'); return;
      case kPlainWords:
        for (const uint32_t plain : plainWords(cell)) word(plain);
        return;
    }
  }

  std::map<lhRef, Segment> segmentsByEnd_;
  std::string bytes_;
};

}  // namespace

std::string lhWorkspaceImage() {
  // write() takes every cell that is not free, so garbage would be saved too without this.
  lhCollectGarbage();
  return ImageWriter().write();
}

// The image is complete before the file is touched, so an error in making it leaves the file
// alone.
bool lhWriteWorkspace(const std::string& path) { return os::writeFile(path, lhWorkspaceImage()); }
