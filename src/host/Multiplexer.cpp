#include "host/Multiplexer.h"

#include <algorithm>

namespace host {
namespace {

// GNU screen drops a string of 768 bytes or more.
constexpr std::size_t ScreenStringBytes = 767;
constexpr std::string_view StringTerminator = "\x1b\\";

void AppendForTmux(std::string_view sequence, std::string& out) {
  out += "\x1bPtmux;";
  for (const char c : sequence) {
    if (c == '\x1b') out += '\x1b';
    out += c;
  }
  out += StringTerminator;
}

// Screen's string ends at the first ESC \: one of the sequence's own is cut
// between its two bytes, the ESC ending a piece and the backslash opening
// the next, so that screen hands on both.
void AppendForScreen(std::string_view sequence, std::string& out) {
  while (!sequence.empty()) {
    std::size_t length = std::min(sequence.size(), ScreenStringBytes);
    if (const std::size_t end = sequence.substr(0, length).find(StringTerminator);
        end != std::string_view::npos)
      length = end + 1;
    out += "\x1bP";
    out += sequence.substr(0, length);
    out += StringTerminator;
    sequence.remove_prefix(length);
  }
}

}  // namespace

Multiplexer InsideMultiplexer(const char* tmuxVariable, const char* term) {
  if (tmuxVariable && *tmuxVariable) return Multiplexer::Tmux;
  const std::string_view name = term ? term : "";
  if (name.starts_with("tmux")) return Multiplexer::Tmux;
  if (name.starts_with("screen")) return Multiplexer::Screen;
  return Multiplexer::None;
}

void AppendPassedThrough(Multiplexer multiplexer, std::string_view sequence, std::string& out) {
  switch (multiplexer) {
    case Multiplexer::None: out += sequence; break;
    case Multiplexer::Tmux: AppendForTmux(sequence, out); break;
    case Multiplexer::Screen: AppendForScreen(sequence, out); break;
  }
}

}  // namespace host
