/*
 * Carries out one export from the path of the document: reads the file, converts its layers,
 * writes the result and then tells of any losses. An Error in the two reading steps is logged and
 * shown by tryReading, while a later failure is thrown up to showingFailure in writeAFlashFile. In
 * both cases the caller gets no path.
 */
#include "flaexport/plugin/outbound.h"

#include "flaexport/debug_log.h"
#include "flaexport/errors.h"
#include "flaexport/plugin/conversion.h"
#include "flaexport/plugin/messages.h"

namespace kestrow {
namespace {

// The result of one step of reading, or nothing once its failure has been logged and shown.
template <typename Step>
auto tryReading(const char* logHeading, Step step) -> std::optional<decltype(step())> {
  // Only Error ends here. Anything else, such as std::bad_alloc, goes on to showingFailure.
  try {
    return step();
  } catch (const Error& error) {
    logValue(logHeading, std::to_string(static_cast<int32_t>(error.code())));
    writeLog(error.what(), LogEnd::kParagraph);
    errorBox(userMessage(error), kErrorCaption);
    return std::nullopt;
  }
}

// The wide form shows what the system's code page has made of the name.
void logFlashName(const std::string& path) {
  constexpr size_t kTrailingNuls = 6;
  // The NULs are logged as part of the value: a path of 10 UTF-16 units makes (10 + 6) * 2 = 32
  // bytes.
  const std::u16string wide = os::CompoundFile::widePath(path).append(kTrailingNuls, u'\0');
  logValue("flashName:", path);
  logValue("flashName UNICODE:",
           {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char16_t)});
}

std::optional<std::string> exportDocument(const std::string& documentPath,
                                          const ExportOptions& options, ResourceSource& templates) {
  // The reader must live on after preread, because convert loads the pictures of the layers
  // through it.
  auto reader = tryReading("couldn't initialize fileguy", [&] { return PsdFile(documentPath); });
  if (!reader) return std::nullopt;
  const auto document = tryReading("couldn't preread file", [&] { return reader->preread(); });
  if (!document) return std::nullopt;

  const Conversion conversion = convert(*reader, *document, options);
  const std::string path = documentPath + ".fla";
  logFlashName(path);
  try {
    conversion.file.write(path, templates);
  } catch (const FlashError& error) {
    logValue("ff.write returned the following error:", error.what());
    // Caught just for the log entry. Thrown on, it gets its message box from showingFailure.
    throw;
  }
  // Told only once the file is written, so a failed write is not followed by a list of losses.
  if (const std::string losses = conversion.describeLosses(); !losses.empty()) {
    errorBox(losses.c_str(), kErrorCaption);
  }
  return path;
}

}  // namespace

std::optional<std::string> writeAFlashFile(const std::string& documentPath,
                                           const ExportOptions& options,
                                           ResourceSource& templates) {
  writeLog("**** BEGIN LOG ENTRY ****", LogEnd::kParagraph);
  logValue("Photoshop File Name:", documentPath);
  logValue("psdName:", documentPath);
  std::optional<std::string> path;
  // The assignment is not reached if exportDocument throws, which leaves the path empty.
  showingFailure([&] { path = exportDocument(documentPath, options, templates); });
  return path;
}

}  // namespace kestrow
