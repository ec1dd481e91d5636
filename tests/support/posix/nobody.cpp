/*
 * Forks a child that gives up root's rights, runs the action and sends its answer back through a
 * pipe, while the parent keeps its own rights. The two ways to run an action differ only in
 * whether one capability outlasts the change of user. The parent reads until the pipe closes, and
 * then how the child ended decides whether that answer is returned.
 */
#include "tests/support/nobody.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr int kNoCapability = -1;

// Whether this process is now nobody, with that capability in force alone, if any. The C library
// has no call that sets a capability, so the system is asked directly.
bool becomeNobody(int capability) {
  // The groups go first, since changing them takes rights that setuid gives away.
  if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0) return false;
  if (capability == kNoCapability) return setuid(kNobody) == 0;
  // Without it, the capabilities go with root's user.
  if (prctl(PR_SET_KEEPCAPS, 1, 0, 0, 0) != 0 || setuid(kNobody) != 0) return false;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
  // A capability can be in force only if it is permitted too, so both sets get it. The bits left
  // at zero drop the others.
  sets[CAP_TO_INDEX(capability)].effective = CAP_TO_MASK(capability);
  sets[CAP_TO_INDEX(capability)].permitted = CAP_TO_MASK(capability);
  return syscall(SYS_capset, &header, sets.data()) == 0;
}

std::string runAsNobody(int capability, const std::function<std::string()>& action) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return "not forked";
  }
  if (child == 0) {
    close(ends[0]);
    const std::string answer = becomeNobody(capability) ? action() : "not run as nobody";
    for (size_t written = 0; written < answer.size();) {
      const ssize_t count = write(ends[1], answer.data() + written, answer.size() - written);
      if (count <= 0) break;
      written += static_cast<size_t>(count);
    }
    // Skips the exit handlers and stream buffers that the child inherited from the test run.
    _exit(0);
  }
  // While the parent held this end open too, its reads would never come to an end.
  close(ends[1]);
  std::string answer;
  std::array<char, 4096> block;
  for (ssize_t count; (count = read(ends[0], block.data(), block.size())) > 0;) {
    answer.append(block.data(), static_cast<size_t>(count));
  }
  close(ends[0]);
  int status = 0;
  // The wait comes after the reading, as a child whose answer is larger than the pipe holds would
  // block in write.
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? answer : "ended abnormally";
}

}  // namespace

std::string asNobody(const std::function<std::string()>& action) {
  return runAsNobody(kNoCapability, action);
}

std::string asNobodyWith(int capability, const std::function<std::string()>& action) {
  return runAsNobody(capability, action);
}

std::string nobodysFolder(const ScratchFolder& scratch) {
  const std::string folder = scratch.path("nobody's");
  if (!std::filesystem::create_directory(folder) || chown(folder.c_str(), kNobody, kNoGroup) != 0) {
    throw std::runtime_error("cannot make " + folder);
  }
  return folder;
}
