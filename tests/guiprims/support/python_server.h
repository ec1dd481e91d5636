// A test's own server, a program of the system's Python, for as long as this lives.
#pragma once

#include <wx/socket.h>

#include <memory>
#include <string>

// The script is told a port of 127.0.0.1, where it connects to send a line of what the test is to
// know of it, such as its own ports, and it serves until that connection closes. A test program
// for Windows starts it too, under Wine: there a path without a drive is on the drive of the
// current folder, which is the host's own file system where the tests run in their build folder.
// The toolkit must have started.
class PythonServer {
 public:
  explicit PythonServer(const std::string& script);

  // Why it cannot be started, if it cannot.
  const std::string& missing() const { return missing_; }
  // What it sent, without the line break; empty if it did not start.
  const std::string& line() const { return line_; }

 private:
  std::unique_ptr<wxSocketBase> told_;
  std::string line_;
  std::string missing_;
};
