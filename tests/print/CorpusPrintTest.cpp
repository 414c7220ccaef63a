/*
 * Prints the corpus folder's files, .tsv and .md ones aside, with three readers, and checks each
 * printed text against a second account of the same file. A piece recognized as art goes to
 * CompareArt, which replays its lines on a VirtualTerminal and sets every compared cell beside
 * what ComposePicture draws of the interpreted cells. Other files go to CompareText, which takes
 * its cells from a TextPrinter. Both return an empty string on agreement and otherwise the first
 * difference, so the failure message names the place. Without a corpus folder the test is skipped.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ansi/ClassicInterpreter.h"
#include "ansi/FullInterpreter.h"
#include "host/Cp437.h"
#include "host/Palette.h"
#include "host/Picture.h"
#include "host/VirtualTerminal.h"
#include "print/ProgramReader.h"
#include "print/TextPrinter.h"
#include "support/Corpus.h"
#include "support/TestPc.h"

// The printed rows of every real piece, replayed on a terminal model, show
// what the view shows: the screen's glyphs and colours for art, the text
// view's rows for text.
namespace {

constexpr int PageRows = 25;

// The colour as the parameters of a 24-bit SGR sequence without the leading 38 or 48, the form the
// terminal model's cells are compared in: black is "2;0;0;0".
std::string Colour(uint8_t index) {
  const host::Rgb rgb = host::VgaColour(index);
  return "2;" + std::to_string(rgb.R) + ';' + std::to_string(rgb.G) + ';' + std::to_string(rgb.B);
}

// What the view shows is what the terminal host draws of the video memory.
struct Shown {
  // Two bytes a cell, the character and then its attribute, row after row without padding.
  std::vector<uint8_t> Cells;
  // Stays 80 when no rows are delivered, so the division in CompareArt has a divisor.
  int Width = 80;
  bool BrightBackgrounds = false;
};

// The printed lines, in pages, each through a terminal of its own that
// starts where the one before left the colours (the reset of each row).
std::vector<std::string> Lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // After the loop start is one past the last line end, which is the text's size only if the text
  // ends in one: "a\nb" leaves 2 against 3.
  for (std::size_t end; (end = printed.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(printed.substr(start, end - start));
  EXPECT_EQ(start, printed.size()) << "the last row has no line end";
  return lines;
}

std::string CompareArt(const std::vector<std::string>& lines, const Shown& shown) {
  const int rows = static_cast<int>(shown.Cells.size() / (2 * shown.Width));
  if (static_cast<int>(lines.size()) != rows)
    return std::to_string(lines.size()) + " lines for " + std::to_string(rows) + " rows";
  // The screen shows 80 columns of a wider piece, a narrower one in full.
  const int columns = std::min(shown.Width, 80);
  // ComposePicture is asked for 80 columns, so the page has that width even for a narrower piece,
  // whose right part stays zero and is not compared.
  std::vector<uint8_t> page(2 * 80 * PageRows);
  for (int top = 0; top < rows; top += PageRows) {
    // The row beyond the page takes the cursor after the last line end; without it the 25th row
    // would scroll the first one away.
    VirtualTerminal terminal(shown.Width, PageRows + 1);
    std::fill(page.begin(), page.end(), 0);
    for (int row = top; row < std::min(rows, top + PageRows); ++row) {
      terminal.Write(lines[row] + "\r\n");
      std::copy_n(shown.Cells.begin() + 2 * shown.Width * row, 2 * columns,
                  page.begin() + 2 * 80 * (row - top));
    }
    // Read once for the whole page, so the row named is the page's first one.
    if (!terminal.Faults().empty())
      return "row " + std::to_string(top) + ": " + terminal.Faults()[0];
    pc::Display display;
    display.Rows = PageRows;
    // Attribute bit 7 means either blinking or a bright background, so one setting is the opposite
    // of the other.
    display.BlinkEnabled = !shown.BrightBackgrounds;
    display.Cells = page.data();
    const host::TerminalPicture picture = host::ComposePicture(display, {80, PageRows}, false);
    for (int row = 0; row < std::min(PageRows, rows - top); ++row) {
      for (int column = 0; column < columns; ++column) {
        const host::DrawnCell& wanted = picture.At(column, row);
        const VirtualTerminal::Cell& cell = terminal.At(column, row);
        const uint8_t attribute = page[2 * (80 * row + column) + 1];
        const bool blinks = !shown.BrightBackgrounds && (attribute & 0x80) && wanted.Glyph != ' ';
        // An empty string is a background no sequence has set, which counts as black.
        const std::string background = cell.Background.empty() ? Colour(0) : cell.Background;
        // A blank shows no foreground, so its blinking is not compared, nor is a foreground the
        // view leaves open as AnyColour.
        if (cell.Glyph != host::Cp437Glyph(wanted.Glyph) ||
            background != Colour(wanted.Background) ||
            (wanted.Foreground != host::AnyColour &&
             cell.Foreground != Colour(wanted.Foreground)) ||
            (wanted.Glyph != ' ' && cell.Blinking != blinks))
          return "row " + std::to_string(top + row) + " column " + std::to_string(column);
      }
    }
  }
  return {};
}

// The text view's rows: its 80 columns of each line, its colours the
// terminal's own.
std::string CompareText(const std::vector<std::string>& lines, const std::string& path) {
  std::string cells;
  print::OutputBuffer buffer([&](std::string_view bytes) { cells += bytes; });
  print::TextPrinter printer(cli::OutputFormat::Bin, buffer);
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  printer.Print({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  printer.Finish();
  buffer.Flush();
  // A row of the Bin format is 80 cells of two bytes.
  if (lines.size() * 160 != cells.size()) return "not one line a row";
  for (std::size_t row = 0; row < lines.size(); ++row) {
    // A character takes at least one byte, so a terminal one column wider than the line's bytes
    // never wraps it.
    VirtualTerminal terminal(static_cast<int>(lines[row].size()) + 1, 2);
    terminal.Write(lines[row]);
    if (!terminal.Faults().empty())
      return "row " + std::to_string(row) + ": " + terminal.Faults()[0];
    for (int column = 0; column < std::min(80, terminal.Columns()); ++column) {
      const auto character = static_cast<uint8_t>(cells[160 * row + 2 * column]);
      const VirtualTerminal::Cell& cell = terminal.At(column, 0);
      if (cell.Glyph != host::Cp437Glyph(character) || !cell.Foreground.empty())
        return "row " + std::to_string(row) + " column " + std::to_string(column);
    }
  }
  return {};
}

TEST(CorpusPrint, EveryPieceShowsWhatTheViewShows) {
  if (!std::filesystem::is_directory(CorpusFolder()))
    GTEST_SKIP() << "no corpus beside the project";
  TestPc pc;
  ViewerSettings extended;
  extended.ExtendedColors = true;
  ClassicInterpreter classic(pc.Services.Dos());
  FullInterpreter full(pc.Services.Dos());
  print::ProgramReader blinking(pc.Services, ViewerSettings{}, classic),
      brightBackgrounds(pc.Services, extended, classic),
      fullReading(pc.Services, ViewerSettings{}, full);
  int pieces = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CorpusFolder())) {
    for (print::ProgramReader* readerOf : {&blinking, &brightBackgrounds, &fullReading}) {
      print::ProgramReader& reader = *readerOf;
      const std::string path = entry.path().string();
      if (!entry.is_regular_file() || path.ends_with(".tsv") || path.ends_with(".md")) continue;
      // Counts a piece for the first reader alone, so three readings of it add one.
      pieces += readerOf == &blinking;
      bool isAnsi = false;
      ASSERT_EQ(reader.Recognize(path, isAnsi), "") << path;
      std::string printed;
      // The text is compared while this buffer still lives and without a Flush, so PrintFiles has
      // to hand on its last bytes before it returns.
      print::OutputBuffer buffer([&](std::string_view bytes) { printed += bytes; });
      ASSERT_EQ(print::PrintFiles(std::vector{path}, {}, reader, buffer, stderr), 0) << path;
      if (!isAnsi) {
        EXPECT_EQ(CompareText(Lines(printed), path), "") << path;
        continue;
      }
      Shown shown;
      print::PieceColours colours;
      // A second reading of the piece, apart from the printed one, collects its cells; the rows
      // may come in several blocks, which are joined in order.
      ASSERT_EQ(reader.Interpret(path, colours,
                                 [&](std::span<const uint8_t> rows, int width) {
                                   shown.Cells.insert(shown.Cells.end(), rows.begin(), rows.end());
                                   shown.Width = width;
                                 }),
                "")
          << path;
      shown.BrightBackgrounds = colours.BrightBackgrounds;
      EXPECT_EQ(CompareArt(Lines(printed), shown), "") << path;
    }
  }
  // A folder that holds no pieces must not pass as success.
  EXPECT_GT(pieces, 0);
}

}  // namespace
