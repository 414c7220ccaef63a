#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "print/ProgramReader.h"
#include "support/BinaryArt.h"
#include "support/HostOpens.h"
#include "support/ScratchFolder.h"
#include "support/TestPc.h"

// Crafted pieces through the program's own recognition and interpreter, in
// every format and colour depth, to the exact bytes.
namespace {

using cli::ColourDepth;
using cli::OutputFormat;

// Source and Expected are views, so their text must outlive the table; that is why the built
// strings below are named locals and not temporaries.
struct Piece {
  const char* What;
  std::string_view Source;
  ViewerSettings Settings;
  print::PrintChoices Choices;
  std::string_view Expected;
};

ViewerSettings Mode(int16_t viewMode, bool extended = false) {
  ViewerSettings settings;
  settings.ViewMode = viewMode;
  settings.ExtendedColors = extended;
  return settings;
}

std::string Blanks(std::size_t cells, char attribute = 0) {
  std::string blanks;
  // The braces make a two-character string, the blank and its attribute. With parentheses it would
  // be 32 copies of the attribute, as ' ' would be taken for a count.
  for (std::size_t i = 0; i < cells; ++i) blanks += std::string{' ', attribute};
  return blanks;
}

// What printing the piece with the interpreter writes, in UTF-8 with 16
// colours; a failed print shows as its status.
std::string PrintedIn16Colours(TestPc& pc, Interpreter& interpreter, const std::string& path) {
  print::ProgramReader reader(pc.Services, ViewerSettings{}, interpreter);
  std::string out;
  print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; });
  const std::vector<std::string> paths = {path};
  const int status =
      print::PrintFiles(paths, {OutputFormat::Utf8, ColourDepth::Ansi16}, reader, buffer, stderr);
  return status == 0 ? out : "failed: " + std::to_string(status);
}

// A folder to print pieces from with either reading.
struct BothReadings {
  ScratchFolder folder{ScratchFolder::Entered};
  TestPc pc;
  FullInterpreter full{pc.Services.Dos()};
  ClassicInterpreter classic{pc.Services.Dos()};

  std::string Printed(const std::string& source, Interpreter& interpreter) {
    folder.Write("piece.ans", source);
    return PrintedIn16Colours(pc, interpreter, folder / "piece.ans");
  }
};

TEST(PrintPieces, EachFormatAndDepthToTheByte) {
  constexpr std::string_view Hi = "\x1b[1;33;44mHi\x1b[0m\r\n";
  const std::string extendedRow = "\x1b[31;100mB" + std::string(79, ' ') + "\x1b[0m\n";
  const std::string hiCells = "H\x1Ei\x1E" + Blanks(78);
  const Piece pieces[] = {
      {"24-bit",
       Hi,
       {},
       {OutputFormat::Utf8, ColourDepth::TrueColour},
       "\x1b[38;2;255;255;85;48;2;0;0;170mHi\x1b[0m\n"},
      {"256 colours",
       Hi,
       {},
       {OutputFormat::Utf8, ColourDepth::Xterm256},
       "\x1b[38;5;227;48;5;19mHi\x1b[0m\n"},
      {"16 colours", Hi, {}, {OutputFormat::Utf8, ColourDepth::Ansi16}, "\x1b[93;44mHi\x1b[0m\n"},
      {"blinking",
       "\x1b[5;31mB\r\n",
       {},
       {OutputFormat::Utf8, ColourDepth::Ansi16},
       "\x1b[5;31;40mB\x1b[0m\n"},
      // The line's fill blanks keep the blink flag: a dark grey background.
      {"extended colours: a bright background instead",
       "\x1b[5;31mB\r\n",
       Mode(0, true),
       {OutputFormat::Utf8, ColourDepth::Ansi16},
       extendedRow},
      {"grayscale",
       "\x1b[31mR\r\n",
       Mode(ViewerSettings::Grayscale),
       {OutputFormat::Utf8, ColourDepth::Ansi16},
       "\x1b[90;40mR\x1b[0m\n"},
      {"ascii",
       "\x1b[1;31;44mA\r\n",
       Mode(ViewerSettings::Ascii),
       {OutputFormat::Utf8, ColourDepth::Ansi16},
       "\x1b[97;40mA\x1b[0m\n"},
      {"two rows, the cursor moved",
       "\x1b[32mx\r\n\x1b[3Cy",
       {},
       {OutputFormat::Utf8, ColourDepth::Ansi16},
       "\x1b[32;40mx\x1b[0m\n\x1b[40m   \x1b[32my\x1b[0m\n"},
      {"bin: the cells", Hi, {}, {OutputFormat::Bin, ColourDepth::TrueColour}, hiCells},
      {"a text prints as its text", "plain\ttext\r\nend", {}, {}, "plain   text\nend\n"},
  };
  ScratchFolder folder(ScratchFolder::Entered);
  TestPc pc;
  for (const Piece& piece : pieces) {
    folder.Write("piece.ans", piece.Source);
    ClassicInterpreter interpreter(pc.Services.Dos());
    print::ProgramReader reader(pc.Services, piece.Settings, interpreter);
    std::string out;
    print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; });
    const std::vector<std::string> paths = {folder / "piece.ans"};
    EXPECT_EQ(print::PrintFiles(paths, piece.Choices, reader, buffer, stderr), 0) << piece.What;
    EXPECT_EQ(out, piece.Expected) << piece.What;
  }
}

