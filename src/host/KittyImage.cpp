/*
 * Encodes a band of palette pixels as PNG, turns that into base64 and cuts the text into graphics
 * commands, each wrapped for the multiplexer before it joins the output string. Placing and
 * deleting take a single command that names an image by its id, or no id to delete them all.
 * Nothing is kept between calls, so the ids the caller passes are what ties them together.
 */
#include "host/KittyImage.h"

#include <algorithm>
#include <vector>

#include "host/Base64.h"
#include "host/Multiplexer.h"
#include "pixels/PngWriter.h"

namespace host {
namespace {

// The protocol's bound on the base64 payload of one command.
constexpr std::size_t ChunkBytes = 4096;

void AppendCommand(std::string_view command, Multiplexer passThrough, std::string& out) {
  AppendPassedThrough(passThrough, command, out);
}

std::string PngOf(const PixelBand& band) {
  std::vector<pixels::Rgb> palette;
  for (const pc::Rgb& c : *band.Colours) palette.push_back({c.R, c.G, c.B});
  std::string png;
  pixels::PngWriter writer(static_cast<uint32_t>(band.Width), static_cast<uint32_t>(band.Height),
                           palette, [&](std::string_view bytes) { png.append(bytes); });
  for (int y = 0; y < band.Height; ++y)
    writer.WriteRow({band.Row(y), static_cast<std::size_t>(band.Width)});
  writer.Finish();
  return png;
}

}  // namespace

void AppendKittyImage(const PixelBand& band, uint32_t id, Multiplexer passThrough,
                      std::string& out) {
  if (band.Width <= 0 || band.Height <= 0) return;
  std::string payload;
  try {
    AppendBase64(PngOf(band), payload);
  } catch (const pixels::PngFailed&) {
    // The output string is first touched in the loop below, so a failed encoding leaves it as it
    // was.
    return;
  }
  std::string command;
  // A payload of 10000 bytes goes out as 4096, 4096 and 1808; the test for at == 0 sends one
  // command even for an empty payload.
  for (std::size_t at = 0; at < payload.size() || at == 0; at += ChunkBytes) {
    const bool last = at + ChunkBytes >= payload.size();
    command = "\x1b_G";
    // The first piece alone carries the image's keys; later ones carry just m, which stays 1 while
    // more follows.
    if (at == 0) command += "a=T,f=100,q=2,C=1,p=1,i=" + std::to_string(id) + ',';
    command += last ? "m=0;" : "m=1;";
    command.append(payload, at, ChunkBytes);
    command += "\x1b\\";
    AppendCommand(command, passThrough, out);
  }
}

void AppendKittyPlacement(uint32_t id, Multiplexer passThrough, std::string& out) {
  AppendCommand("\x1b_Ga=p,q=2,C=1,p=1,i=" + std::to_string(id) + "\x1b\\", passThrough, out);
}

void AppendKittyDelete(uint32_t id, Multiplexer passThrough, std::string& out) {
  AppendCommand("\x1b_Ga=d,d=I,q=2,i=" + std::to_string(id) + "\x1b\\", passThrough, out);
}

void AppendKittyDeleteAll(Multiplexer passThrough, std::string& out) {
  AppendCommand("\x1b_Ga=d,d=A,q=2\x1b\\", passThrough, out);
}

}  // namespace host
