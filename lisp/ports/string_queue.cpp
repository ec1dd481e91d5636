/*
 * Keeps waiting bytes in a linked list of equal buffers, added at the tail as bytes are appended
 * and dropped at the head as they are read. Only the first buffer has a read position and only the
 * last a write position; those between are full. When the reader catches up with the writer, the
 * queue goes back to having no buffers.
 */
#include "lisp/ports/string_queue.h"

#include <limits>

#include "lisp/memory/makers.h"
#include "lisp/ports/port.h"

namespace {

constexpr int32_t kBufferSize = 4096;

void requireSound(bool sound) {
  if (!sound) [[unlikely]] {
    lhSignalError("damaged string stream");
  }
}

char* bufferOf(lhRef pair) {
  requireSound(isCons(pair) && isString(car(pair)) && stringLength(car(pair)) == kBufferSize);
  return stringBytes(car(pair)).data();
}

}  // namespace

lhRef StringQueue::make() {
  const lhRef queue = lhNewVector(kSlotCount);
  // `index` rejects anything but an immediate in range, so both must start as one.
  elements(queue)[kReadIndex] = elements(queue)[kWriteIndex] = immediate(0);
  return queue;
}

StringQueue::StringQueue(lhRef stream) : queue_(stream->stream.source) {
  requireSound(isVector(queue_) && elementCount(queue_) == kSlotCount);
}

int StringQueue::take() {
  const lhRef head = slot(kHead);
  if (!head) return kEndOfInput;
  const int32_t at = index(kReadIndex, kBufferSize - 1);
  const auto byte = static_cast<unsigned char>(bufferOf(head)[at]);
  slot(kReadIndex) = immediate(at + 1);
  if (head == slot(kTail)) {
    if (slot(kReadIndex) == slot(kWriteIndex)) clear();
  } else if (at + 1 == kBufferSize) {
    slot(kHead) = cdr(head);
    slot(kReadIndex) = immediate(0);
  }
  return byte;
}

void StringQueue::append(std::string_view bytes) {
  while (!bytes.empty()) {
    // 5000 bytes put into an empty queue fill one buffer with 4096 and leave 904 in a second.
    if (!slot(kTail) || index(kWriteIndex, kBufferSize) == kBufferSize) addBuffer();
    const int32_t at = index(kWriteIndex, kBufferSize);
    const size_t copied = bytes.copy(bufferOf(slot(kTail)) + at, kBufferSize - at);
    slot(kWriteIndex) = immediate(at + static_cast<int32_t>(copied));
    bytes.remove_prefix(copied);
  }
}

void StringQueue::clear() {
  slot(kHead) = slot(kTail) = kNil;
  slot(kReadIndex) = slot(kWriteIndex) = immediate(0);
}

int32_t StringQueue::length() const {
  if (!slot(kHead)) return 0;
  // This may be negative until the buffers before the last are added: reading at 1000 and writing
  // at 904 gives -96, and one more buffer makes 4000.
  int32_t length = index(kWriteIndex, kBufferSize) - index(kReadIndex, kBufferSize);
  for (lhRef pair = slot(kHead); pair != slot(kTail); pair = cdr(pair)) {
    // The limit also ends the walk of a damaged list that loops without meeting the tail.
    requireSound(isCons(pair) && length < std::numeric_limits<int32_t>::max() - kBufferSize);
    length += kBufferSize;
  }
  requireSound(length >= 0);
  return length;
}

int32_t StringQueue::index(Slot which, int32_t most) const {
  const lhRef value = slot(which);
  requireSound(isImmediate(value) && immediateValue(value) >= 0 && immediateValue(value) <= most);
  return immediateValue(value);
}

void StringQueue::addBuffer() {
  const lhRef pair = lhNewCons(lhNewString(kBufferSize), kNil);
  if (const lhRef tail = slot(kTail)) {
    requireSound(isCons(tail));
    cdr(tail) = pair;
  } else {
    slot(kHead) = pair;
  }
  slot(kTail) = pair;
  slot(kWriteIndex) = immediate(0);
}
