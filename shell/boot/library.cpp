/*
 * Passes the built-in texts to the engine's loader one at a time and turns its zero result into
 * true.
 */
#include "shell/boot/library.h"

#include <algorithm>

#include "lisp/embed/entries.h"
#include "shell/boot/embedded_texts.h"

namespace shell {
namespace {

bool load(std::string_view text) { return lhLoadFaslChunks({&text, 1}) == 0; }

bool loadBootStub() { return load(texts::stub); }

bool loadBootTexts() {
  using namespace texts;
  const std::string_view inOrder[] = {qquote, macros, math, clisp, fasl, crec, pp, init};
  // Stops at the first text that cannot be read, so those after it are not run.
  return std::all_of(std::begin(inOrder), std::end(inOrder), load);
}

}  // namespace

// The stub goes first, and the rest are skipped if it cannot be read.
bool loadLibraryTexts() { return loadBootStub() && loadBootTexts(); }

bool loadDebugText() { return load(texts::qx_debug); }
bool loadPrepareText() { return load(texts::qx_vtw_prepare); }
bool loadProjectLoaderText() { return load(texts::qx_vantlow_project); }

}  // namespace shell
