/*
 * Tells whether a named stream of a compound file can be read in full, by opening the storage and
 * the stream and reading all the bytes that the stream's size promises. Only a refused access to
 * the storage counts as unread; other failures count as not whole.
 */
#include "platform/os/compound_file_check.h"

#include <algorithm>
#include <array>

#include "platform/os/compound_file.h"
#include "platform/os/win32/held_interface.h"

namespace os {
namespace {

std::wstring widen(const std::string& text) {
  const std::u16string wide = CompoundFile::widePath(text);
  return {wide.begin(), wide.end()};
}

// A stream whose sectors are not all in the file ends before its size.
bool readsToItsEnd(IStream& stream) {
  // The name is not asked for, since the caller would have to free it.
  STATSTG facts{};
  if (FAILED(stream.Stat(&facts, STATFLAG_NONAME))) return false;
  std::array<char, 4096> block;
  for (ULONGLONG left = facts.cbSize.QuadPart; left > 0;) {
    // A stream of 10000 bytes is read as 4096, 4096 and 1808; an empty one passes without a read.
    const auto wanted = static_cast<ULONG>(std::min<ULONGLONG>(left, block.size()));
    ULONG count = 0;
    if (FAILED(stream.Read(block.data(), wanted, &count)) || count != wanted) return false;
    left -= count;
  }
  return true;
}

}  // namespace

StreamCheck checkStream(const std::string& path, const std::string& name) {
  IStorage* storage = nullptr;
  const HRESULT opened = StgOpenStorage(widen(path).c_str(), nullptr,
                                        STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &storage);
  if (opened == STG_E_ACCESSDENIED) return StreamCheck::kUnread;
  if (FAILED(opened)) return StreamCheck::kNotWhole;
  const HeldInterface<IStorage> held(storage);
  IStream* stream = nullptr;
  if (FAILED(held->OpenStream(widen(name).c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                              &stream))) {
    return StreamCheck::kNotWhole;
  }
  // The temporary releases the stream once the check is done, before the storage that holds it.
  return readsToItsEnd(*HeldInterface<IStream>(stream)) ? StreamCheck::kWhole
                                                        : StreamCheck::kNotWhole;
}

}  // namespace os
