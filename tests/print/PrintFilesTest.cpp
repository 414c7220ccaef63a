/*
 * Checks PrintFiles with a made-up reader, and the choice of a default colour depth. FakeReader
 * reports an error for a file it cannot open and delivers fixed rows for art, so the tests can
 * state the printed bytes exactly. The Printing fixture turns names into scratch folder paths and
 * collects the output, the error text and the status.
 */
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print/DefaultColourDepth.h"
#include "print/PrintFiles.h"
#include "support/ScratchFolder.h"

namespace {

// Art is any file whose name ends in ".ans": its cells are a made-up row
// of its first letter, in two deliveries.
class FakeReader : public print::PieceReader {
 public:
  std::string Recognize(const std::string& path, bool& isAnsi) override {
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
      std::fclose(file);
      isAnsi = path.ends_with(".ans");
      return {};
    }
    return "cannot read '" + path + "'";
  }
  std::string Interpret(const std::string& path, print::PieceColours& colours,
                        const RowSink& rows) override {
    colours.BrightBackgrounds = true;
    // The letter after the last slash; without a slash, npos plus one wraps to 0 and gives the
    // path's first letter.
    const uint8_t letter = static_cast<uint8_t>(path[path.rfind('/') + 1]);
    // With bright backgrounds, 0x8F is white on dark grey, the 85;85;85 expected below.
    const std::vector<uint8_t> cells = {letter, 0x8F, ' ', 0x00, letter, 0x07, ' ', 0x00};
    rows(std::span(cells).first(4), 2);
    rows(std::span(cells).subspan(4), 2);
    return {};
  }
};

struct Printing : testing::Test {
  ScratchFolder folder;
  FakeReader reader;

  int Print(std::vector<std::string> names, print::PrintChoices choices) {
    for (std::string& name : names) name = folder / name;
    char* errorText = nullptr;
    std::size_t errorSize = 0;
    std::FILE* errors = open_memstream(&errorText, &errorSize);
    int status = 0;
    {
      print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; });
      status = print::PrintFiles(names, choices, reader, buffer, errors);
    }
    // The text and size of a memory stream are only settled once it is flushed or closed, so this
    // comes before errorText is read; the memory is then the caller's to free.
    std::fclose(errors);
    error = errorText;
    std::free(errorText);
    return status;
  }
  std::string out, error;
};

TEST_F(Printing, EachFileInTurnAFailureNamedAndTheOthersStillPrinted) {
  folder.Write("a.ans", "art");
  folder.Write("t.txt", "text\r\n");
  // One missing file makes the status 1, though both others are printed.
  EXPECT_EQ(Print({"a.ans", "missing.ans", "t.txt"}, {}), 1);
  EXPECT_EQ(out,
            "\x1b[38;2;255;255;255;48;2;85;85;85ma\x1b[0m\n"
            "\x1b[38;2;170;170;170;48;2;0;0;0ma\x1b[0m\n"
            "text\n");
  EXPECT_EQ(error, "tessera: cannot read '" + (folder / "missing.ans") + "'\n");
}

TEST_F(Printing, BinIsTheCellsAsTheyAre) {
  folder.Write("b.ans", "art");
  EXPECT_EQ(Print({"b.ans"}, {cli::OutputFormat::Bin, cli::ColourDepth::Ansi16}), 0);
  // The length is given because the cells contain zero bytes, where a plain literal would end.
  EXPECT_EQ(out, std::string("b\x8F \0b\x07 \0", 8));
  EXPECT_EQ(error, "");
}

TEST(DefaultColourDepth, FollowsTheTerminalElseTheExactPalette) {
  using cli::ColourDepth;
  EXPECT_EQ(print::DefaultColourDepth(false, nullptr, "linux"), ColourDepth::TrueColour);
  EXPECT_EQ(print::DefaultColourDepth(true, "truecolor", "linux"), ColourDepth::TrueColour);
  EXPECT_EQ(print::DefaultColourDepth(true, nullptr, "xterm-256color"), ColourDepth::Xterm256);
  EXPECT_EQ(print::DefaultColourDepth(true, nullptr, "linux"), ColourDepth::Ansi16);
}

}  // namespace
