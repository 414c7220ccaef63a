#pragma once
#include <string>
#include <string_view>

namespace cli {

// A name or value from the person, in quotes, for a message of one line:
// control characters (a newline in a file name, an escape) are shown as
// \xNN rather than sent to the terminal.
std::string Quoted(std::string_view text);

}  // namespace cli
