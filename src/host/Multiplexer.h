#pragma once
#include <string>
#include <string_view>

namespace host {

// Whether the terminal is a multiplexer's pane (tmux), where images reach
// the terminal outside only wrapped for passthrough, and only where the
// person allowed it.
bool InsideMultiplexer(const char* tmuxVariable, const char* term);

// The sequence wrapped so that tmux hands it on untouched: in its own DCS,
// every ESC in it doubled.
void AppendPassedThrough(std::string_view sequence, std::string& out);

}  // namespace host
