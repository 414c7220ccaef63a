/*
 * Settles how a piece's bytes are to be read: codes named by its record stand, and only without
 * them is its head searched.
 */
#include "ansi/PieceEncoding.h"

#include <algorithm>
#include <array>
#include <span>

#include "ansi/SauceHints.h"
#include "ansi/SourceWindow.h"
#include "ansi/Utf8Text.h"

PieceEncoding ReadPieceEncoding(SourceWindow& source, const SauceHints& hints) {
  PieceEncoding encoding{.BbsCodes = hints.BbsCodes};
  if (encoding.BbsCodes == bbs::NoCodes) {
    std::array<uint8_t, bbs::HeadLength> head{};
    // A text shorter than the head gives only its own bytes, so the zeros left in the array are
    // not searched.
    const auto n = static_cast<std::size_t>(std::clamp<int32_t>(hints.TextEnd, 0, head.size()));
    for (std::size_t i = 0; i < n; ++i) head[i] = source.ByteAt(static_cast<int32_t>(i));
    encoding.BbsCodes = bbs::CodesFound(std::span(head).first(n));
  }
  encoding.Utf8 = utf8_text::IsUtf8Text(source, hints.TextEnd);
  return encoding;
}
