// The memory of a workspace: segments of cells, and segments of vector space for the elements and
// bytes that cells own. It grows by whole segments, and only after a collection.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lisp/memory/value.h"

inline int32_t lhNodeSegmentSize = 6400;     // cells
inline int32_t lhVectorSegmentSize = 16000;  // words

// The heap does not grow past this many bytes, as `lhRoom` counts them, on any build.
inline int32_t lhHeapLimit = INT32_MAX;

// Releases the workspace, if there is one, and starts an empty one.
void lhSetUpMemory(int32_t stackWords);
// Closes the workspace's files and frees its memory. Every root becomes NIL.
void lhReleaseMemory();

void lhCollectGarbage();

// For tests: collect, and move all of vector space, in every allocation. A value that is not
// rooted, or a pointer into vector space that is kept too long, then fails at once.
void lhCollectAtEveryAllocation(bool enabled);

// Both answer false, and add nothing, if the system has no memory to give.
bool lhAddNodeSegment(int32_t cells);
bool lhAddVectorSegment(int32_t words);

struct lhRoom {
  int32_t collections;
  int32_t totalCells;
  int32_t freeCells;
  int32_t nodeSegments;
  int32_t vectorSegments;
  int32_t totalBytes;  // at 16 to a cell and 4 to a word, whatever the build's own widths
};
lhRoom lhRoomInfo();

// The cells of the workspace, free ones included, oldest segment first.
std::vector<std::span<lhCell>> lhNodeSegments();

// Free cells, chained. It is kept empty while every allocation is to collect.
inline lhCell* lhFreeList = nullptr;

// Makes `lhFreeList` non-empty, or aborts. The two values are kept alive meanwhile.
void lhRefillFreeList(lhRef keep = kNil, lhRef keepToo = kNil);

// A cell of that type, both words cleared. It owns no storage yet.
inline lhRef lhNewCell(lhType type, lhRef keep = kNil, lhRef keepToo = kNil) {
  if (!lhFreeList) [[unlikely]] {
    lhRefillFreeList(keep, keepToo);
  }
  const lhRef cell = lhFreeList;
  lhFreeList = cell->free.next;
  cell->type = type;
  cell->pair = {kNil, kNil};
  return cell;
}

// Gives a new cell zeroed storage for that many elements, or for that many bytes and a NUL.
void lhAllocateElements(lhRef cell, int32_t count);
void lhAllocateBytes(lhRef cell, int32_t length);

// Whether `address` lies in vector space, and so may move.
bool lhIsMovable(const void* address);

// While one exists nothing is collected, and the heap grows instead. It lets a workspace be filled
// in, cell by cell, before any of it is reachable.
class lhCollectionPause {
 public:
  lhCollectionPause();
  ~lhCollectionPause();
  lhCollectionPause(const lhCollectionPause&) = delete;
  lhCollectionPause& operator=(const lhCollectionPause&) = delete;
};

// Has `lhFinalizeForeignPtr` called when this foreign pointer dies, while all that it refers to is
// still intact. The finaliser must not allocate.
void lhFinalizeWhenDead(lhRef pointer);
void lhFinalizeForeignPtr(lhRef pointer);
