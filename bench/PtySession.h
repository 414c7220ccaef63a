#pragma once
// A program run on a pseudo-terminal of its own, the way a person runs it:
// the bench types keys and counts what the program writes to the terminal,
// and when. It answers the device-attributes query as a plain VT terminal
// does, so a program that asks does not wait for its timeout.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

class PtySession {
 public:
  using Clock = std::chrono::steady_clock;

  // What the program wrote between two quiet moments.
  struct Output {
    std::size_t Bytes = 0;
    Clock::time_point First{}, Last{};
    double Seconds() const { return std::chrono::duration<double>(Last - First).count(); }
  };

  PtySession(const std::vector<std::string>& argv, const std::string& folder, int rows = 25,
             int columns = 80) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      std::vector<char*> words;
      for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
      words.push_back(nullptr);
      setenv("TERM", "xterm-256color", 1);
      setenv("COLORTERM", "truecolor", 1);
      setenv("LANG", "C.UTF-8", 1);
      setenv("LESSHISTFILE", "-", 1);
      unsetenv("LESS");
      if (chdir(folder.c_str()) == 0) execvp(words[0], words.data());
      _exit(127);
    }
  }
  ~PtySession() {
    if (pid_ > 0 && !Exited(std::chrono::milliseconds(1000))) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool Started() const { return pid_ > 0 && master_ >= 0; }
  pid_t Pid() const { return pid_; }

  void Type(std::string_view keys) const {
    while (!keys.empty()) {
      const ssize_t put = write(master_, keys.data(), keys.size());
      if (put <= 0) return;
      keys.remove_prefix(static_cast<std::size_t>(put));
    }
  }

  // Reads until the program has written nothing for `quiet`, or `most` has
  // passed.
  Output ReadUntilQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds most) {
    Output output;
    const Clock::time_point until = Clock::now() + most;
    char buffer[1 << 16];
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      const Clock::time_point now = Clock::now();
      if (now >= until) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
      if (poll(&ready, 1, static_cast<int>(std::min(quiet, left).count())) <= 0) break;
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      const Clock::time_point at = Clock::now();
      if (output.Bytes == 0) output.First = at;
      output.Last = at;
      output.Bytes += static_cast<std::size_t>(got);
      if (std::string_view(buffer, static_cast<std::size_t>(got)).find("\x1b[c") !=
          std::string_view::npos)
        Type("\x1b[?62;22c");
    }
    return output;
  }

  // Processor time the program has used so far, in seconds.
  double ProcessorSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) return -1;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int k = 3; k <= 15 && fields >> field; ++k) {
      if (k == 14) user = std::stoull(field);
      if (k == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Resident memory in bytes, 0 when unknown.
  double ResidentBytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    }
    return 0;
  }

  // Ends the program with a signal, when how it leaves is not what is
  // measured; it still clears up after itself, so that the next run does not
  // find its leftovers.
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (!Exited(std::chrono::milliseconds(5000))) kill(pid_, SIGKILL);
  }

  // True when the program ended within `wait`.
  bool Exited(std::chrono::milliseconds wait) {
    const Clock::time_point until = Clock::now() + wait;
    do {
      ReadUntilQuiet(std::chrono::milliseconds(20), std::chrono::milliseconds(20));
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        return true;
      }
    } while (Clock::now() < until);
    return false;
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
};
