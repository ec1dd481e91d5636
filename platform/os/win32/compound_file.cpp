#include "platform/os/compound_file.h"

#include <objbase.h>

#include <algorithm>
#include <array>

namespace os {
namespace {

constexpr DWORD kCreateForWriting = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;

struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using Held = std::unique_ptr<Interface, Releaser>;

std::wstring widen(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(size, L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
  return wide;
}

// A stream whose sectors are not all in the file ends before its size.
bool readsToItsEnd(IStream& stream) {
  STATSTG facts{};
  if (FAILED(stream.Stat(&facts, STATFLAG_NONAME))) return false;
  std::array<char, 4096> block;
  for (ULONGLONG left = facts.cbSize.QuadPart; left > 0;) {
    const auto wanted = static_cast<ULONG>(std::min<ULONGLONG>(left, block.size()));
    ULONG count = 0;
    if (FAILED(stream.Read(block.data(), wanted, &count)) || count != wanted) return false;
    left -= count;
  }
  return true;
}

class OleStream final : public CompoundFile::Stream {
 public:
  explicit OleStream(Held<IStream> stream) : stream_(std::move(stream)) {}

  bool write(std::span<const uint8_t> bytes) override {
    // OLE refuses the null address of an empty span.
    if (bytes.empty()) return true;
    ULONG written = 0;
    return SUCCEEDED(stream_->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) &&
           written == bytes.size();
  }

  bool commit() override { return SUCCEEDED(stream_->Commit(STGC_DEFAULT)); }

 private:
  Held<IStream> stream_;
};

class OleCompoundFile final : public CompoundFile {
 public:
  explicit OleCompoundFile(Held<IStorage> storage) : storage_(std::move(storage)) {}

  std::unique_ptr<Stream> createStream(const std::string& name, Status& status) override {
    IStream* stream = nullptr;
    status = storage_->CreateStream(widen(name).c_str(), kCreateForWriting, 0, 0, &stream);
    if (FAILED(status)) return nullptr;
    return std::make_unique<OleStream>(Held<IStream>(stream));
  }

  bool commit() override {
    const Held<IStorage> closing = std::move(storage_);
    return SUCCEEDED(closing->Commit(STGC_DEFAULT));
  }

 private:
  Held<IStorage> storage_;
};

}  // namespace

std::unique_ptr<CompoundFile> CompoundFile::create(const std::string& path, Status& status) {
  IStorage* storage = nullptr;
  status = StgCreateDocfile(widen(path).c_str(), kCreateForWriting, 0, &storage);
  if (FAILED(status)) return nullptr;
  return std::make_unique<OleCompoundFile>(Held<IStorage>(storage));
}

std::unique_ptr<CompoundFile> CompoundFile::create(FileReplacement& draft, Status& status) {
  if (draft.failure() != 0) {
    status = HRESULT_FROM_WIN32(static_cast<DWORD>(draft.failure()));
    return nullptr;
  }
  return create(draft.path(), status);
}

bool CompoundFile::holdsStream(const std::string& path, const std::string& name) {
  IStorage* storage = nullptr;
  if (FAILED(StgOpenStorage(widen(path).c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE,
                            nullptr, 0, &storage))) {
    return false;
  }
  const Held<IStorage> held(storage);
  IStream* stream = nullptr;
  if (FAILED(held->OpenStream(widen(name).c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                              &stream))) {
    return false;
  }
  return readsToItsEnd(*Held<IStream>(stream));
}

std::u16string CompoundFile::widePath(const std::string& path) {
  const std::wstring wide = widen(path);
  return {wide.begin(), wide.end()};
}

}  // namespace os
