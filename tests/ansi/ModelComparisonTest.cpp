/*
 * Feeds 3000 random pictures to the interpreter and to the cell-by-cell model, and requires the
 * two to agree. One generator supplies the pictures, view mode, colour setting and heap limit, so
 * the order of its draws decides every case. Settings and heap limit are in place before each
 * conversion; the model then gets the same bytes and settings, and cells, end position, cursor and
 * attribute flags are compared.
 */
#include <random>
#include <string>

#include "ansi/CellByCellModel.h"
#include "ansi/ConversionFixture.h"
#include "pc/Heap.h"

namespace {

// Pictures made of the bytes the interpreter gives a meaning, sequences
// whole and broken, numbers at the edges of the count rules, and plain text.
std::string RandomPicture(std::mt19937& rng) {
  static const char* const Numbers[] = {"",
                                        "0",
                                        "1",
                                        "2",
                                        "3",
                                        "5",
                                        "7",
                                        "9",
                                        "00",
                                        "01",
                                        "10",
                                        "30",
                                        "31",
                                        "37",
                                        "38",
                                        "39",
                                        "40",
                                        "44",
                                        "48",
                                        "49",
                                        "80",
                                        "81",
                                        "333",
                                        "9999",
                                        "32767",
                                        "32768",
                                        "65535",
                                        "65536",
                                        "65537",
                                        "2147483647",
                                        "2147483648",
                                        "000000000000000000001",
                                        "0000000000000000000000003"};
  // Repeats are weights: 'm' fills 5 of the 24 places, so colour sequences come up far more often
  // than, say, 'J'.
  static const std::string Finals = "mmmmmAABBCCDDHJKsuf?h\x1a\r\x1b";
  static const std::string Singles = "\r\r\n\n\t\t\x1b\x1b[;0123456789mABCDHJKsuxyz #\xdb";
  const auto pick = [&rng](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };

  std::string picture;
  // Zero to 59 tokens, so an empty picture is among the cases.
  for (std::size_t tokens = pick(60); tokens > 0; --tokens) {
    const std::size_t kind = pick(20);
    if (kind < 8) {
      picture += '\x1b';
      // One introducer in eight gets a random byte instead of '[', yet its parameters still
      // follow, as text or as a broken sequence.
      picture += kind == 0 ? Singles[pick(Singles.size())] : '[';
      for (std::size_t params = pick(5); params > 0; --params) {
        picture += Numbers[pick(std::size(Numbers))];
        // Separators stand between parameters, and one list in four also ends with one, as in
        // "1;31;", which leaves a last parameter empty.
        if (params > 1 || pick(4) == 0) picture += ';';
      }
      // One sequence in twenty lacks its final byte, so the next token runs into its parameters.
      if (pick(20) != 0) picture += Finals[pick(Finals.size())];
    } else if (kind < 10) {
      picture += "\r\n";
    } else if (kind < 18) {
      picture += Singles[pick(Singles.size())];
    } else if (kind == 18) {
      // Up to 119 copies of one character from '!' to 'z', enough to run past the end of an
      // 80-column row.
      picture.append(pick(120), static_cast<char>('!' + pick(90)));
    } else if (pick(10) == 0) {
      picture += '\x1a';
    }
  }
  return picture;
}

std::string Escaped(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    // Unsigned, because a negative char would index outside the digits: 0xDB gives 13 and 11,
    // shown as \xDB.
    const auto b = static_cast<uint8_t>(c);
    if (b >= 32 && b < 127) {
      shown += c;
    } else {
      static const char hex[] = "0123456789ABCDEF";
      shown += std::string("\\x") + hex[b >> 4] + hex[b & 15];
    }
  }
  return shown;
}

// The index of the first byte where the two differ, or -1.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Stops at the shorter end, so if one is a prefix of the other the result is the shorter length,
  // not -1.
  const auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return x == a.end() && y == b.end() ? -1 : x - a.begin();
}

TEST_F(ConversionTest, WritesWhatConvertingCellByCellWrites) {
  // A fixed seed repeats the same run; one more or one fewer draw anywhere changes all later
  // pictures.
  std::mt19937 rng(1989);
  pc::Heap& heap = pc.Machine.heap();
  // Measured before the first conversion, as the base for the small windows below.
  const uint64_t limit = heap.Limit(), used = heap.Used();
  const int16_t modes[] = {ViewerSettings::Normal, 1, ViewerSettings::Ascii,
                           ViewerSettings::Negative, ViewerSettings::Grayscale};
  for (int i = 0; i < 3000; ++i) {
    const std::string picture = RandomPicture(rng);
    settings.ViewMode =
        i % 3 == 0 ? modes[rng() % std::size(modes)] : int16_t{ViewerSettings::Normal};
    settings.ExtendedColors = rng() % 2 == 0;
    // Every other picture goes through a window of a few bytes, so that its
    // sequences straddle window edges and their parameters are read back
    // across them.
    heap.SetLimit(i % 2 == 0 ? limit : used + 3 + rng() % 40);
    Convert(picture);
    const CellByCellModel model(picture, settings.ViewMode, settings.ExtendedColors);
    // The picture's number also tells the window: an odd one ran with 3 to 42 bytes of heap.
    ASSERT_EQ(FirstDifference(cells, model.Cells), -1)
        << "picture " << i << ": " << Escaped(picture) << "\nmode " << settings.ViewMode;
    ASSERT_EQ(conversion.CellCount, model.EndPos) << Escaped(picture);
    ASSERT_EQ(interpreter.State().CursorPos, model.CursorPos) << Escaped(picture);
    ASSERT_EQ(static_cast<uint8_t>(interpreter.State().AttrFlags), model.AttrFlags)
        << Escaped(picture);
  }
  heap.SetLimit(limit);
}

}  // namespace
