#pragma once
#include <cstdint>

namespace host {

// How the PC's screen reaches the terminal: as text, or as pixels in one of
// the image protocols terminals offer.
enum class GraphicsProtocol : uint8_t { None, Sixel, Kitty };

// What the person asked for: text, a protocol, or whichever one the
// terminal says it has.
enum class GraphicsRequest : uint8_t { Off, Auto, Sixel, Kitty };

}  // namespace host
