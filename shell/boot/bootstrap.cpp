// The build's first Lisp: it loads the library from source on the bare engine, compiles texts with
// the library's own `compile-file`, and writes them out as C++.
//
//   lisp_bootstrap OUTPUT.cpp LIBRARY_SOURCE... -- SOURCE...

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "lisp/embed/engine.h"
#include "lisp/embed/entries.h"
#include "lisp/memory/makers.h"
#include "lisp/ports/stock_hooks.h"
#include "platform/os/files.h"

namespace {

void require(bool holds, const std::string& failure) {
  if (!holds) throw std::runtime_error(failure);
}

std::string compiled(const std::filesystem::path& source) {
  lhRef result = kNil;
  lhInvokeNamedProcedure({&result, 1}, "COMPILE-FILE", {toLisp(source.string())});
  require(result, "cannot compile " + source.string());
  // The compiled text is read back from beside the source, under the same stem: stub.lisp gives
  // stub.fsl.
  return os::readFile(std::filesystem::path(source).replace_extension(".fsl").string()).value();
}

// One line of C++ for each line of the text.
std::string asStringLiteral(std::string_view text) {
  std::string literal = "\n    \"";
  for (const char character : text) {
    // Escaping the question mark keeps two in a row from starting a trigraph in compilers that
    // still replace them.
    if (character == '\\' || character == '"' || character == '?') literal += '\\';
    // A newline is written as an escape, then the literal is closed and a new one opened on the
    // next line. The compiler joins neighbouring literals, so the text is unchanged.
    literal += character == '\n' ? "\\n\"\n    \"" : std::string(1, character);
  }
  return literal + '"';
}

void bootstrap(const std::vector<std::string>& arguments) {
  const auto divider = std::find(arguments.begin(), arguments.end(), "--");
  // The first argument is the output, so the divider cannot come first. Without this check the
  // range of library sources could start past its end.
  require(divider != arguments.end() && divider != arguments.begin(), "the arguments are amiss");
  require(lhStartEngine(lhStandardStreamHooks("")), "cannot start the engine");
  // The library goes in first, in the order given, because `compile-file` comes from it.
  for (const std::string& source : std::span(arguments.begin() + 1, divider)) {
    require(lhLoadNamedFile(source) == 0, "cannot load " + source);
  }

  std::string output = "#include \"shell/boot/embedded_texts.h\"\n";
  for (const std::filesystem::path source : std::span(divider + 1, arguments.end())) {
    // The file's stem becomes the constant's name, so it must be one that embedded_texts.h
    // declares: qx_debug.lisp defines shell::texts::qx_debug.
    output += "\nconstinit const std::string_view shell::texts::" + source.stem().string() + " =" +
              asStringLiteral(compiled(source)) + ";\n";
  }
  // Written only after every source has compiled, so an earlier failure leaves the output file as
  // it was.
  require(os::writeFile(arguments.front(), output), "cannot write " + arguments.front());
}

}  // namespace

int main(int argc, char** argv) try {
  bootstrap({argv + 1, argv + argc});
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "\nlisp_bootstrap: %s\n", error.what());
  return EXIT_FAILURE;
}
