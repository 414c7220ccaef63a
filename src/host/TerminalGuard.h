#pragma once
#include <string_view>

#include <termios.h>

namespace host {

// Thrown out of the host's calls once a terminating signal arrived or the
// terminal hung up, so the run unwinds and cleans up like any other end.
struct SignalReceived {
  int Signal;
};

// Restores the terminal on every way out. Once armed, a signal whose default
// action ends the process restores it at once (the process may be anywhere):
// one that may come from outside is reported through PendingSignal and
// WakeFd, and a second one ends the process; a fault (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGSYS) dies of the signal. SIGTSTP restores the
// terminal and stops; SIGCONT is noted for TakeContinued and SIGWINCH for
// TakeResize.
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
// After a stop: puts the tty modes and the screen modes back and watches
// the signals of a taken terminal again. False when the run is ending.
bool ReclaimTerminal(const termios& raw, std::string_view enterSequence);
// Ctrl-Z: gives the terminal back and stops, as SIGTSTP does; returns once
// continued. Does nothing where the shell had stopping ignored.
void Suspend();

int PendingSignal();  // 0 when none arrived
int WakeFd();         // readable after a signal: poll it beside the terminal
void DrainWake();
bool TakeResize();
bool TakeContinued();

}  // namespace host
