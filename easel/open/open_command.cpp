/*
 * Runs one menu command of the plug-in on a document, inside a Host set up for it. The document,
 * the script, the display and the log are checked in that order, so bad input throws before the
 * plug-in is loaded. The script's variables and the log stay in place until the plug-in's entry
 * has returned.
 */
#include "easel/open/open_command.h"

#include <cstdio>
#include <iostream>

#include "easel/open/script_run.h"
#include "easel/plugins.h"
#include "platform/host/automation.h"
#include "platform/os/dialog_answers.h"
#include "platform/os/display.h"
#include "platform/os/files.h"
#include "platform/os/locations.h"
#include "platform/os/stand_in_windows.h"

namespace easel {
namespace {

Document documentAt(const std::string& path) {
  if (path.empty()) return defaultDocument();
  if (std::optional<Document> document = readDocument(path)) return std::move(*document);
  throw std::runtime_error("cannot read " + path + " as a layered document");
}

// Loads the plug-in at `host.pluginPath`, and chooses one of its two commands from the menu.
host::SuiteError chooseCommand(Host& host, bool tools) {
  auto* entry =
      loadEntry<host::AutomationEntry>(host.pluginPath, tools ? kToolsCommand : kMainCommand);
  // The entry gets a pointer to this local message, so what it writes there lasts only for this
  // call.
  host::Message message = host.message();
  return entry(host::kDoIt.caller, host::kDoIt.selector, &message);
}

}  // namespace

bool runOpen(const OpenRequest& request) {
  Host host;
  host.pluginPath = installedPlugin("Loomhall.8li");
  host.hostPath = os::programPath();
  host.application.open(documentAt(request.documentPath));

  std::optional<ScriptRun> script;
  if (!request.scriptPath.empty()) script.emplace(request.scriptPath);

  if (!os::hasDisplay()) {
    throw std::runtime_error(
        "there is no display to show the dialog on; set DISPLAY, or run this under xvfb-run");
  }

  // Opened as the plug-in opens its files, so that no program that a script starts holds it.
  os::File log;
  bool logFailed = false;
  if (!request.eventLogPath.empty()) {
    log = os::openFile(request.eventLogPath, "wb");
    logFailed = !log;
    // A failed write is only noted here, and requireLog throws once the entry has returned.
    // Flushing each line keeps the log complete up to the last event.
    host.logEvent = [&](const std::string& line) {
      const std::string written = line + '\n';
      logFailed |= !log ||
                   std::fwrite(written.data(), 1, written.size(), log.get()) != written.size() ||
                   std::fflush(log.get()) != 0;
    };
  }
  const auto requireLog = [&] {
    if (logFailed) throw std::runtime_error("cannot write " + request.eventLogPath);
  };

  // Catches a log that could not be opened, before any dialog appears. The second check catches
  // writes that failed during the run.
  requireLog();
  const os::StandInWindows windows("easel");
  const os::DialogAnswers alertsToStandardError({});
  const host::SuiteError result = chooseCommand(host, request.tools);
  requireLog();

  if (result != host::kNoError)
    std::cerr << "easel: the plug-in ended with error " << result << '\n';
  // The script's report comes first in the condition, so its console text is printed even if the
  // plug-in failed.
  return (!script || script->report()) && result == host::kNoError;
}

}  // namespace easel
