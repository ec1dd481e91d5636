#include "flaexport/plugin/selectors.h"

#include <algorithm>

#include "flaexport/debug_log.h"
#include "flaexport/plugin/messages.h"
#include "flaexport/plugin/options_dialog.h"
#include "flaexport/plugin/outbound.h"
#include "flaexport/plugin/resource_loader.h"
#include "flaexport/plugin/script_params.h"
#include "platform/os/launch.h"
#include "resources/kestrow/ids.h"

namespace kestrow {
namespace {

// We ask the host for no pixels, so it need set little memory aside for them.
constexpr int32_t kMaxData = 512 * 1024;

// The host counts the path's characters, and may end them with a NUL before that count too.
std::string documentPath(const host::ExportRecord& record) {
  const std::string_view counted = record.filename.text();
  return std::string(counted.substr(0, counted.find('\0')));
}

void askToSaveFirst(const host::ExportRecord& record) {
  ResourceLoader loader(record.handleProcs);
  const std::string text(loader.getString(IDS_SAVE_FIRST_TEXT));
  errorBox(text.c_str(), std::string(loader.getString(IDS_SAVE_FIRST_CAPTION)).c_str());
}

void exportIfConfirmed(const host::ExportRecord& record) {
  ResourceLoader loader(record.handleProcs);
  ExportOptions options;
  options.readPrefs();
  if (!showOptionsDialog(options, loader)) return;
  loader.releaseAll();

  const std::optional<std::string> path = writeAFlashFile(documentPath(record), options, loader);
  logValue("flash name (intact): ", path.value_or(""));
  writeLog("**** END LOG ENTRY ****", LogEnd::kParagraph);
  if (path && options.openInFlash) os::openWithShell(*path);
}

// The whole export happens here, from the saved file.
void start(PluginGlobals& globals) {
  host::ExportRecord& record = *globals.exportRecord;
  if (record.imageMode == host::ImageMode::kBitmap) {
    *globals.result = host::kExportBadMode;
    return;
  }
  if (record.dirty) {
    // The area stays as it is, so the host goes on to Continue, which cancels.
    showingFailure([&] { askToSaveFirst(record); });
    return;
  }
  globals.displayDialog = readScriptParams(globals);
  showingFailure([&] { exportIfConfirmed(record); });
  record.theRect = {};
}

void dispatch(host::ExportSelector selector, PluginGlobals& globals) {
  host::ExportRecord& record = *globals.exportRecord;
  switch (selector) {
    case host::ExportSelector::kPrepare: record.maxData = std::min(record.maxData, kMaxData); break;
    case host::ExportSelector::kStart: start(globals); break;
    case host::ExportSelector::kContinue:
      record.theRect = {};
      *globals.result = host::kUserCancelled;
      break;
    case host::ExportSelector::kFinish: writeScriptParams(globals); break;
    default: *globals.result = host::kExportBadSelector;
  }
}

}  // namespace

void runSelector(host::ExportSelector selector, host::ExportRecord& record, intptr_t& data,
                 host::Error& result) {
  PluginGlobals* globals = allocatePluginGlobals(record.handleProcs, data);
  if (!globals) {
    result = host::kOutOfMemory;
    return;
  }
  globals->result = &result;
  globals->exportRecord = &record;
  result = host::kNoError;
  dispatch(selector, *globals);
  unlockPluginGlobals(record.handleProcs, data);
}

}  // namespace kestrow
