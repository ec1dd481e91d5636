// A running engine for a test, and the case files in which most Lisp behaviour is tested.
//
// A case begins in the first column and goes on over indented lines:
//
//   ; a comment
//   (define v (vector 1 2))                          must not fail
//   (vector-ref v 1)        => 2                     its values as WRITE prints them
//   (values)                =>
//   (vector-ref v 2)        !! index out of range - 2    the first line of its error report
//   (display "a\nb")        >> a\nb                  its console output; \n is a newline
//   slow (count-to 1000000) => 1000000               left out when every allocation collects
//
// In what is expected, <*> stands for any text. The cases of a file run in order in one workspace,
// where *SCRATCH* names an empty folder, ending in a slash.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/scratch_folder.h"

enum class Collection { kWhenNeeded, kAtEveryAllocation };

// A fresh workspace with the library loaded, no error handler, and a console that is captured.
class LispSession {
 public:
  struct Outcome {
    bool failed;
    std::string values;  // written, with a blank between them
    std::string output;
  };

  // `prepare` defines any further primitives, before the collection mode is switched on.
  explicit LispSession(Collection collection = Collection::kWhenNeeded,
                       const std::function<void()>& prepare = {});
  ~LispSession();

  Outcome run(std::string_view text);
  // The values, or "!! " and the first line of the error report.
  std::string eval(std::string_view text);

  // Fails the running test for each case that does not hold.
  void runCases(const std::string& path);

  // What the console will read.
  void type(std::string_view text);
  // What it has been given since the last evaluation or the last call.
  std::string takeOutput();

  const ScratchFolder& scratch() const { return scratch_; }

 private:
  Collection collection_;
  ScratchFolder scratch_;
};

// Makes two tests of each .lsp file in the folder: SUITE.name, and SUITE.name/collecting, which
// collects at every allocation. `run` replaces the plain `LispSession(collection).runCases(path)`.
// The result lets a file-level constant do the registering.
using CaseFileRunner = std::function<void(const std::string& path, Collection collection)>;
bool registerCaseFiles(const std::string& suite, const std::string& folder,
                       const CaseFileRunner& run = {});
