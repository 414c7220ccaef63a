/*
 * Tells UTF-8 from other text by skipping over ASCII a window at a time and decoding each sequence
 * that starts with a high byte; the first malformed one settles it as false.
 */
#include "ansi/Utf8Text.h"

#include <algorithm>
#include <string_view>

#include "ansi/SourceWindow.h"
#include "pc/Utf8.h"

namespace utf8_text {

bool IsUtf8Text(SourceWindow& source, int32_t end) {
  bool multiByte = false;
  const int32_t checked = std::min(end, CheckedLength);
  for (int32_t pos = 0; pos < checked;) {
    std::span<const uint8_t> bytes = source.BytesFrom(pos);
    bytes = bytes.first(std::min<std::size_t>(bytes.size(), checked - pos));
    if (bytes.empty()) break;
    const auto high = std::find_if(bytes.begin(), bytes.end(), [](uint8_t c) { return c >= 0x80; });
    pos += static_cast<int32_t>(high - bytes.begin());
    if (high == bytes.end()) continue;
    // The sequence may go on past the window: its bytes one by one.
    char sequence[MaxLength] = {};
    // Bounded by end, not by checked, so a sequence begun on the last checked byte is still read
    // whole.
    const int32_t length = std::min(MaxLength, end - pos);
    for (int32_t i = 0; i < length; ++i) sequence[i] = static_cast<char>(source.ByteAt(pos + i));
    std::size_t at = 0;
    if (pc::DecodeUtf8({sequence, static_cast<std::size_t>(length)}, at) < 0) return false;
    multiByte = true;
    pos += static_cast<int32_t>(at);
  }
  // Plain ASCII comes here with multiByte unset and gives false.
  return multiByte;
}

}  // namespace utf8_text
