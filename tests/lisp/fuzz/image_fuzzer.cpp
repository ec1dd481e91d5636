// Restores damaged images, and works a little in those that are accepted.
//
// An input is tried as an image, and then as a list of edits to a sound image, since bytes made up
// from nothing would never get past the first checks.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/machine/execute.h"
#include "lisp/machine/unwinding.h"
#include "lisp/memory/heap.h"
#include "lisp/persist/image.h"
#include "lisp/persist/image_format.h"

namespace {

constexpr int32_t kHeapLimit = 8 << 20;
constexpr int kPollsPerText = 2000;

constexpr const char* kContents = R"(
  (begin
    (define table (table-set! (table-set! (make-table 3) 'key 1.5) "text" 2000000000))
    (define point (class 'new '(x y) '(count)))
    (point 'answer 'move '(by) '((set! x by) (set! count x) (lambda () (cons x by))))
    (define origin (point 'new))
    (define moved (origin 'move #\a))
    (define promise (delay (vector table (catch 'tag (unwind-protect (throw 'tag 1) 2)))))
    (define stream (make-string-input-stream "some text"))
    (define pointer (allocate-cmemory 'tag 0))
    (define keyed (lambda (a &optional (b a) &key c) (let ((d b)) (list a b c d))))
    (put 'tag 'colour 'red)
    (make-package 'other)))";

constexpr const char* kUses[] = {
    "(list (table-ref table 'key) (map-over-table-entries table cons))",
    "(list ((origin 'move 1)) (moved) (environment-bindings moved))",
    "(begin (origin 'show) (point 'show) (decompile keyed))",
    "(list (force promise) (read stream) (keyed 1 2 :c 3))",
    "(write (list pointer (symbol-plist 'tag) (list-all-packages) 'other::car))",
    "(gc)",
};

// Damaged code may loop, and damaged data may be circular. Running and printing both look for break
// keys, and are broken off there.
int polls = 0;
const lhHostHooks kHooks = {.pollConsoleKey = [] {
  if (++polls > kPollsPerText) lhJumpToErrorTarget();
  return 0;
}};

bool evaluate(std::string_view text) {
  polls = 0;
  return lhEvalText({}, text) >= 0;
}

std::string soundImage() {
  lhHeapLimit = kHeapLimit;
  if (!lhStartEngine(&kHooks) || !evaluate(kContents)) std::abort();
  std::string image = lhWorkspaceImage();
  for (const char* text : kUses) {
    if (!evaluate(text)) std::abort();
  }
  return image;
}

void restoreAndUse(std::string_view image) {
  lhReleaseMemory();
  polls = 0;
  if (!lhWithErrorTarget([&] { lhPrepareRestore(image)(); })) return;
  lhWithErrorTarget(lhWorkspaceImage);
  for (const char* text : kUses) evaluate(text);
}

void edit(std::string& image, FuzzedDataProvider& input) {
  uint32_t word = 0;
  char* const place = &image[input.ConsumeIntegralInRange<size_t>(0, image.size() - sizeof word)];
  if (input.ConsumeBool()) {
    *place = input.ConsumeIntegral<char>();
    return;
  }
  // Turns a reference into one to another cell.
  std::memcpy(&word, place, sizeof word);
  word += input.ConsumeIntegral<int8_t>() * kImageCellBytes;
  std::memcpy(place, &word, sizeof word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string sound = soundImage();
  restoreAndUse({reinterpret_cast<const char*>(data), size});

  std::string image = sound;
  for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) edit(image, input);
  restoreAndUse(image);
  return 0;
}
