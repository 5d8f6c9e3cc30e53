// Runs a check that may hang or eat memory when the code under test is
// wrong (reading a FIFO, a device) in a child process of its own, bounded
// in time and memory, so that a fault fails the test and never holds up the
// suite.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace testsupport {

// The check's result, or false with why (hung, ran out of memory, died)
// when the child did not give one within seconds and 2 GB of address space.
inline bool InBoundedChild(const std::function<bool()>& check, std::string* why, unsigned seconds = 5) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    *why = "fork failed";
    return false;
  }
  if (pid == 0) {
    alarm(seconds);
    const rlim_t bound = rlim_t(2) << 30;
    struct rlimit limit {bound, bound};
    setrlimit(RLIMIT_AS, &limit);
    bool ok = false;
    try {
      ok = check();
    } catch (...) {
      _exit(3);
    }
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
      case 0: return true;
      case 1: *why = "the check failed"; return false;
      case 3: *why = "the check threw (out of memory?)"; return false;
      default: *why = "the child exited with " + std::to_string(WEXITSTATUS(status)); return false;
    }
  }
  if (WIFSIGNALED(status))
    *why = WTERMSIG(status) == SIGALRM ? "it hung (killed after the time bound)"
                                       : "the child died of signal " + std::to_string(WTERMSIG(status));
  return false;
}

}  // namespace testsupport
