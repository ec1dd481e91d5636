// Upper and lower case as Lisp knows them: A to Z alone, whatever the host's locale.
#pragma once

#include <cstdint>

constexpr bool isUpperCase(int32_t code) { return code >= 'A' && code <= 'Z'; }
constexpr bool isLowerCase(int32_t code) { return code >= 'a' && code <= 'z'; }

// What is no letter of the other case stays as it is.
using CaseConversion = int32_t (*)(int32_t code);
constexpr int32_t toUpperCase(int32_t code) { return isLowerCase(code) ? code - 'a' + 'A' : code; }
constexpr int32_t toLowerCase(int32_t code) { return isUpperCase(code) ? code - 'A' + 'a' : code; }
constexpr int32_t keepCase(int32_t code) { return code; }
