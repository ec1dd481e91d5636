/*
 * Hands out cells from a free list and their contents from vector space, and collects when either
 * runs out. A collection marks what is reachable, finalises dead foreign pointers, compacts vector
 * space and then sweeps the cells back onto the free list. Only if that leaves too little room is
 * a segment added, within the heap limit. Cells stay at their addresses for as long as the
 * workspace exists, while the contents they own may move in any collection.
 */
#include "lisp/memory/heap.h"

#include <algorithm>
#include <utility>

#include "lisp/machine/errors.h"
#include "lisp/machine/frames.h"
#include "lisp/machine/registers.h"
#include "lisp/memory/marker.h"
#include "lisp/memory/packages.h"
#include "lisp/memory/root.h"
#include "lisp/memory/runtime_block.h"
#include "lisp/memory/stacks.h"
#include "lisp/memory/vector_space.h"

namespace {

// Sizes are reckoned as in a 32-bit build, so that the heap grows in the same steps in all.
constexpr int64_t kWordBytes = 4;
// A default node segment thus counts as 6400 * 16 = 102400 bytes, and a default vector segment as
// 16000 * 4 = 64000.
constexpr int64_t kCellBytes = 16;

struct NodeSegment {
  RuntimeBlock<lhCell> block;
  size_t size;

  std::span<lhCell> cells() const { return {block.get(), size}; }
};

struct Heap {
  RuntimeBlock<lhRef> stacks;
  std::vector<NodeSegment> nodeSegments;
  VectorSpace vectorSpace;
  std::vector<lhRef> foreignPointers;
  int32_t collections = 0;
  int64_t totalBytes = 0;

  // The sum is taken in 64 bits, so it can't wrap near the limit. Requests for nothing or less are
  // refused.
  bool mayGrowBy(int64_t bytes) const { return bytes > 0 && totalBytes + bytes <= lhHeapLimit; }
};

Heap heap;
bool collectAlways = false;
int pauses = 0;

void addToFreeList(lhCell& cell) {
  // A cell that is already free is only linked again, so it keeps the former type recorded when it
  // died.
  if (cell.type != lhType::kFree) {
    if (cell.type == lhType::kFileStream && cell.stream.file) std::fclose(cell.stream.file);
    cell.free.formerType = std::exchange(cell.type, lhType::kFree);
  }
  cell.free.next = std::exchange(lhFreeList, &cell);
}

// Returns the number of free cells.
int32_t lhSweep() {
  // The list is rebuilt from nothing, since cells that were free already are unmarked too and
  // would otherwise be linked twice.
  lhFreeList = nullptr;
  int32_t freeCells = 0;
  for (const NodeSegment& segment : heap.nodeSegments) {
    for (lhCell& cell : segment.cells()) {
      if (cell.marked) {
        cell.marked = false;
      } else {
        addToFreeList(cell);
        ++freeCells;
      }
    }
  }
  return freeCells;
}

void markOrLeaveUnmarked() {
  try {
    lhMarkReachableCells();
  } catch (...) {
    // A later collection would take a marked cell's contents for marked too, and free them.
    for (const NodeSegment& segment : heap.nodeSegments) {
      for (lhCell& cell : segment.cells()) cell.marked = false;
    }
    throw;
  }
}

// Returns the number of cells that it left free.
int32_t collect() {
  // Answering 0 during a pause makes `lhGrowMemory` add a node segment instead.
  if (pauses > 0) return 0;
  markOrLeaveUnmarked();
  // Finalisers run while the dead cells and their contents are still in place. The list itself
  // keeps no pointer alive.
  std::erase_if(heap.foreignPointers, [](lhRef pointer) {
    if (!pointer->marked) lhFinalizeForeignPtr(pointer);
    return !pointer->marked;
  });
  heap.vectorSpace.compact(collectAlways);
  ++heap.collections;
  // Sweeping comes last because it clears the marks and turns dead cells into links of the free
  // list.
  return lhSweep();
}

bool addNodeSegment(int32_t cells) {
  if (!heap.mayGrowBy(cells * kCellBytes)) return false;
  RuntimeBlock<lhCell> block = lhAllocZeroed<lhCell>(cells);
  if (!block) return false;
  heap.nodeSegments.push_back({std::move(block), static_cast<size_t>(cells)});
  heap.totalBytes += cells * kCellBytes;
  for (lhCell& cell : heap.nodeSegments.back().cells()) addToFreeList(cell);
  return true;
}

bool addVectorSegment(int64_t words) {
  if (!heap.mayGrowBy(words * kWordBytes) || !heap.vectorSpace.addSegment(words)) return false;
  heap.totalBytes += words * kWordBytes;
  return true;
}

void lhGrowMemory() {
  // One free cell would do for now, but then the next collection would follow almost at once. With
  // 6400 to a segment, 6399 free cells still bring a new one. Failure to grow is no error here, as
  // the caller checks the free list itself.
  if (collect() < lhNodeSegmentSize) addNodeSegment(lhNodeSegmentSize);
  if (heap.vectorSpace.roomInCurrentSegment() < lhVectorSegmentSize / 2) {
    addVectorSegment(lhVectorSegmentSize);
  }
}

// The allocator's fast path only asks whether the list is empty. Cells taken off it here stay
// free, and the next sweep finds them again.
void hideFreeCellsIfAlwaysCollecting() {
  if (collectAlways) lhFreeList = nullptr;
}

lhRef* allocateBlock(lhRef owner, int64_t contentWords) {
  const int64_t words = contentWords + VectorSpace::kHeaderWords;
  if (lhRef* contents = heap.vectorSpace.allocate(owner, words)) return contents;

  // The owner is usually a brand-new cell that nothing else refers to yet.
  const Root kept = owner;
  lhCollectGarbage();
  if (lhRef* contents = heap.vectorSpace.allocate(owner, words)) return contents;

  // A block larger than the usual segment gets one of its own size: with the default of 16000
  // words, a request for 20000 adds 20000.
  if (!addVectorSegment(std::max<int64_t>(words, lhVectorSegmentSize))) {
    lhSignalAbort("insufficient vector space");
  }
  return heap.vectorSpace.allocate(owner, words);
}

}  // namespace

