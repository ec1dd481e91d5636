#include "shell/lisp_host.h"

#include <new>
#include <utility>

#include "guiprims/registration.h"
#include "guiprims/system/kept_archive.h"
#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/machine/execute.h"
#include "lisp/memory/heap.h"
#include "lisp/ports/stock_hooks.h"
#include "psbridge/bindings/primitives.h"
#include "shell/boot/library.h"
#include "shell/console.h"
#include "shell/editor_primitives.h"
#include "shell/installation.h"
#include "shell/md5.h"

namespace shell {
namespace {

// The hooks have no room for a context.
std::string libraryFolder;
Console console;

// The load path is the one folder, whatever characters its name has.
const char* hostNextPathEntry(const char** cursor) {
  if (*cursor != libraryFolder.c_str()) return lhStockNextPathEntry(cursor);
  return std::exchange(*cursor, "");
}

// The slots left empty say that there is no console input, no break key and no way to exit.
constexpr lhHostHooks kHostCallbacks = {
    .searchPathText = [] { return libraryFolder.c_str(); },
    .nextPathEntry = hostNextPathEntry,
    .pathSeparator = lhStockPathSeparator,
    .reportFatal = lhStockReportFatal,
    .fileModifiedTime = lhStockFileModifiedTime,
    .writeConsoleChar = [](int character) { console.put(static_cast<char>(character)); },
    .consoleAtLineStart = [] { return console.atLineStart(); },
    .discardConsoleInput = [] { console.resetColumn(); },
    .flushConsoleOutput = [] { console.flush(); },
};

// An error is reported on the console, and the host goes on.
void run(std::string_view text) { lhEvalText({}, text); }

}  // namespace

void registerAllPrimitives() {
  registerPhotoshopPrimitives();
  registerEditorPrimitives();
  gui::registerWxPrimitives();
  registerMd5Primitive();
  gui::registerOsPrimitives();
  gui::registerBdPrimitives();
  gui::registerJpegDataPrimitive();
}

LispHost::LispHost(std::string libraryPath, Command command, bool isChecked)
    : command_(command), isChecked_(isChecked) {
  libraryFolder = std::move(libraryPath);
  console = {};
}

LispHost::~LispHost() {
  lhWrapUp();
  lhReleaseMemory();
  psFreeHeldObjects();
}

void LispHost::init() {
  if (!lhStartEngine(&kHostCallbacks, {libraryFolder}) ||
      !lhWithErrorTarget(registerAllPrimitives)) {
    throw std::bad_alloc();  // nothing else can stop a fresh workspace
  }
  loadLibraryTexts();
  loadDebugText();
  run("(define *run-core-proj* #t)");
  if (!isChecked_) run("(define *core-unchecked* #t)");
  loadPrepareText();
}

void LispHost::setOutputSink(OutputSink* sink) { console.setSink(sink); }

void LispHost::start() {
  loadProjectLoaderText();
  const gui::KeptArchive archive(kArchiveName);
  run(command_ == Command::kTools ? "(load-proj 1 'do-zqtools-start)"
                                  : "(load-proj 0 'do-tessaly-start)");
}

void LispHost::close() {
  run(command_ == Command::kTools ? "(close-tessaly-tools)" : "(close-tessaly)");
}

}  // namespace shell
