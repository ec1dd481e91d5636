#include "platform/os/launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace os {

bool openWithShell(const std::string& fileOrAddress) {
  // The opener would take a leading dash for an option.
  const std::string target = fileOrAddress.starts_with('-') ? "./" + fileOrAddress : fileOrAddress;
  // A shell in between leaves the opener running with no child for us to reap. The target is only
  // ever its argument, never part of its command.
  const char* command = "command -v xdg-open >/dev/null && { xdg-open \"$1\" & }";
  const char* arguments[] = {"sh", "-c", command, "sh", target.c_str(), nullptr};
  pid_t shell = 0;
  int status = 0;
  return posix_spawn(&shell, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ) ==
             0 &&
         waitpid(shell, &status, 0) == shell && status == 0;
}

}  // namespace os
