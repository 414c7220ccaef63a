#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The multiplexer whose pane the terminal is, where images and their
// queries reach the terminal outside only wrapped for passthrough, and only
// where the person allowed it.
enum class Multiplexer : uint8_t { None, Tmux, Screen };

// tmux where its variable is set or the terminal is named after it; GNU
// screen where the terminal is named after it and tmux is not there (tmux
// names its terminals "screen" too).
Multiplexer InsideMultiplexer(const char* tmuxVariable, const char* term);

// The sequence wrapped so that the multiplexer hands it on untouched: for
// tmux in its own DCS, every ESC in it doubled; for screen in DCS strings
// short enough for its buffer, none holding a string terminator of the
// sequence's own.
void AppendPassedThrough(Multiplexer multiplexer, std::string_view sequence, std::string& out);

}  // namespace host
