#pragma once
#include <string_view>
#include <vector>

#include "pc/Host.h"

namespace print {

// The host of a virtual PC that only interprets files: nothing to show,
// no one at the keyboard, and no terminal to touch.
class NoScreen final : public pc::Host {
 public:
  void Present(const pc::Display&) override {}
  void PollInput(std::vector<pc::InputEvent>&, size_t) override {}
  void WaitInput(uint64_t, std::vector<pc::InputEvent>&, size_t) override {}
  bool ReportsReleases() const override { return true; }
  void WriteStandardOutput(std::string_view) override {}
};

}  // namespace print
