// The control stack is a pile of frames, each a run of words that ends in the address of its kind.
//
// Every other word of a frame is a valid Lisp value (offsets and positions are kept as immediate
// fixnums), so one rule marks and prints them all. The environment frame, whose words are a cell,
// is the only exception.
#pragma once

#include <cstdint>
#include <iterator>
#include <new>
#include <span>
#include <string_view>

#include "lisp/memory/stacks.h"

struct lhFrame;

struct lhFrameKind {
  // The name, then the names of the words that a listing shows: "Force:promise".
  std::string_view label;
  int32_t words;  // with the marker
  // Takes over when a return reaches the frame, which is still on the stack.
  void (*resume)();
  // Releases what the frame holds when a throw or an error is about to drop it. It must not
  // allocate or raise errors.
  void (*unwind)() = nullptr;
  // Replaces the listing that the label describes.
  void (*print)(const lhFrame& frame) = nullptr;
};

template <typename Contents>
inline constexpr int32_t kFrameWords = sizeof(Contents) / sizeof(lhRef) + 1;

// Where a call returns to.
struct CodeFrame {
  lhRef function;
  lhRef pc;
  lhRef environment;
};
// A procedure's arguments or a LET's variables. The cell's elements are on the value stack.
union EnvironmentFrame {
  lhCell cell;
  lhRef words[4];  // the same size in every build
};
struct CatchFrame {
  lhRef tag;
  lhRef previous;  // the position of the next outer catch
  lhRef valueStack;
  lhRef function;
  lhRef pc;
  lhRef environment;
};
struct ProtectFrame {
  lhRef cleanup;
  lhRef valueStack;
  lhRef environment;
};
// An unwinding that waits for a cleanup procedure. Its values wait on the value stack.
struct UnwindFrame {
  lhRef target;
  lhRef count;
  lhRef values;
};

extern const lhFrameKind lhCodeFrameKind;
extern const lhFrameKind lhEnvironmentFrameKind;
extern const lhFrameKind lhCatchFrameKind;
extern const lhFrameKind lhProtectFrameKind;
extern const lhFrameKind lhUnwindFrameKind;
// The bottom of one run of the machine. It has no words but its marker.
extern const lhFrameKind lhReturnFrameKind;

// The end of the innermost catch frame that a throw may reach, or null.
inline lhRef* lhCatchChain = nullptr;

// A place in the stack block (or null) as a frame's word, and back.
inline lhRef positionWord(const lhRef* place) {
  return immediate(place ? place - lhControlStackBase : 0);
}
inline lhRef* placeOf(lhRef position) {
  return position == immediate(0) ? nullptr : lhControlStackBase + immediateValue(position);
}

inline lhRef markerOf(const lhFrameKind& kind) {
  return reinterpret_cast<lhRef>(const_cast<lhFrameKind*>(&kind));
}

// A view of one frame, on the stack or in a continuation.
struct lhFrame {
  lhRef* end;  // one past the marker

  const lhFrameKind& kind() const { return *reinterpret_cast<const lhFrameKind*>(end[-1]); }
  bool is(const lhFrameKind& wanted) const { return end[-1] == markerOf(wanted); }
  lhRef* start() const { return end - kind().words; }

  template <typename Contents>
  Contents& as() const {
    return *reinterpret_cast<Contents*>(end - kFrameWords<Contents>);
  }
  std::span<lhRef> values() const {
    return is(lhEnvironmentFrameKind) ? std::span<lhRef>() : std::span(start(), end - 1);
  }
};

// The frames in a run of control words, from the top down, for a range-based loop.
class FramesOf {
 public:
  struct Iterator {
    lhRef* end;
    lhFrame operator*() const { return {end}; }
    void operator++() { end = lhFrame{end}.start(); }
    bool operator==(const Iterator&) const = default;
  };

  explicit FramesOf(std::span<lhRef> words) : words_(words) {}
  Iterator begin() const { return {words_.data() + words_.size()}; }
  Iterator end() const { return {words_.data()}; }

 private:
  std::span<lhRef> words_;
};

inline FramesOf controlStackFrames() { return FramesOf({lhControlStackBase, lhControlStackPtr}); }

inline lhFrame lhTopFrame() { return {lhControlStackPtr}; }

template <typename Contents>
Contents& lhPushFrame(const lhFrameKind& kind, const Contents& contents) {
  lhRequireControlRoom(kFrameWords<Contents>);
  Contents& pushed = *new (lhControlStackPtr) Contents(contents);
  lhControlStackPtr += kFrameWords<Contents>;
  lhControlStackPtr[-1] = markerOf(kind);
  return pushed;
}

template <typename Contents>
Contents lhPopFrame() {
  const Contents contents = lhTopFrame().as<Contents>();
  lhControlStackPtr -= kFrameWords<Contents>;
  return contents;
}

// For frames that go through phases; both kinds have the same words.
inline void lhChangeTopFrameKind(const lhFrameKind& kind) {
  lhControlStackPtr[-1] = markerOf(kind);
}
