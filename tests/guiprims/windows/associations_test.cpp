/*
 * Opens files through associations that the test adds itself, and checks both the status and the
 * file that the command creates. The commands run touch and sh, so other path formats are skipped.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mimetype.h>

#include "tests/guiprims/support/toolkit_session.h"

namespace {

// A fallback is consulted only after the system's own associations.
void associate(const wxString& extension, const wxString& command) {
  wxFileTypeInfo type("application/x-" + extension);
  type.SetOpenCommand(command);
  type.AddExtension(extension);
  wxTheMimeTypesManager->AddFallback(type);
}

TEST(OpenFile, PassesThePathAsOneArgumentAndReportsAFailedLaunch) {
  if (wxFileName::GetFormat() != wxPATH_UNIX) GTEST_SKIP();
  ToolkitSession session;
  associate("lhnew", "touch %s");
  associate("lhlost", "no-such-program %s");
  associate("lhscript", "sh -c 'touch %s'");
  // The rest closes string-append itself, so that an extension can follow the path, as in "bare")
  // "lhnew".
  const auto open = [&](const std::string& rest) {
    return session.eval("(wx-os-open-file (string-append *scratch* " + rest + ")");
  };
  // Split or expanded by a shell, this name would not yield the file awaited below.
  const std::string name = R"("it's \"a\" $(b); c.lhnew")";

  EXPECT_EQ(open(name + ")"), "0");
  EXPECT_EQ(open(R"("bare") "lhnew")"), "0");
  session.eval("(define (appears name) (test-until (lambda () (open-input-file name))))");
  for (const std::string& made : {name, std::string(R"("bare")")}) {
    EXPECT_EQ(session.eval("(port? (appears (string-append *scratch* " + made + ")))"), "#t");
  }
  EXPECT_EQ(open(R"("a.lhlost"))"), "-8");
  EXPECT_EQ(open(R"("a.lhscript"))"), "-8");
  EXPECT_EQ(open(R"("a.lhunknown"))"), "-8");
}

}  // namespace
