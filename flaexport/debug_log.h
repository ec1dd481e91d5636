// A log of each export's steps, for when a user reports trouble. Off until it is switched on.
#pragma once

#include <string_view>

namespace kestrow {

// A heading ends with one carriage return, and its value with two.
enum class LogEnd { kLine, kParagraph };

void setLogging(bool on);

// The entry may be any bytes. Trouble with the log file never reaches the caller.
void writeLog(std::string_view entry, LogEnd end);

void logValue(std::string_view heading, std::string_view value);

}  // namespace kestrow
