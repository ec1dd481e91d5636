// From the standard library's paths to those that the C library and the host take.
#pragma once

#include <filesystem>
#include <string>

namespace os {

// On Windows, path::string() would give UTF-8 and not the ANSI code page.
std::string nativeBytes(const std::filesystem::path& path);

}  // namespace os
