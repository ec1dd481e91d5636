#include "easel/export/export_command.h"

#include <iostream>

#include "easel/export/export_session.h"
#include "easel/plugins.h"
#include "flaexport/fla/contents_stream_name.h"
#include "platform/os/compound_file_check.h"
#include "platform/os/dialog_answers.h"
#include "platform/os/dialogs.h"
#include "platform/os/file_identity.h"
#include "platform/os/files.h"
#include "platform/os/stand_in_windows.h"
#include "resources/kestrow/ids.h"

namespace easel {
namespace {

std::vector<os::DialogAction> answersFor(const ExportRequest& request) {
  using enum os::DialogAction::Kind;
  return {{request.open ? kCheck : kUncheck, IDC_OPEN_IN_FLASH},
          {request.skipHidden ? kUncheck : kCheck, IDC_EXPORT_HIDDEN},
          {kClick, os::kOkItem}};
}

}  // namespace

bool runExport(const ExportRequest& request) {
  auto* entry = loadEntry<host::ExportEntry>(installedPlugin("Kestrow.8be"), kExportCommand);
  const os::StandInWindows windows("easel");
  const os::DialogAnswers answers(answersFor(request));
  // The file that the plug-in writes, found as the plug-in finds it.
  const std::string named = request.documentPath + ".fla";
  const std::string output = os::replacedFile(named);
  const auto earlier = os::fileVersion(output);
  const bool inPlace = os::FileReplacement::alwaysWritesInPlace(named);

  Host host;
  const host::Error result = ExportSession(host, entry, request.documentPath).run();
  if (result != host::kNoError && result != host::kUserCancelled) {
    std::cerr << "easel: the plug-in ended with error " << result << '\n';
  }
  // To the plug-in this is one more bad file: a real host would never hand it one that is missing.
  if (!os::pathExists(request.documentPath)) {
    std::cerr << "easel: there is no file " << request.documentPath << '\n';
  }
  // The plug-in tells its failures to the user and not to the host, so the file tells them here.
  // Where the plug-in writes in place, into the earlier file or into one that it makes at the end
  // of links that it writes through, and fails, the file is left part-written, new or not, and
  // holds no whole stream of contents.
  const auto current = os::fileVersion(output);
  if (!current || current == earlier) return false;
  switch (os::checkStream(output, kestrow::kContentsStreamName)) {
    case os::StreamCheck::kWhole: return true;
    case os::StreamCheck::kNotWhole: break;
    // Then all that is known is that the plug-in gives a file the name only once it is whole: a
    // draft that took the earlier one's place, or that is new. One written in place may be cut.
    case os::StreamCheck::kUnread:
      if (!inPlace && (!earlier || current->identity != earlier->identity)) return true;
      std::cerr << "easel: " << named
                << " was written in place, and may not be read back to tell whether it is whole\n";
      break;
    // Written into, neither new nor replaced, and what its reader was given cannot be read again.
    case os::StreamCheck::kNotPlain:
      std::cerr << "easel: " << output << " is not a plain file, and is not read back\n";
      break;
  }
  return false;
}

}  // namespace easel
