#pragma once

#include <wx/filesys.h>

namespace gui {

// While one exists, the ZIP archive of that file name is opened once for all the members that are
// read from it, instead of being searched from its start for each. It must not change meanwhile.
// One on a server is fetched once, and its temporary file stays for as long. The toolkit's archive
// handler lets it go once a member that it lacks is asked for: each member after that opens it, or
// fetches it, anew.
class KeptArchive {
 public:
  explicit KeptArchive(const wxString& fileName);
  ~KeptArchive();
  KeptArchive(const KeptArchive&) = delete;
  KeptArchive& operator=(const KeptArchive&) = delete;

  // Null unless the location is a member of a kept archive.
  static wxFileSystem* fileSystemFor(const wxString& location);

 private:
  const wxString memberMarker_;
  wxFileSystem fileSystem_;  // which remembers the archives that it has opened
  KeptArchive* const outer_;
};

}  // namespace gui
