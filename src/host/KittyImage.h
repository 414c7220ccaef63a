#pragma once
#include <cstdint>
#include <string>

#include "host/Multiplexer.h"
#include "host/PixelBand.h"

namespace host {

// Appends the kitty graphics commands that show the band as image `id` at
// the cursor, as a PNG in the band's sixteen colours: an image of the same
// id goes with all its placements, the cursor stays, and the terminal
// answers nothing. Each command is wrapped for the multiplexer it passes through.
void AppendKittyImage(const PixelBand& band, uint32_t id, Multiplexer passThrough,
                      std::string& out);

// Moves image `id`'s one placement to the cursor.
void AppendKittyPlacement(uint32_t id, Multiplexer passThrough, std::string& out);

// Deletes image `id` and frees its data.
void AppendKittyDelete(uint32_t id, Multiplexer passThrough, std::string& out);

// Deletes every image and frees its data.
void AppendKittyDeleteAll(Multiplexer passThrough, std::string& out);

}  // namespace host
