// Where pixels and rows get their memory. During a call from the host it is the host's memory, so
// that the host can make room for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace kestrow {

class TaggedAllocator {
 public:
  virtual ~TaggedAllocator() = default;

  // A block, or null when memory has run out. The tag and the line name the caller for
  // diagnostics and do not change the result.
  virtual void* allocate(const char* /*tag*/, int /*line*/, size_t size) { return allocate(size); }
  virtual void* allocate(size_t size) = 0;
  virtual void release(void* block) = 0;
};

// The runtime's heap.
class MallocAllocator final : public TaggedAllocator {
 public:
  using TaggedAllocator::allocate;
  void* allocate(size_t size) override;
  void release(void* block) override;
};

// The installed allocator, or else a MallocAllocator.
TaggedAllocator& currentAllocator();

// Installs an allocator, or none. Returns the one that was installed.
TaggedAllocator* setCurrentAllocator(TaggedAllocator* allocator);

// Keeps an allocator installed for a scope.
class AllocatorScope {
 public:
  explicit AllocatorScope(TaggedAllocator& allocator) : outer_(setCurrentAllocator(&allocator)) {}
  ~AllocatorScope() { setCurrentAllocator(outer_); }
  AllocatorScope(const AllocatorScope&) = delete;
  AllocatorScope& operator=(const AllocatorScope&) = delete;

 private:
  TaggedAllocator* outer_;
};

// Bytes from the current allocator, given back to that same allocator. They are aligned for 32-bit
// words, and no better.
class OwnedBlock {
 public:
  OwnedBlock() = default;

  // Leaves the bytes as they come. Throws kNoMemory, also for a size beyond the address space.
  explicit OwnedBlock(uint64_t size, const char* tag = "", int line = 0);

  OwnedBlock(OwnedBlock&& other) noexcept
      : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0)) {}
  OwnedBlock& operator=(OwnedBlock&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  uint8_t* data() { return bytes_.get(); }
  const uint8_t* data() const { return bytes_.get(); }
  size_t size() const { return size_; }
  std::span<uint8_t> bytes() { return {data(), size_}; }
  std::span<const uint8_t> bytes() const { return {data(), size_}; }

 private:
  struct Release {
    TaggedAllocator* allocator;
    void operator()(uint8_t* block) const { allocator->release(block); }
  };

  std::unique_ptr<uint8_t, Release> bytes_{nullptr, Release{nullptr}};
  size_t size_ = 0;
};

OwnedBlock allocateZeroed(uint64_t size);

}  // namespace kestrow
