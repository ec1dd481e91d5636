#include "platform/os/program_version.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/os/locations.h"

namespace os {
namespace {

struct Translation {
  WORD language;
  WORD codePage;
};
constexpr Translation kDefaultTranslation = {1033, 0};

template <typename T>
const T* query(const std::string& resource, const char* path) {
  void* value = nullptr;
  UINT size = 0;
  const bool found = VerQueryValueA(resource.data(), path, &value, &size) && size >= sizeof(T);
  return found ? static_cast<const T*>(value) : nullptr;
}

// Some programs file their texts under another language than they declare. In the resource's own
// wide characters, the value is the next text after its name.
std::string searchText(const std::string& resource, std::string_view name) {
  const std::wstring_view wide(reinterpret_cast<const wchar_t*>(resource.data()),
                               resource.size() / sizeof(wchar_t));
  const size_t found = wide.find(std::wstring(name.begin(), name.end()));
  if (found == wide.npos) return {};
  const auto start =
      wide.begin() + std::min(wide.find_first_not_of(L'\0', found + name.size()), wide.size());
  return {start, std::find(start, wide.end(), L'\0')};
}

std::string textNamed(const std::string& resource, const char* name) {
  const auto* declared = query<Translation>(resource, "\\VarFileInfo\\Translation");
  const Translation translation = declared ? *declared : kDefaultTranslation;
  char path[MAX_PATH];
  std::snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation.language,
                translation.codePage, name);
  const char* text = query<char>(resource, path);
  return text ? text : searchText(resource, name);
}

}  // namespace

std::optional<ProgramVersion> programVersion() {
  const std::string path = programPath();
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), nullptr);
  std::string resource(size, '\0');
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, resource.data()))
    return std::nullopt;

  ProgramVersion version = {textNamed(resource, "InternalName"),
                            textNamed(resource, "FileVersion")};
  if (const auto* fixed = query<VS_FIXEDFILEINFO>(resource, "\\")) {
    const DWORD flags = fixed->dwFileFlags & fixed->dwFileFlagsMask;
    version.isDebugBuild = flags & VS_FF_DEBUG;
    version.isPrerelease = flags & VS_FF_PRERELEASE;
    version.isFor32BitWindows = LOWORD(fixed->dwFileOS) == VOS__WINDOWS32;
  }
  return version;
}

}  // namespace os