void lhSetUpMemory(int32_t stackWords) {
  lhReleaseMemory();
  if (heap.mayGrowBy(stackWords * kWordBytes)) heap.stacks = lhAllocZeroed<lhRef>(stackWords);
  if (!heap.stacks) lhFatalStop("insufficient memory");
  // Assigned rather than added, as the release has just emptied the heap.
  heap.totalBytes = stackWords * kWordBytes;
  lhControlStackBase = heap.stacks.get();
  // Both stacks share one block, the control stack starting at its low end and the value stack at
  // its high end, so they grow towards each other.
  lhValueStackBase = lhControlStackBase + stackWords;
  lhResetStacks();
}

void lhReleaseMemory() {
  lhSweep();  // nothing is marked, so this closes every file
  heap = {};
  // The sweep above has just chained cells that no longer exist.
  lhFreeList = nullptr;
  lhClearRoots();
  lhPackageList = lhSystemPackage = lhKeywordPackage = kNil;
  lhTrueObject = lhUnboundMarker = lhEofObject = lhDefaultObject = kNil;
  lhValueReg = lhFunctionReg = lhEnvReg = kNil;
  lhControlStackBase = lhValueStackBase = lhCatchChain = nullptr;
  lhResetStacks();
}

void lhCollectGarbage() {
  collect();
  hideFreeCellsIfAlwaysCollecting();
}

void lhCollectAtEveryAllocation(bool enabled) {
  collectAlways = enabled;
  hideFreeCellsIfAlwaysCollecting();
}

bool lhAddNodeSegment(int32_t cells) {
  // The internal version leaves the new cells visible, because `lhRefillFreeList` needs to find
  // one even when every allocation collects.
  const bool added = addNodeSegment(cells);
  hideFreeCellsIfAlwaysCollecting();
  return added;
}

bool lhAddVectorSegment(int32_t words) { return addVectorSegment(words); }

lhRoom lhRoomInfo() {
  lhRoom room = {.collections = heap.collections,
                 .totalCells = 0,
                 .freeCells = 0,
                 .nodeSegments = static_cast<int32_t>(heap.nodeSegments.size()),
                 .vectorSegments = heap.vectorSpace.segmentCount(),
                 .totalBytes = static_cast<int32_t>(heap.totalBytes)};
  for (const NodeSegment& segment : heap.nodeSegments) {
    for (const lhCell& cell : segment.cells()) {
      ++room.totalCells;
      // Counted by type and not along the free list, which may be hidden.
      if (cell.type == lhType::kFree) ++room.freeCells;
    }
  }
  return room;
}

std::vector<std::span<lhCell>> lhNodeSegments() {
  std::vector<std::span<lhCell>> segments;
  for (const NodeSegment& segment : heap.nodeSegments) segments.push_back(segment.cells());
  return segments;
}

void lhRefillFreeList(lhRef keep, lhRef keepToo) {
  const Root kept[] = {keep, keepToo};
  lhGrowMemory();
  if (!lhFreeList) lhSignalAbort("insufficient node space");
  // Leaves a single cell, so that the allocation after this one collects again. During a pause no
  // sweep would recover the others, and each new cell would cost a whole segment.
  if (collectAlways && pauses == 0) lhFreeList->free.next = nullptr;
}

void lhAllocateElements(lhRef cell, int32_t count) {
  // The cell must read as an empty vector while `allocateBlock` may be collecting.
  cell->vector = {0, nullptr};
  lhRef* const storage = allocateBlock(cell, count);
  cell->vector = {count, storage};
}

void lhAllocateBytes(lhRef cell, int32_t length) {
  // Rounds up with room for the NUL: 3 bytes take one word, 4 take two, and an empty string still
  // takes one.
  lhRef* const storage = allocateBlock(cell, (length + kWordBytes) / kWordBytes);
  cell->string = {length, reinterpret_cast<char*>(storage)};
}

bool lhIsMovable(const void* address) { return heap.vectorSpace.contains(address); }

lhCollectionPause::lhCollectionPause() { ++pauses; }
lhCollectionPause::~lhCollectionPause() { --pauses; }

void lhFinalizeWhenDead(lhRef pointer) { heap.foreignPointers.push_back(pointer); }
