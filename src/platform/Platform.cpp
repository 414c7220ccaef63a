#include "platform/Platform.h"

#include <algorithm>
#include <vector>

#include "pc/Machine.h"

namespace {

// TRANSITIONAL: which Platform serves which machine, for the free functions
// that callers still use.
std::vector<Platform*>& Platforms() {
  static std::vector<Platform*> platforms;
  return platforms;
}

}  // namespace

Platform* PlatformFor(pc::Machine& machine) {
  auto& all = Platforms();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (&(*it)->Machine() == &machine) return *it;
  }
  return nullptr;
}

Platform::Platform(pc::Machine& machine)
    : machine_(machine),
      bios_(machine),
      dos_(machine, bios_),
      console_(machine, bios_),
      mouse_(bios_) {
  Platforms().push_back(this);
}

Platform::~Platform() { std::erase(Platforms(), this); }
