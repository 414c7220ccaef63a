/*
 * Shows a framed, scrolling text window by writing straight into 80-column video memory. Show
 * gathers and wraps the lines, saves the screen rows it will cover, then alternates Draw with a
 * key read until Esc and copies the saved rows back. The scroll position is the index of the top
 * line, held between 0 and the start of the last page; Draw repaints the whole window from it each
 * time. The mouse pointer is hidden around each change of the screen.
 */
#include "recognize/InfoWindow.h"

#include <algorithm>
#include <cstring>

#include "recognize/InfoLines.h"

namespace {

// The frame's corners, 0-based screen cells; the text sits inside it with a
// blank column either side.
constexpr uint8_t Left = 4, Top = 2;
// Frame, blank, 68 columns of text, blank, frame: columns 4 to 75.
constexpr uint8_t Right = Left + InfoWindow::TextWidth + 3;
constexpr uint8_t Bottom = Top + InfoWindow::TextRows + 1;
constexpr uint8_t FrameAttr = 0x1F;  // bright white on blue
constexpr uint8_t TextAttr = 0x1E;   // yellow on blue
// Whole rows from the top of the screen down to the frame's bottom, two bytes a cell: 80 * 23 * 2
// = 3680.
constexpr std::size_t CoveredBytes = 80 * (Bottom + 1) * 2;

constexpr char Horizontal = '\xCD', Vertical = '\xBA';
constexpr char TopLeft = '\xC9', TopRight = '\xBB', BottomLeft = '\xC8', BottomRight = '\xBC';

constexpr char Escape = 27;
// The second byte ReadKey gives for a key without a character, after a first byte of 0.
enum : uint8_t {
  HomeKey = 0x47,
  UpKey = 0x48,
  PageUpKey = 0x49,
  EndKey = 0x4F,
  DownKey = 0x50,
  PageDownKey = 0x51
};

// A line wider than the window goes on in the rows below it, so that a long
// path is read whole.
std::vector<std::string> Wrapped(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    std::size_t at = 0;
    // The body runs before the test, so an empty line still makes a row. A line of 68 makes one
    // row, one of 150 makes three, from 0, 68 and 136.
    do rows.push_back(line.substr(at, InfoWindow::TextWidth));
    while ((at += InfoWindow::TextWidth) < line.size());
  }
  return rows;
}

}  // namespace

void InfoWindow::PutText(uint8_t column, uint8_t row, std::string_view text, uint8_t attr) {
  // Nothing is clipped here: text that runs past column 79 would go on in the next row, so callers
  // keep it short enough.
  uint8_t* cell = screen_.VideoMemory() + (row * 80 + column) * 2;
  for (const char ch : text) {
    *cell++ = static_cast<uint8_t>(ch);
    *cell++ = attr;
  }
}

void InfoWindow::Draw(const std::vector<std::string>& lines, std::size_t first) {
  constexpr std::size_t Inside = Right - Left - 1;
  screen_.WaitRetrace();
  screen_.HideMouse();
  PutText(Left, Top, std::string(1, TopLeft) + std::string(Inside, Horizontal) + TopRight,
          FrameAttr);
  PutText(Left + 2, Top, " Information ", FrameAttr);
  for (uint8_t row = 0; row < TextRows; ++row) {
    const std::size_t index = first + row;
    std::string text = index < lines.size() ? lines[index] : std::string();
    // Padding to the full width wipes what the row showed before scrolling.
    text.resize(TextWidth, ' ');
    PutText(Left, static_cast<uint8_t>(Top + 1 + row), std::string(1, Vertical) + ' ', FrameAttr);
    PutText(Left + 2, static_cast<uint8_t>(Top + 1 + row), text, TextAttr);
    PutText(Right - 1, static_cast<uint8_t>(Top + 1 + row), std::string(1, ' ') + Vertical,
            FrameAttr);
  }
  PutText(Left, Bottom, std::string(1, BottomLeft) + std::string(Inside, Horizontal) + BottomRight,
          FrameAttr);
  const std::size_t last = std::min(lines.size(), first + TextRows);
  const std::string place = " " + std::to_string(first + 1) + "-" + std::to_string(last) + " of " +
                            std::to_string(lines.size()) + "  Esc closes ";
  // Set from the right, so that it ends two columns before the corner however many digits it has.
  PutText(static_cast<uint8_t>(Right - 1 - place.size()), Bottom, place, FrameAttr);
  screen_.ShowMouse();
}

void InfoWindow::Show(std::string_view path, bool isFolder) {
  const std::vector<std::string> lines = Wrapped(InfoLinesFor(dos_, recognizer_, path, isFolder));
  // The copy must be taken before the first Draw, which overwrites these cells.
  std::vector<uint8_t> covered(screen_.VideoMemory(), screen_.VideoMemory() + CoveredBytes);
  // Keys typed before the window opened were meant for the screen below.
  while (console_.KeyPressed()) console_.ReadKey();

  const std::size_t lastFirst = lines.size() > TextRows ? lines.size() - TextRows : 0;
  std::size_t first = 0;
  for (bool open = true; open;) {
    Draw(lines, first);
    const char key = console_.ReadKey();
    if (key == Escape) open = false;
    // Esc leaves through here too, as the loop's own test then ends it. Only after a 0 is there a
    // second byte to read.
    if (key != 0) continue;
    switch (static_cast<uint8_t>(console_.ReadKey())) {
      case UpKey: first = first > 0 ? first - 1 : 0; break;
      case DownKey: first = std::min(first + 1, lastFirst); break;
      // Compared before subtracting, because the index is unsigned and would wrap below 0.
      case PageUpKey: first = first > TextRows ? first - TextRows : 0; break;
      case PageDownKey: first = std::min(first + TextRows, lastFirst); break;
      case HomeKey: first = 0; break;
      case EndKey: first = lastFirst; break;
      default: break;
    }
  }

  screen_.WaitRetrace();
  screen_.HideMouse();
  std::memcpy(screen_.VideoMemory(), covered.data(), covered.size());
  screen_.ShowMouse();
}
