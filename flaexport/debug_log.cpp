/*
 * Appends entries to a log file while logging is on, opening it anew for each entry and keeping
 * any failure from the caller.
 */
#include "flaexport/debug_log.h"

#include "platform/os/files.h"
#include "platform/os/locations.h"

namespace kestrow {
namespace {

bool logging = false;

}  // namespace

void setLogging(bool on) { logging = on; }

void writeLog(std::string_view entry, LogEnd end) {
  if (!logging) return;
  // Closed after every entry, so that the log survives a crash.
  const os::File file = os::openFile(os::systemDriveRoot() + "kestrowlog.txt", "ab");
  if (!file) {
    std::fputs("unable to open logfile\n", stderr);
    return;
  }
  // Written by its length, so that nul bytes in an entry do not end it early.
  std::fwrite(entry.data(), 1, entry.size(), file.get());
  std::fputs(end == LogEnd::kParagraph ? "\r\r" : "\r", file.get());
}

void logValue(std::string_view heading, std::string_view value) {
  writeLog(heading, LogEnd::kLine);
  writeLog(value, LogEnd::kParagraph);
}

}  // namespace kestrow
