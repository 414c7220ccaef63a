#pragma once
#include <pthread.h>

#include <csignal>
#include <utility>

// A thread of the DOS layer's own starts with every signal blocked, so that
// a signal for the process is always handled by the main thread, as the
// program expects.
namespace pc {

template <class Thread, class... Args>
Thread StartSignalFree(Args&&... args) {
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  struct Restore {
    const sigset_t& Previous;
    ~Restore() { pthread_sigmask(SIG_SETMASK, &Previous, nullptr); }
  } restore{previous};
  return Thread(std::forward<Args>(args)...);
}

}  // namespace pc