TEST(PrintPieces, TheFullReadingWhereChosen) {
  ScratchFolder folder(ScratchFolder::Entered);
  TestPc pc;
  folder.Write("piece.ans", "\x1b[?7hAB\r\n");  // a mode the classic reading shows as text
  FullInterpreter full(pc.Services.Dos());
  print::ProgramReader reader(pc.Services, ViewerSettings{}, full);
  std::string out;
  print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; });
  const std::vector<std::string> paths = {folder / "piece.ans"};
  EXPECT_EQ(
      print::PrintFiles(paths, {OutputFormat::Utf8, ColourDepth::Ansi16}, reader, buffer, stderr),
      0);
  EXPECT_EQ(out, "\x1b[37;40mAB\x1b[0m\n");
}

// A picture's shape comes before its rows: how many there are, and the
// flags of the record at the end of the file (here iCE colours, 9 pixels
// and the legacy aspect), which a file without a record does not have.
TEST(PrintPieces, TheShapeOfAPieceHasItsRowsAndItsRecordsFlags) {
  ScratchFolder folder(ScratchFolder::Entered);
  TestPc pc;
  std::string record = "SAUCE00";
  record.append(128 - record.size(), '\0');
  record[105] = 0x0D;
  ClassicInterpreter interpreter(pc.Services.Dos());
  print::ProgramReader reader(pc.Services, ViewerSettings{}, interpreter);
  for (const auto& [source, flags] :
       {std::pair{"a\r\nb\r\nc\x1a" + record, 0x0D}, {"a\r\nb\r\nc", 0x00}}) {
    folder.Write("piece.ans", "\x1b[0m" + source);
    print::PieceReader::Shape shape;
    int32_t rowsSent = 0;
    EXPECT_EQ(reader.Interpret(folder / "piece.ans", shape,
                               [&](std::span<const uint8_t> rows, int width) {
                                 EXPECT_EQ(shape.Rows, 3) << "before the rows";
                                 rowsSent += static_cast<int32_t>(rows.size()) / (2 * width);
                               }),
              "");
    EXPECT_EQ(rowsSent, 3);
    EXPECT_EQ(shape.SauceFlags, flags);
  }
}

// A piece in a bulletin board's colour codes prints in its colours with the
// full reading, and as the text it is with the classic one.
TEST(PrintPieces, BbsCodesWithTheFullReadingOnly) {
  struct CodedPiece {
    const char* What;
    std::string_view Source;
    std::string_view Text;
  };
  const CodedPiece pieces[] = {
      {"PCBoard", "@X1EHi\r\n", "@X1EHi\n"},
      {"pipe codes", "|14|17Hi\r\n", "|14|17Hi\n"},
      {"Avatar", "\x16\x01\x1eHi\r\n", {}},
  };
  BothReadings readings;
  for (const CodedPiece& piece : pieces) {
    const std::string source(piece.Source);
    EXPECT_EQ(readings.Printed(source, readings.full), "\x1b[93;44mHi\x1b[0m\n") << piece.What;
    if (!piece.Text.empty()) {
      EXPECT_EQ(readings.Printed(source, readings.classic), piece.Text) << piece.What;
    }
  }
}

