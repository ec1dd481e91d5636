// The MD5 message digest of RFC 1321.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// As 32 lower-case hexadecimal digits.
std::string md5HexOfBuffer(std::string_view bytes);

// (md5 string)
void registerMd5Primitive();

}  // namespace shell
