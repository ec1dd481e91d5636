#include "platform/os/temporary_file.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

namespace os {
namespace {

constexpr int kNamesToTry = 16;

// Whatever a read or a write is asked for, the system takes a 32-bit count.
constexpr size_t kMostAtOnce = 1 << 30;

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& folder, std::string_view prefix) {
  std::random_device random;
  for (int tried = 0; tried < kNamesToTry; ++tried) {
    std::array<char, sizeof "01234567.tmp"> drawn;
    std::snprintf(drawn.data(), drawn.size(), "%08x.tmp", static_cast<unsigned>(random()));
    const std::string_view drawnName = drawn.data();
    std::wstring name = folder.native() + L'\\';
    name.append(prefix.begin(), prefix.end()).append(drawnName.begin(), drawnName.end());
    // A null for the security attributes keeps the handle from being inherited, and no sharing
    // keeps anyone else from opening the file.
    const HANDLE made =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (made == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
    if (made != INVALID_HANDLE_VALUE) handle_ = reinterpret_cast<intptr_t>(made);
    return;
  }
}

TemporaryFile::~TemporaryFile() {
  if (isOpen()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool TemporaryFile::writeOut(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kMostAtOnce));
    if (!WriteFile(reinterpret_cast<HANDLE>(handle_), bytes.data(), wanted, &written, nullptr) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// A place given with the read leaves every reader's own place alone.
std::optional<size_t> TemporaryFile::readAt(uint64_t offset, char* buffer, size_t size) const {
  size_t count = 0;
  while (count < size) {
    const uint64_t from = offset + count;
    OVERLAPPED place = {};
    place.Offset = static_cast<DWORD>(from);
    place.OffsetHigh = static_cast<DWORD>(from >> 32);
    DWORD read = 0;
    const auto wanted = static_cast<DWORD>(std::min(size - count, kMostAtOnce));
    if (!ReadFile(reinterpret_cast<HANDLE>(handle_), buffer + count, wanted, &read, &place)) {
      // So ends a read that starts at the end, or beyond it.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return std::nullopt;
    }
    if (read == 0) break;
    count += read;
  }
  return count;
}

}  // namespace os
