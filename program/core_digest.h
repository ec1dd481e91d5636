#pragma once

#include <string_view>

// The MD5 digest of the core.sox that was built, or given, with the plug-in.
extern const std::string_view kCoreDigest;
