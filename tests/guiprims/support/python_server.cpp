#include "tests/guiprims/support/python_server.h"

#include "platform/os/files.h"
#include "platform/os/launch.h"

namespace {

// Seconds that the server may take to start and to say what it is to say.
constexpr long kStarting = 30;

}  // namespace

PythonServer::PythonServer(const std::string& script) {
  // The FTP library is installed for the system's own Python.
  const std::string python = "/usr/bin/python3";
  if (!os::pathExists(python)) {
    missing_ = "no " + python + " to run " + script;
    return;
  }
  wxIPV4address here;
  here.Hostname("127.0.0.1");
  here.Service(0);
  wxSocketServer listener(here, wxSOCKET_BLOCK);
  if (!listener.IsOk() || !listener.GetLocal(here)) return;
  // Whether it started shows in whether it connects: Wine starts a program of the host's system
  // without a handle to it, which counts as a failure.
  os::startProgram(python + " -X utf8 \"" + script + "\" " + std::to_string(here.Service()));
  if (!listener.WaitForAccept(kStarting)) return;
  told_.reset(listener.Accept(false));
  if (!told_) return;
  told_->SetFlags(wxSOCKET_BLOCK);
  told_->SetTimeout(kStarting);
  for (char byte = 0; told_->Read(&byte, 1).LastReadCount() == 1 && byte != '\n';) line_ += byte;
}
