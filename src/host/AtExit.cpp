/*
 * Keeps clean-up functions in a stack that RunAtExit empties from the top, so a second call runs
 * none of them again.
 */
#include "host/AtExit.h"

#include <vector>

namespace host {
namespace {

std::vector<std::function<void()>>& Registered() {
  static std::vector<std::function<void()>> cleanups;
  return cleanups;
}

}  // namespace

void AtExit(std::function<void()> cleanup) { Registered().push_back(std::move(cleanup)); }

void RunAtExit() {
  auto& cleanups = Registered();
  while (!cleanups.empty()) {
    // Taken off the stack before it runs, so a clean-up may register another, which then runs
    // next.
    const std::function<void()> cleanup = std::move(cleanups.back());
    cleanups.pop_back();
    cleanup();
  }
}

}  // namespace host
