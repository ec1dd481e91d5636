#include "tests/support/nobody.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>

std::string asNobody(const std::function<std::string()>& action) {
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
    const bool nobody = setgroups(0, nullptr) == 0 && setgid(kNoGroup) == 0 && setuid(kNobody) == 0;
    const std::string answer = nobody ? action() : "not run as nobody";
    for (size_t written = 0; written < answer.size();) {
      const ssize_t count = write(ends[1], answer.data() + written, answer.size() - written);
      if (count <= 0) break;
      written += static_cast<size_t>(count);
    }
    _exit(0);
  }
  close(ends[1]);
  std::string answer;
  std::array<char, 4096> block;
  for (ssize_t count; (count = read(ends[0], block.data(), block.size())) > 0;) {
    answer.append(block.data(), static_cast<size_t>(count));
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? answer : "ended abnormally";
}

std::string nobodysFolder(const ScratchFolder& scratch) {
  const std::string folder = scratch.path("nobody's");
  if (!std::filesystem::create_directory(folder) || chown(folder.c_str(), kNobody, kNoGroup) != 0) {
    throw std::runtime_error("cannot make " + folder);
  }
  return folder;
}
