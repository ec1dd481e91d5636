// Reads arbitrary bytes as a document, renders every layer and makes it a bitmap.
//
//   scripts/fuzz SECONDS psd
#include "flaexport/errors.h"
#include "flaexport/plugin/conversion.h"

namespace {

// A few bytes can rightly ask for a shadow of a gigabyte, which would only waste the run's time.
class FrugalAllocator final : public kestrow::TaggedAllocator {
 public:
  using TaggedAllocator::allocate;
  void* allocate(size_t size) override {
    return size <= kLargestBlock ? heap_.allocate(size) : nullptr;
  }
  void release(void* block) override { heap_.release(block); }

 private:
  static constexpr size_t kLargestBlock = 256 * 1024;

  kestrow::MallocAllocator heap_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrow;
  FrugalAllocator allocator;
  const AllocatorScope scope(allocator);
  try {
    PsdFile reader(PsdStream::fromBytes({data, data + size}));
    convert(reader, reader.preread(), {});
  } catch (const Error&) {
    // To refuse a document is no finding,
  } catch (const FlashError&) {
    // nor is one that Flash could not hold.
  }
  return 0;
}