// With the full reading a text prints as the view lays it out: a long line
// goes on in the next rows of 80, in either format.
TEST(PrintPieces, ALongTextLineAsTheFullReadingLaysItOut) {
  ScratchFolder folder(ScratchFolder::Entered);
  TestPc pc;
  folder.Write("long.txt", std::string(170, 'x') + "\r\nend");
  FullInterpreter full(pc.Services.Dos());
  print::ProgramReader reader(pc.Services, ViewerSettings{}, full);
  const auto print = [&](print::PrintChoices choices) {
    std::string out;
    print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; });
    const std::vector<std::string> paths = {folder / "long.txt"};
    EXPECT_EQ(print::PrintFiles(paths, choices, reader, buffer, stderr), 0);
    return out;
  };
  const std::string row = "\x1b[37;40m" + std::string(80, 'x') + "\x1b[0m\n";
  EXPECT_EQ(print({OutputFormat::Utf8, ColourDepth::Ansi16}),
            row + row + "\x1b[37;40mxxxxxxxxxx\x1b[0m\n\x1b[37;40mend\x1b[0m\n");
  EXPECT_EQ(print({OutputFormat::Bin, ColourDepth::Ansi16}).size(), 4u * 80 * 2);
}

// A piece printed from a large folder costs what it costs from an empty one:
// neither its folder nor any above it is listed (their files each opened to
// tell an archive), and none is watched. Its own file is opened, the only
// thing its path needs.
TEST(PrintPieces, ReadsNoFolderOnTheWayToThePiece) {
  ScratchFolder folder;
  folder.Write("art/deep/piece.ans", "\x1b[1;33;44mHi\x1b[0m\r\n");
  folder.Write("art/deep/other.ans", "\x1b[1mHo\r\n");
  folder.Write("art/beside.ans", "x");
  HostOpens above(folder.Path()), besideFolder(folder / "art"), beside(folder / "art/deep");
  ASSERT_TRUE(above.Watching() && besideFolder.Watching() && beside.Watching());
  TestPc pc;
  ClassicInterpreter interpreter(pc.Services.Dos());
  print::ProgramReader reader(pc.Services, ViewerSettings{}, interpreter);
  std::string out;
  print::OutputBuffer buffer([&](std::string_view bytes) { out += bytes; });
  // Twice, as a second file on the same line is: its drive is found again.
  const std::vector<std::string> paths(2, folder / "art/../art/deep/piece.ans");
  EXPECT_EQ(
      print::PrintFiles(paths, {OutputFormat::Utf8, ColourDepth::Ansi16}, reader, buffer, stderr),
      0);
  EXPECT_EQ(out, "\x1b[93;44mHi\x1b[0m\n\x1b[93;44mHi\x1b[0m\n");
  EXPECT_EQ(above.All(), (std::map<std::string, int>{}));
  EXPECT_EQ(besideFolder.All(), (std::map<std::string, int>{}));
  EXPECT_EQ(beside.Of("other.ans"), 0);
  EXPECT_GE(beside.Of("piece.ans"), 1);
}

}  // namespace

namespace {

// The font a piece's record names chooses the code page its bytes print in,
// with the full reading; the classic one keeps code page 437.
TEST(PrintPieces, InTheCodePageOfTheFontTheRecordNames) {
  const auto withFont = [](std::string record, std::string_view font) {
    return record.replace(106, font.size(), font);
  };
  const std::string textRecord = withFont(SauceRecord("", ""), "IBM VGA 866");
  const std::string binCells = std::string("\x9B\x07", 2) + Blanks(79);
  const struct {
    const char* What;
    std::string Source;
    std::string_view Full, Classic;
  } pieces[] = {
      {"866", "\x1b[0m\x80\x9F\r\n\x1a" + textRecord, "\x1b[37;40mАЯ\x1b[0m\n",
       "\x1b[37;40mÇƒ\x1b[0m\n"},
      {"an Amiga font: Latin-1, where FFh is a letter",
       "\x1b[0m\xE9\xFF\r\n\x1a" + withFont(SauceRecord("", ""), "Amiga Topaz 1+"),
       "\x1b[37;40méÿ\x1b[0m\n", "\x1b[37;40mΘ\x1b[0m\n"},
      {"no font named", "\x1b[0m\x9B\r\n", "\x1b[37;40m¢\x1b[0m\n", "\x1b[37;40m¢\x1b[0m\n"},
      {"binary text in 850",
       binCells + withFont(BinaryTextSauce(80), "IBM VGA 850"),
       "\x1b[37;40mø\x1b[0m\n",
       {}},
  };
  BothReadings readings;
  for (const auto& piece : pieces) {
    EXPECT_EQ(readings.Printed(piece.Source, readings.full), piece.Full) << piece.What << " full";
    if (!piece.Classic.empty()) {
      EXPECT_EQ(readings.Printed(piece.Source, readings.classic), piece.Classic)
          << piece.What << " classic";
    }
  }
}

}  // namespace
