/*
 * Draws the nine-row list panel and its gauge from the browser's current window. DrawList copies
 * the visible entries, then, with the mouse pointer hidden, has DrawEntry write them, blanks the
 * rows left over and sets the gauge by the position in the list. The text colours are shared
 * state, so they are set before WriteAt is called.
 */
#include <algorithm>
#include <string>

#include "images/GaugeStrip.h"
#include "mainscreen/MainScreen.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/MouseDriver.h"
#include "recognize/SauceInfo.h"

namespace {

constexpr uint8_t PanelRows = 9;
constexpr uint8_t FirstListRow = 15;
constexpr uint8_t LastListRow = 23;
constexpr uint8_t EntryColumn = 4;  // an entry owns columns 4 to 74
constexpr std::string_view EntryBlanks(
    "                                                                       ");
static_assert(EntryBlanks.size() == 71);
constexpr uint8_t NameColumn = 5;
constexpr uint8_t ExtColumn = 13;
constexpr uint8_t DescriptionColumn = 25;
constexpr uint8_t GaugeColumn = 77;
constexpr std::size_t TitleLength = 29;
constexpr std::size_t AuthorLength = 20;

// Description is a borrowed pointer: what it points to must last until the row is drawn.
struct VisibleEntry {
  PString<8> Name;
  PString<4> Ext;
  uint16_t Attr = 0;
  bool IsCurrent = false;
  void* Description = nullptr;
};

void WriteAt(uint8_t column, uint8_t row, std::string_view text) {
  crt::GotoXY(column, row);
  crt::Write(text);
}

}  // namespace

void MainScreen::DrawList(DrawMode mode) {
  if (mode == DrawMode::DrawNone) return;
  uint16_t count = 0, index = 0;
  browser_.GetPosition(count, index);

  // The entries are gathered before the retrace, so that the drawing itself
  // does not walk the list.
  VisibleEntry visible[PanelRows];
  uint8_t shown = 0;
  VisibleEntry next;
  // The walk goes on until NextVisible reports the end; entries past the ninth are dropped to stay
  // inside the array.
  while (browser_.NextVisible(next.Name, next.Ext, next.Attr, next.IsCurrent, next.Description))
    if (shown < PanelRows) visible[shown++] = next;

  screen_.WaitRetrace();
  mousedriver::MouseHide();
  for (uint8_t i = 0; i < shown; ++i) {
    const VisibleEntry& entry = visible[i];
    DrawEntry(static_cast<uint8_t>(FirstListRow + i), entry.Name, entry.Ext, entry.Attr,
              entry.IsCurrent, entry.Description);
  }
  // Without this the leftover rows would take the colours of the last entry drawn, its highlight
  // included.
  screen_.SetColors(0, 0);
  for (uint8_t row = FirstListRow + shown; row <= LastListRow; ++row)
    WriteAt(EntryColumn, row, EntryBlanks);

  // Computed in 32 bits: the marker must stay on the strip for any list size.
  const int32_t k =
      std::clamp<int32_t>(100 * int32_t{index} / (15 * std::max<int32_t>(count, 1)), 0, 6);
  for (int32_t i = 1; i <= 7; ++i) {
    // Seven cells of the strip show at a time: index 5 of 10 gives k = 500 / 150 = 3 and cells 3
    // to 9. As k runs from 0 to 6 the first cell runs from 6 down to 0, so the strip needs at
    // least 13 cells.
    const std::size_t cell = static_cast<std::size_t>(i + 5 - k) * 2;
    crt::GotoXY(GaugeColumn, static_cast<uint8_t>(FirstListRow + i));
    crt::SetTextAttr(images::GaugeStrip[cell + 1]);
    screen_.PutChar(static_cast<char>(images::GaugeStrip[cell]));
  }
  mousedriver::MouseShow();
}

void MainScreen::DrawEntry(uint8_t row, std::string_view name, std::string_view ext, uint16_t attr,
                           bool isCurrent, const void* description) {
  if (isCurrent) screen_.SetColors(7, 1);
  else screen_.SetColors(9, 0);
  // Wipes longer text left by an earlier entry and spreads the row's colours over the whole entry.
  WriteAt(EntryColumn, row, EntryBlanks);

  if (description != nullptr) {
    // Title, blank and author take at most 29 + 1 + 20 = 50 cells, columns 25 to 74, and so end
    // with the entry.
    const auto* sauce = static_cast<const SauceInfo*>(description);
    WriteAt(DescriptionColumn, row,
            std::string(sauce->Title.View().substr(0, TitleLength)) + ' ' +
                std::string(sauce->Author.View().substr(0, AuthorLength)));
  } else if (attr & AttrDrive) {
    WriteAt(DescriptionColumn, row, "VOLUMINE");
  } else if ((attr & dos::Directory) || (attr & AttrParent)) {
    WriteAt(DescriptionColumn, row, "DIRECTORY");
  }

  // A found name's dot shows as a blank; the made-up entries keep their text.
  std::string shownExt(ext);
  if ((attr & (AttrDrive | AttrParent)) == 0 && !shownExt.empty()) shownExt[0] = ' ';
  WriteAt(NameColumn, row, name);
  WriteAt(ExtColumn, row, shownExt);
}
