#pragma once
#include <string_view>

#include <termios.h>

namespace host {

// Thrown out of the host's calls once a terminating signal (SIGINT,
// SIGTERM, SIGHUP) arrived or the terminal hung up, so the run unwinds and
// cleans up like any other end.
struct SignalReceived {
  int Signal;
};

// Restores the terminal on every way out. Once armed, a terminating signal
// restores it at once (the process may be anywhere) and is reported through
// PendingSignal and WakeFd; a second one ends the process. A crash (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT) restores it and dies of the signal.
// SIGWINCH is noted for TakeResize.
void ArmTerminalGuard(int fd, const termios& saved, std::string_view leaveSequence);
// The bytes that undo what the host turned on, when that changes.
void SetLeaveSequence(std::string_view leaveSequence);
// Writes the leave sequence and puts the saved tty modes back, once; safe
// inside a signal handler. The crash and resize signals get their previous
// actions back; the terminating ones stay watched until the guard is
// disarmed.
void RestoreTerminal();
bool TerminalRestored();
// Restores the terminal if need be and stops watching the signals.
void DisarmTerminalGuard();

int PendingSignal();  // 0 when none arrived
int WakeFd();         // readable after a signal: poll it beside the terminal
void DrainWake();
bool TakeResize();

}  // namespace host
