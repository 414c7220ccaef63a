#include "host/Multiplexer.h"

namespace host {

bool InsideMultiplexer(const char* tmuxVariable, const char* term) {
  if (tmuxVariable && *tmuxVariable) return true;
  const std::string_view name = term ? term : "";
  return name.starts_with("tmux") || name.starts_with("screen");
}

void AppendPassedThrough(std::string_view sequence, std::string& out) {
  out += "\x1bPtmux;";
  for (const char c : sequence) {
    if (c == '\x1b') out += '\x1b';
    out += c;
  }
  out += "\x1b\\";
}

}  // namespace host
