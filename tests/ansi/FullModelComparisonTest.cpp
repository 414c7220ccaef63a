#include <random>
#include <string>

#include "ansi/FullCellModel.h"
#include "ansi/FullConversionFixture.h"
#include "pc/Heap.h"

namespace {

// Pictures of the bytes and sequences the full interpreter gives a meaning,
// whole, broken, cut off and unknown, with numbers at the edges of its rules,
// now and then ending in a metadata record.
std::string RandomFullPicture(std::mt19937& rng) {
  static const char* const Numbers[] = {
      "",    "0",   "1",   "2",   "5",   "7",   "9",       "01",         "15",
      "16",  "22",  "25",  "27",  "30",  "33",  "37",      "38",         "39",
      "40",  "47",  "48",  "49",  "80",  "81",  "90",      "97",         "100",
      "107", "196", "232", "255", "256", "999", "1000000", "2147483648", "99999999999"};
  constexpr std::size_t FarNumbers = 3;  // the last ones
  static const std::string Finals = "mmmmmmAABBCCDDHHfsuJJKKtthl?@~`\x01\x1b";
  static const std::string Singles = "\r\n\r\n\t\t\x1b[;:?0123456789mABCHJKsuxyz #\xdb\x1a";
  const auto pick = [&rng](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };

  std::string picture;
  for (std::size_t tokens = pick(80); tokens > 0; --tokens) {
    const std::size_t kind = pick(24);
    if (kind < 10) {
      // Large numbers only in colours, where they cannot take the cursor
      // far down: a million rows take a while to write.
      const char final = Finals[pick(Finals.size())];
      const bool moves = final != 'm' && final != 't';
      picture += "\x1b[";
      if (pick(6) == 0) picture += "<=>?"[pick(4)];
      for (std::size_t params = pick(7); params > 0; --params) {
        picture += Numbers[pick(std::size(Numbers) - (moves ? FarNumbers : 0))];
        if (params > 1 || pick(5) == 0) picture += pick(5) == 0 ? ':' : ';';
      }
      if (pick(15) == 0) picture += " $"[pick(2)];
      if (pick(20) != 0) picture += final;
    } else if (kind == 10) {
      picture += "\x1b";
      picture += "78c(]"[pick(5)];
      if (picture.back() == ']') picture += pick(2) ? "0;title\x07" : "2;t\x1b\\";
    } else if (kind < 14) {
      picture += "\r\n";
    } else if (kind < 21) {
      picture += Singles[pick(Singles.size())];
    } else {
      picture.append(pick(100), static_cast<char>('!' + pick(90)));
    }
  }
  if (pick(5) == 0) {
    static const uint16_t Widths[] = {0, 40, 80, 132, 160, 3000};
    if (pick(2) == 0) picture += "COMNT" + std::string(64, 'c');
    picture += CharacterSauce(static_cast<uint8_t>(pick(4)), Widths[pick(std::size(Widths))],
                              static_cast<uint8_t>(pick(2)), static_cast<uint8_t>(pick(2)));
  }
  return picture;
}

std::string Shown(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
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

TEST_F(FullConversionTest, WritesWhatTheSimpleModelWrites) {
  std::mt19937 rng(2024);
  pc::Heap& heap = pc.Machine.heap();
  const uint64_t limit = heap.Limit(), used = heap.Used();
  const int16_t modes[] = {ViewerSettings::Normal, ViewerSettings::Ascii, ViewerSettings::Negative};
  for (int i = 0; i < 3000; ++i) {
    const std::string picture = RandomFullPicture(rng);
    settings.ViewMode =
        i % 4 == 0 ? modes[rng() % std::size(modes)] : int16_t{ViewerSettings::Normal};
    // Every other picture goes through a window of a few bytes, so that its
    // sequences and its record straddle window edges.
    heap.SetLimit(i % 2 == 0 ? limit : used + 3 + rng() % 40);
    ConvertFull(picture);
    const FullCellModel model(picture, settings.ViewMode);
    ASSERT_EQ(result.LineWidth, model.Width) << Shown(picture);
    ASSERT_EQ(result.BrightBackgrounds, model.BrightBackgrounds) << Shown(picture);
    const auto [mine, its] =
        std::mismatch(cells.begin(), cells.end(), model.Cells.begin(), model.Cells.end());
    ASSERT_TRUE(mine == cells.end() && its == model.Cells.end())
        << "picture " << i << ", byte " << (mine - cells.begin()) << " of " << cells.size()
        << " and " << model.Cells.size() << ": " << Shown(picture) << "\nmode "
        << settings.ViewMode;
  }
  heap.SetLimit(limit);
}

}  // namespace
