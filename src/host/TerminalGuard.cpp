#include "host/TerminalGuard.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include "pc/DosPrivateFolder.h"

namespace host {
namespace {

// Every signal whose default action ends the process: those that can come
// from outside unwind the run; the faults of the process itself end it at
// once.
constexpr int TerminatingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE,   SIGALRM,
                                      SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF};
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS};
// Watched only while the terminal is the program's.
constexpr int ScreenSignals[] = {SIGWINCH, SIGTSTP};

// Everything a signal handler touches is plain data set up beforehand.
struct Guard {
  int Fd = -1;
  termios Saved{};
  char Leave[256] = {};
  size_t LeaveLength = 0;
  int WakePipe[2] = {-1, -1};
  std::atomic<bool> Armed{false};
  std::atomic<bool> Restored{false};
  std::atomic<int> Pending{0};
  std::atomic<bool> Resized{false};
  std::atomic<bool> Continued{false};
  bool StopAllowed = true;  // false where the shell had stopping ignored
  struct sigaction Previous[NSIG] = {};
};
Guard guard;

void Wake() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t ignored = write(guard.WakePipe[1], &byte, 1);
}

void PutBack(const int* signals, size_t count) {
  for (size_t i = 0; i < count; ++i) sigaction(signals[i], &guard.Previous[signals[i]], nullptr);
}

// The terminal is put right at once, wherever the process is; the run then
// unwinds at its next call to the host and cleans up on its way. A second
// signal means it did not: end now, with the clean-up that is safe here.
void OnTerminatingSignal(int signal) {
  const int savedErrno = errno;
  if (guard.Pending.exchange(signal) != 0) {
    pc::RemoveDosPrivateFolders();
    _exit(128 + signal);
  }
  RestoreTerminal();
  Wake();
  errno = savedErrno;
}

void OnCrash(int signal) {
  RestoreTerminal();  // also brings back the crash signals' previous actions
  pc::RemoveDosPrivateFolders();
  raise(signal);
}

void OnResize(int) {
  const int savedErrno = errno;
  guard.Resized = true;
  Wake();
  errno = savedErrno;
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, &guard.Previous[signal]);
}

// Stops as any full-screen program does: the terminal is given back first,
// so the shell's prompt lands on the person's own screen, then the default
// action stops the process. The run takes the terminal back once continued.
void OnStop(int) {
  const int savedErrno = errno;
  RestoreTerminal();
  sigaction(SIGTSTP, &guard.Previous[SIGTSTP], nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  raise(SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);  // stops here until SIGCONT
  // Also where the stop was never made: the kernel drops it for a process
  // group that no shell watches.
  guard.Continued = true;
  Wake();
  errno = savedErrno;
}

// Continued after any stop, also one that could not be caught (SIGSTOP).
void OnContinue(int) {
  const int savedErrno = errno;
  guard.Continued = true;
  Wake();
  errno = savedErrno;
}

void InstallScreenSignals() {
  Install(SIGWINCH, OnResize, SA_RESTART);
  if (guard.StopAllowed) Install(SIGTSTP, OnStop, SA_RESTART);
}

void BlockSignals(bool block, sigset_t& old) {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(block ? SIG_BLOCK : SIG_SETMASK, block ? &all : &old, block ? &old : nullptr);
}

}  // namespace

void ArmTerminalGuard(int fd, const termios& saved, std::string_view leaveSequence) {
  if (guard.WakePipe[0] < 0 && pipe(guard.WakePipe) == 0) {
    for (int end : guard.WakePipe) {
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
      fcntl(end, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction stop {};
  sigaction(SIGTSTP, nullptr, &stop);
  guard.StopAllowed = stop.sa_handler != SIG_IGN;
  guard.Fd = fd;
  guard.Saved = saved;
  SetLeaveSequence(leaveSequence);
  guard.Pending = 0;
  guard.Resized = false;
  guard.Restored = false;
  guard.Armed = true;
  for (int s : TerminatingSignals) Install(s, OnTerminatingSignal, SA_RESTART);
  for (int s : CrashSignals) Install(s, OnCrash, SA_RESTART | SA_NODEFER);
  InstallScreenSignals();
  Install(SIGCONT, OnContinue, SA_RESTART);
}

bool ReclaimTerminal(const termios& raw, std::string_view enterSequence) {
  if (!guard.Armed || guard.Pending != 0) return false;
  if (tcsetattr(guard.Fd, TCSANOW, &raw) != 0) return false;
  for (int s : CrashSignals) Install(s, OnCrash, SA_RESTART | SA_NODEFER);
  InstallScreenSignals();
  guard.Restored = false;
  for (size_t written = 0; written < enterSequence.size();) {
    const ssize_t n =
        write(guard.Fd, enterSequence.data() + written, enterSequence.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  return true;
}

void Suspend() {
  if (!guard.StopAllowed || !guard.Armed) return;
  RestoreTerminal();
  raise(SIGTSTP);
  guard.Continued = true;  // see OnStop
}

void SetLeaveSequence(std::string_view leaveSequence) {
  sigset_t old;
  BlockSignals(true, old);
  guard.LeaveLength = std::min(leaveSequence.size(), sizeof guard.Leave);
  std::memcpy(guard.Leave, leaveSequence.data(), guard.LeaveLength);
  BlockSignals(false, old);
}

void RestoreTerminal() {
  if (!guard.Armed || guard.Restored.exchange(true)) return;
  for (size_t written = 0; written < guard.LeaveLength;) {
    const ssize_t n = write(guard.Fd, guard.Leave + written, guard.LeaveLength - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the terminal is gone: nothing more to do for it
    written += static_cast<size_t>(n);
  }
  tcsetattr(guard.Fd, TCSANOW, &guard.Saved);
  PutBack(CrashSignals, std::size(CrashSignals));
  PutBack(ScreenSignals, std::size(ScreenSignals));
}

void DisarmTerminalGuard() {
  RestoreTerminal();
  if (guard.Armed.exchange(false)) {
    PutBack(TerminatingSignals, std::size(TerminatingSignals));
    sigaction(SIGCONT, &guard.Previous[SIGCONT], nullptr);
  }
}

bool TerminalRestored() { return guard.Restored; }
int PendingSignal() { return guard.Pending; }
int WakeFd() { return guard.WakePipe[0]; }

void DrainWake() {
  char bytes[64];
  while (read(guard.WakePipe[0], bytes, sizeof bytes) > 0) {}
}

bool TakeResize() { return guard.Resized.exchange(false); }
bool TakeContinued() { return guard.Continued.exchange(false); }

}  // namespace host
