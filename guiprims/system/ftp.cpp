// Talking to FTP servers.

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "guiprims/families.h"
#include "guiprims/system/ftp_connection.h"
#include "guiprims/toolkit/objects.h"
#include "guiprims/toolkit/results.h"
#include "guiprims/toolkit/text.h"
#include "platform/os/files.h"

namespace gui {
namespace {

// A connection, which may be null, and the strings that follow it.
template <size_t Count>
struct Call {
  Call() {
    Args args;
    connection = objectOrNullArg<FtpConnection>(args);
    for (std::string& text : texts) text = args.text();
    args.end();
  }

  FtpConnection* connection;
  std::array<std::string, Count> texts;
};

// (wx-ftp-connect host [user password])
lhRef openConnection() {
  Args args;
  const std::string host = args.text();
  std::optional<FtpConnection::Login> login;
  if (args.more()) {
    login.emplace();
    login->user = args.text();
    login->password = args.text();
  }
  args.end();
  auto connection = std::make_unique<FtpConnection>();
  return connection->open(host, login) ? wrapOwned("wxFTP", std::move(connection)) : kNil;
}

// (wx-ftp-dir-list connection [wildcard]), (wx-ftp-file-list connection [wildcard])
lhRef reversedListing(const char* verb) {
  Args args;
  auto* const connection = objectOrNullArg<FtpConnection>(args);
  const std::string wildcard = args.textOr("");
  args.end();
  if (!connection) return kNil;
  const std::vector<std::string> lines = connection->list(verb, wildcard);
  ListBuilder list;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) list.add(*line);
  return list.list();
}

// (wx-ftp-chdir connection name) and its like
lhRef request(const char* verb) {
  const Call<1> call;
  return oneOrNil(call.connection && call.connection->request(verb, call.texts[0]));
}

// (wx-ftp-rename connection old new)
lhRef renameFile() {
  const Call<2> call;
  return oneOrNil(call.connection && call.connection->rename(call.texts[0], call.texts[1]));
}

// (wx-ftp-file-exists connection name)
lhRef fileExists() {
  const Call<1> call;
  if (!call.connection) return kNil;
  const std::vector<std::string> names = call.connection->list("NLST", call.texts[0]);
  // Some servers put their complaint in the listing.
  return oneOrNil(!names.empty() && !names.front().ends_with("No such file or directory"));
}

// (wx-ftp-file-size connection name)
lhRef fileSize() {
  const Call<1> call;
  return call.connection ? toLisp(call.connection->size(call.texts[0])) : kNil;
}

// (wx-ftp-put-string-to-file connection name text)
lhRef putString() {
  const Call<2> call;
  const auto& [name, text] = call.texts;
  wxMemoryInputStream source(text.data(), text.size());
  return oneOrNil(call.connection && call.connection->upload(name, source) && !text.empty());
}

// (wx-ftp-upload-file connection local remote)
lhRef uploadFile() {
  const Call<2> call;
  const wxString local = toToolkit(call.texts[0]);
  if (!call.connection || !wxFileExists(local)) return oneOrZero(false);
  const wxLogNull quiet;
  wxFileInputStream source(local);
  return oneOrZero(source.IsOk() && call.connection->upload(call.texts[1], source));
}

// (wx-ftp-get-file-as-string connection name)
lhRef getString() {
  const Call<1> call;
  std::string bytes;
  const bool whole = call.connection && call.connection->download(call.texts[0], appendTo(bytes));
  return whole && !bytes.empty() ? toLisp(bytes) : kNil;
}

// An empty file counts as nothing to download. A file that is written in place is opened only once
// there is something to write into it.
bool download(FtpConnection& connection, const std::string& remote, const std::string& local) {
  os::FileReplacement replacement(local);
  os::File draft;
  if (!replacement.writesInPlace() && !(draft = replacement.open())) return false;
  bool written = false;
  const bool whole = connection.download(remote, [&](std::string_view bytes) {
    if (!draft) draft = replacement.open();
    written = draft && writeTo(draft.get())(bytes);
    return written;
  });
  return whole && written && std::fclose(draft.release()) == 0 && replacement.commit();
}

// (wx-ftp-download-file connection remote local)
lhRef downloadFile() {
  const Call<2> call;
  return oneOrZero(call.connection && download(*call.connection, call.texts[0], call.texts[1]));
}

constexpr lhPrimitive kPrimitives[] = {
    {"WX-FTP-CONNECT", openConnection},
    {"WX-FTP-DESTROY", deleteObjectArg<FtpConnection>},
    {"WX-FTP-DIR-LIST", +[] { return reversedListing("LIST"); }},
    {"WX-FTP-FILE-LIST", +[] { return reversedListing("NLST"); }},
    {"WX-FTP-CHDIR", +[] { return request("CWD"); }},
    {"WX-FTP-MKDIR", +[] { return request("MKD"); }},
    {"WX-FTP-RMDIR", +[] { return request("RMD"); }},
    {"WX-FTP-REMOVE-FILE", +[] { return request("DELE"); }},
    {"WX-FTP-RENAME", renameFile},
    {"WX-FTP-FILE-EXISTS", fileExists},
    {"WX-FTP-FILE-SIZE", fileSize},
    {"WX-FTP-PUT-STRING-TO-FILE", putString},
    {"WX-FTP-UPLOAD-FILE", uploadFile},
    {"WX-FTP-GET-FILE-AS-STRING", getString},
    {"WX-FTP-DOWNLOAD-FILE", downloadFile},
};

}  // namespace

constinit const lhPrimitiveTable kFtpPrimitives = kPrimitives;

}  // namespace gui
