#include <algorithm>
#include <string>

#include "images/GaugeStrip.h"
#include "mainscreen/MainScreen.h"

namespace {

constexpr std::size_t PanelRows = 9;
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

}  // namespace

void MainScreen::WriteAt(uint8_t column, uint8_t row, std::string_view text) {
  console_.GotoXY(column, row);
  console_.Write(text);
}

void MainScreen::DrawList(const ListWindow& window, DrawMode mode) {
  if (mode == DrawMode::DrawNone) return;
  const std::size_t shown = std::min(window.Entries.size(), PanelRows);
  if (window.CurrentRow < window.Entries.size()) {
    const BrowserEntry& current = window.Entries[window.CurrentRow];
    currentName_ = current.Name + current.Ext;
    currentAttr_ = current.Attr;
  }
  screen_.WaitRetrace();
  screen_.HideMouse();
  for (std::size_t i = 0; i < shown; ++i) {
    DrawEntry(static_cast<uint8_t>(FirstListRow + i), window.Entries[i], i == window.CurrentRow);
  }
  screen_.SetColors(0, 0);
  for (auto row = static_cast<uint8_t>(FirstListRow + shown); row <= LastListRow; ++row)
    WriteAt(EntryColumn, row, EntryBlanks);
  DrawGauge(window.Index, window.Count);
  screen_.ShowMouse();
}

// The strip shows the marker at the current entry's share of the list.
void MainScreen::DrawGauge(uint16_t index, uint16_t count) {
  // Computed in 32 bits: the marker must stay on the strip for any list size.
  const int32_t k =
      std::clamp<int32_t>(100 * int32_t{index} / (15 * std::max<int32_t>(count, 1)), 0, 6);
  for (int32_t i = 1; i <= 7; ++i) {
    const auto cell = static_cast<std::size_t>(i + 5 - k) * 2;
    console_.GotoXY(GaugeColumn, static_cast<uint8_t>(FirstListRow + i));
    console_.SetTextAttr(images::GaugeStrip[cell + 1]);
    screen_.PutChar(static_cast<char>(images::GaugeStrip[cell]));
  }
}

void MainScreen::DrawEntry(uint8_t row, const BrowserEntry& entry, bool isCurrent) {
  if (isCurrent) screen_.SetColors(7, 1);
  else screen_.SetColors(9, 0);
  WriteAt(EntryColumn, row, EntryBlanks);

  if (entry.Description) {
    WriteAt(DescriptionColumn, row,
            std::string(entry.Description->Title.View().substr(0, TitleLength)) + ' ' +
                std::string(entry.Description->Author.View().substr(0, AuthorLength)));
  } else if (entry.Attr & AttrDrive) {
    WriteAt(DescriptionColumn, row, "VOLUMINE");
  } else if ((entry.Attr & dos::Directory) || (entry.Attr & AttrParent)) {
    WriteAt(DescriptionColumn, row, "DIRECTORY");
  }

  // A found name's dot shows as a blank; the made-up entries keep their text.
  std::string shownExt(entry.Ext);
  if ((entry.Attr & (AttrDrive | AttrParent)) == 0 && !shownExt.empty()) shownExt[0] = ' ';
  WriteAt(NameColumn, row, entry.Name);
  WriteAt(ExtColumn, row, shownExt);
}
