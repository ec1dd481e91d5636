/*
 * Writes compound files through OLE's structured storage. A storage is created from a path or a
 * replacement's draft, streams are created in it and written, and the storage is committed last.
 * Failures to create come back as a null pointer with the HRESULT in the status.
 */
#include "platform/os/compound_file.h"

#include "platform/os/win32/held_interface.h"

namespace os {
namespace {

// Serves for the storage and its streams alike; OLE opens a stream only with exclusive sharing.
constexpr DWORD kCreateForWriting = STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE;

std::wstring widen(const std::string& text) {
  const int size = static_cast<int>(text.size());
  std::wstring wide(size, L'\0');
  // A byte gives at most one wide unit, so the buffer made above suffices and is cut to the count
  // converted. Empty text converts to 0 units and stays empty.
  wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
  return wide;
}

class OleStream final : public CompoundFile::Stream {
 public:
  explicit OleStream(HeldInterface<IStream> stream) : stream_(std::move(stream)) {}

  bool write(std::span<const uint8_t> bytes) override {
    // OLE refuses the null address of an empty span.
    if (bytes.empty()) return true;
    ULONG written = 0;
    // Success alone is not enough: fewer bytes written than given counts as a failure too.
    return SUCCEEDED(stream_->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) &&
           written == bytes.size();
  }

  bool commit() override { return SUCCEEDED(stream_->Commit(STGC_DEFAULT)); }

 private:
  HeldInterface<IStream> stream_;
};

class OleCompoundFile final : public CompoundFile {
 public:
  explicit OleCompoundFile(HeldInterface<IStorage> storage) : storage_(std::move(storage)) {}

  std::unique_ptr<Stream> createStream(const std::string& name, Status& status) override {
    IStream* stream = nullptr;
    status = storage_->CreateStream(widen(name).c_str(), kCreateForWriting, 0, 0, &stream);
    if (FAILED(status)) return nullptr;
    return std::make_unique<OleStream>(HeldInterface<IStream>(stream));
  }

  bool commit() override {
    // Moved into a local so that the storage is released on return, whether or not the commit
    // succeeds. No stream can be created afterwards, for storage_ is then null.
    const HeldInterface<IStorage> closing = std::move(storage_);
    return SUCCEEDED(closing->Commit(STGC_DEFAULT));
  }

 private:
  HeldInterface<IStorage> storage_;
};

}  // namespace

std::unique_ptr<CompoundFile> CompoundFile::create(const std::string& path, Status& status) {
  IStorage* storage = nullptr;
  status = StgCreateDocfile(widen(path).c_str(), kCreateForWriting, 0, &storage);
  if (FAILED(status)) return nullptr;
  return std::make_unique<OleCompoundFile>(HeldInterface<IStorage>(storage));
}

std::unique_ptr<CompoundFile> CompoundFile::create(FileReplacement& draft, Status& status) {
  if (draft.failure() != 0) {
    // The draft's failure is a Win32 code and the status an HRESULT: 5, access denied, becomes
    // 0x80070005.
    status = HRESULT_FROM_WIN32(static_cast<DWORD>(draft.failure()));
    return nullptr;
  }
  return create(draft.path(), status);
}

std::u16string CompoundFile::widePath(const std::string& path) {
  const std::wstring wide = widen(path);
  return {wide.begin(), wide.end()};
}

}  // namespace os
