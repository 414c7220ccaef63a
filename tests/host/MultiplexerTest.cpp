#include "host/Multiplexer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Multiplexer;

TEST(Multiplexer, IsToldByTheVariablesOfItsPane) {
  const struct {
    const char *Tmux, *Term;
    Multiplexer Inside;
  } cases[] = {
      {"/tmp/tmux-0/default,1,0", "screen-256color", Multiplexer::Tmux},
      {nullptr, "tmux-256color", Multiplexer::Tmux},
      {nullptr, "screen.xterm-256color", Multiplexer::Screen},
      {"", "screen", Multiplexer::Screen},
      {nullptr, "xterm-256color", Multiplexer::None},
      {nullptr, nullptr, Multiplexer::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(host::InsideMultiplexer(c.Tmux, c.Term), c.Inside) << (c.Term ? c.Term : "no TERM");
}

// What GNU screen hands on of what it reads: the content of each DCS
// string, which ends at the first ESC \, and nothing of the rest.
std::string AsScreenHandsItOn(const std::string& wrapped, std::size_t& longest) {
  std::string out;
  longest = 0;
  for (std::size_t at = 0; (at = wrapped.find("\x1bP", at)) != std::string::npos;) {
    const std::size_t end = wrapped.find("\x1b\\", at + 2);
    if (end == std::string::npos) return out + "<cut>";
    out += wrapped.substr(at + 2, end - at - 2);
    longest = std::max(longest, end - at - 2);
    at = end + 2;
  }
  return out;
}

TEST(Multiplexer, ScreenGetsAnImageInStringsItHandsOnWhole) {
  // A kitty command and a sixel image, each with its own terminator, one
  // falling across the end of the longest string screen keeps.
  std::string image = "\x1b_Ga=T,f=100;" + std::string(752, 'A') + "\x1b\\";
  image += "\x1bPq#0;2;0;0;0" + std::string(2000, '~') + "\x1b\\";
  std::string wrapped;
  host::AppendPassedThrough(Multiplexer::Screen, image, wrapped);
  std::size_t longest = 0;
  EXPECT_EQ(AsScreenHandsItOn(wrapped, longest), image);
  EXPECT_LE(longest, 767u);

  std::string tmux;
  host::AppendPassedThrough(Multiplexer::Tmux, "\x1b_Gq=2\x1b\\", tmux);
  EXPECT_EQ(tmux, "\x1bPtmux;\x1b\x1b_Gq=2\x1b\x1b\\\x1b\\");
}

}  // namespace
