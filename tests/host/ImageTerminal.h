/*
 * Replays terminal output into a pixel buffer so that a test can compare what a window would show
 * with what it expects. Write splits the bytes into escape sequences and hands each to the cursor
 * and scroll code, the sixel decoder or the kitty command reader. These share the cursor cell,
 * which a move must set before an image is drawn or placed. Sixel images go straight into the
 * pixels, while kitty images are kept by id and repainted at the end of each Write. Problems
 * gather as text in a fault list for the test to read.
 */
#pragma once
#include <png.h>
#include <sixel/sixel.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "pc/Host.h"

// Just enough of a terminal that shows images to replay what the pixel
// screen writes: cursor moves, clearing, sixel images drawn at the cursor's
// cell and kitty images placed there by id, moved and deleted, decoded by
// libsixel and libpng. What it does not understand it records as a fault.
class ImageTerminal {
 public:
  ImageTerminal(int columns, int rows, int cellWidth, int cellHeight)
      : cellWidth_(cellWidth),
        cellHeight_(cellHeight),
        width_(columns * cellWidth),
        height_(rows * cellHeight),
        pixels_(static_cast<std::size_t>(width_ * height_)) {}

  // Each escape sequence must arrive whole within one call; the cursor, scroll region, kitty
  // images and a partly gathered payload carry over to the next.
  void Write(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes[i] != '\x1b' || i + 1 >= bytes.size()) {
        Fault("byte outside a sequence");
        ++i;
        continue;
      }
      const char kind = bytes[i + 1];
      if (kind == 'P' || kind == '_') {
        const std::size_t end = bytes.find("\x1b\\", i + 2);
        if (end == std::string_view::npos) {
          Fault("cut string");
          return;
        }
        // libsixel gets the sequence with its introducer and terminator, the kitty reader only
        // what lies between them.
        if (kind == 'P') Sixel(bytes.substr(i, end + 2 - i));
        else Kitty(bytes.substr(i + 2, end - i - 2));
        i = end + 2;
      } else if (kind == '[') {
        std::size_t end = i + 2;
        while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
        Control(std::string(bytes.substr(i + 2, end - i - 2)), bytes[end]);
        i = end + 1;
      } else {
        Fault("unknown escape");
        i += 2;
      }
    }
    if (!kitty_.empty()) Compose();
  }

  // No bounds check: x must lie in 0 to width_ - 1 and y in 0 to height_ - 1.
  pc::Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  // Counts images decoded under either protocol; placing or deleting one leaves the count alone.
  int Images() const { return images_; }
  std::size_t KittyImages() const { return kitty_.size(); }
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Fault(std::string what) { faults_.push_back(std::move(what)); }

  // Parameters count from 1 and are stored from 0, so "5;10" with H gives row 4, column 9.
  // std::stoi throws on an empty number, so H, S and T need theirs written out.
  void Control(const std::string& p, char final) {
    if (final == 'H') {
      const std::size_t semicolon = p.find(';');
      row_ = std::stoi(p.substr(0, semicolon)) - 1;
      column_ = std::stoi(p.substr(semicolon + 1)) - 1;
    } else if (final == 'J' && p == "2") {
      pixels_.assign(pixels_.size(), pc::Rgb{});
    } else if (final == 'r') {
      const std::size_t semicolon = p.find(';');
      top_ = p.empty() ? 0 : std::stoi(p.substr(0, semicolon)) - 1;
      // Without parameters the region is the whole window again: 400 pixels of 16-pixel cells end
      // at row 24.
      bottom_ = p.empty() ? height_ / cellHeight_ - 1 : std::stoi(p.substr(semicolon + 1)) - 1;
    } else if (final == 'S' || final == 'T') {
      ScrollRegion(final == 'S' ? std::stoi(p) : -std::stoi(p));
    } else if (final != 'm' && !(p.starts_with('?') && (final == 'h' || final == 'l'))) {
      Fault("unknown CSI " + p + final);
    }
  }

  // Rows move up (lines > 0) or down inside the region, images and all;
  // the rows that enter are blank.
  void ScrollRegion(int lines) {
    const int first = top_ * cellHeight_, end = (bottom_ + 1) * cellHeight_;
    const int shift = lines * cellHeight_;
    // Reading from the untouched pixels_ while writing to a copy lets one loop serve both
    // directions.
    std::vector<pc::Rgb> moved(pixels_);
    for (int y = first; y < end; ++y)
      for (int x = 0; x < width_; ++x) {
        const int from = y + shift;
        moved[static_cast<std::size_t>(y * width_ + x)] =
            from >= first && from < end ? pixels_[static_cast<std::size_t>(from * width_ + x)]
                                        : pc::Rgb{};
      }
    pixels_ = std::move(moved);
  }

  struct Image {
    int Width = 0, Height = 0;
    std::vector<pc::Rgb> Pixels;
    int Row = 0, Column = 0;
  };

  // Kitty's images lie over the cleared text: what shows is every placed
  // image, anew after each write.
  void Compose() {
    // Blanking first removes what a moved or deleted image showed at its old place.
    pixels_.assign(pixels_.size(), pc::Rgb{});
    // The map runs by ascending id, so where images overlap the higher id shows.
    for (const auto& [id, image] : kitty_) Paint(image);
  }

  void Paint(const Image& image) {
    const int left = image.Column * cellWidth_, top = image.Row * cellHeight_;
    const int width = image.Width, height = image.Height;
    // An overhanging image is a fault, yet the part inside the window is still drawn.
    if (left + width > width_ || top + height > height_) Fault("image past the window");
    for (int y = 0; y < height && top + y < height_; ++y)
      for (int x = 0; x < width && left + x < width_; ++x)
        pixels_[static_cast<std::size_t>((top + y) * width_ + left + x)] =
            image.Pixels[static_cast<std::size_t>(y * width + x)];
  }

  void Sixel(std::string_view sequence) {
    // The decoder takes a non-const pointer, hence a copy of the view.
    std::string bytes(sequence);
    unsigned char *indices = nullptr, *palette = nullptr;
    int width = 0, height = 0, colours = 0;
    sixel_allocator_t* allocator = nullptr;
    sixel_allocator_new(&allocator, nullptr, nullptr, nullptr, nullptr);
    if (SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), &indices, &width, &height,
                                      &palette, &colours, allocator))) {
      Fault("sixel that does not decode");
    } else {
      // A terminal draws sixel in bands of six rows and scrolls, images
      // and all, for a band that reaches its last row.
      const auto bands = std::count(sequence.begin(), sequence.end(), '-') + 1;
      if (row_ * cellHeight_ + 6 * bands > height_ - cellHeight_)
        Fault("sixel band in the window's last row");
      Image image{width, height, {}, row_, column_};
      for (int i = 0; i < width * height; ++i) {
        const unsigned char* c = palette + 3 * indices[i];
        image.Pixels.push_back({c[0], c[1], c[2]});
      }
      ++images_;
      Paint(image);
    }
    sixel_allocator_free(allocator, indices);
    sixel_allocator_free(allocator, palette);
    sixel_allocator_unref(allocator);
  }

  // A command's keys, then its payload; the payload chunks of one image
  // gather until the one with m=0.
  void Kitty(std::string_view command) {
    if (!command.starts_with('G')) return Fault("APC that is not kitty's");
    const std::size_t semicolon = command.find(';');
    // Commas at both ends let a key match only as a whole: in ",a=T,f=100," the search for ",f="
    // hits at 4 and yields the three characters from 7, "100".
    const std::string keys = "," + std::string(command.substr(1, semicolon - 1)) + ",";
    const auto key = [&](std::string_view name) {
      const std::size_t at = keys.find("," + std::string(name) + "=");
      return at == std::string::npos
                 ? std::string()
                 : keys.substr(at + name.size() + 2, keys.find(',', at + 1) - at - name.size() - 2);
    };
    if (key("a") == "d") {
      if (key("d") == "A") kitty_.clear();
      else if (key("d") == "I") kitty_.erase(static_cast<uint32_t>(std::stoul(key("i"))));
      else Fault("unknown delete " + key("d"));
      return;
    }
    if (key("a") == "p") {
      const auto found = kitty_.find(static_cast<uint32_t>(std::stoul(key("i"))));
      if (found == kitty_.end()) return Fault("placement of no image");
      // Only the stored cell changes here; the pixels follow when Write composes.
      found->second.Row = row_;
      found->second.Column = column_;
      return;
    }
    // An empty payload marks an image's first chunk, the one whose id is kept; later chunks need
    // not repeat it.
    if (payload_.empty()) pendingId_ = static_cast<uint32_t>(std::stoul(key("i")));
    if (semicolon == std::string_view::npos) return Fault("kitty command without payload");
    payload_.append(command.substr(semicolon + 1));
    if (key("m") == "1") return;
    // The exchange empties payload_, so the next command starts a new image even if this one fails
    // to decode.
    const std::string png = Base64Decoded(std::exchange(payload_, {}));
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&decoded, png.data(), png.size()) == 0)
      return Fault("kitty payload that is no PNG");
    decoded.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(decoded));
    png_image_finish_read(&decoded, nullptr, rgb.data(), 0, nullptr);
    Image image{
        static_cast<int>(decoded.width), static_cast<int>(decoded.height), {}, row_, column_};
    for (std::size_t at = 0; at + 2 < rgb.size(); at += 3)
      image.Pixels.push_back({rgb[at], rgb[at + 1], rgb[at + 2]});
    ++images_;
    // An id already in use has its image replaced.
    kitty_[pendingId_] = std::move(image);
  }

  // Six bits enter per character and a byte leaves once eight are waiting: "QUI=" gives 16, 20, 8,
  // hence 65 and 66, "AB". Padding is skipped and the two bits left over are dropped.
  static std::string Base64Decoded(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
      int value = c >= 'A' && c <= 'Z'   ? c - 'A'
                  : c >= 'a' && c <= 'z' ? c - 'a' + 26
                  : c >= '0' && c <= '9' ? c - '0' + 52
                  : c == '+'             ? 62
                  : c == '/'             ? 63
                                         : -1;
      if (value < 0) continue;
      bits = bits << 6 | static_cast<uint32_t>(value);
      count += 6;
      if (count >= 8) {
        count -= 8;
        bytes += static_cast<char>(bits >> count & 0xFF);
      }
    }
    return bytes;
  }

  // Members initialise in this order, so the sizes must stay above pixels_ and bottom_, which are
  // computed from them.
  int cellWidth_, cellHeight_, width_, height_;
  std::vector<pc::Rgb> pixels_;
  int row_ = 0, column_ = 0;
  int top_ = 0, bottom_ = height_ / cellHeight_ - 1;  // the scroll region's rows
  int images_ = 0;
  std::string payload_;
  uint32_t pendingId_ = 0;
  std::map<uint32_t, Image> kitty_;
  std::vector<std::string> faults_;
};
