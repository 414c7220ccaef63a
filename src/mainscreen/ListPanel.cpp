#include <algorithm>
#include <string>

#include "images/GaugeStrip.h"
#include "images/MainScreenImage.h"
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
// A long name has the columns of the name and the extension, and a blank
// before the description. One too long keeps its start and its end, where
// names that share a start (and so an alias) differ, with a mark between.
constexpr std::size_t LongNameWidth = DescriptionColumn - NameColumn - 1;
constexpr std::size_t LongNameEnd = 8;
constexpr char CutMark = '\xAF';  // the double angle quotes of code page 437
constexpr char LeftCutMark = '\xAE';

std::string FittedLongName(std::string_view name) {
  if (name.size() <= LongNameWidth) return std::string(name);
  const std::size_t head = LongNameWidth - 1 - LongNameEnd;
  return std::string(name.substr(0, head)) + CutMark +
         std::string(name.substr(name.size() - LongNameEnd));
}

// The panel's blank rows above and below the entries carry the notes; with
// none, they are as the main screen draws them.
constexpr uint8_t MessageAttr = 0x0F;  // white on black, beside the notes' yellow
constexpr uint8_t FilterRow = 14, FilterColumn = 4, FilterWidth = 40;
constexpr uint8_t OrderRow = 14, OrderColumn = 51, OrderWidth = 26;
constexpr uint8_t NotListedRow = 24, NotListedColumn = 4, NotListedWidth = 73;
constexpr std::string_view FilterLabel = "Find: ";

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
  DrawListNotes(window);
  screen_.ShowMouse();
}

void MainScreen::WriteNote(uint8_t row, uint8_t column, uint8_t width, std::string_view text,
                           bool alignRight, uint8_t attr) {
  const auto at = static_cast<std::size_t>((row - 1) * 80 + (column - 1)) * 2;
  uint8_t* cells = bios_.RealPtr(screen_.VideoSegment(), static_cast<uint16_t>(at));
  std::copy_n(images::MainScreenImage.begin() + static_cast<std::ptrdiff_t>(at), width * 2, cells);
  text = text.substr(0, width);
  const std::size_t first = alignRight ? width - text.size() : 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    cells[(first + k) * 2] = static_cast<uint8_t>(text[k]);
    cells[(first + k) * 2 + 1] = attr;
  }
}

void MainScreen::DrawListNotes(const ListWindow& window) {
  filter_ = window.Filter;
  const bool showFilter = editingFilter_ || !filter_.empty();
  WriteNote(FilterRow, FilterColumn, FilterWidth,
            showFilter ? std::string(FilterLabel) + filter_ : "");

  std::string order;
  if (window.Order != SortKey::Name || window.Reversed) {
    order = "Order: " + std::string(SortKeyName(window.Order));
    if (window.Reversed) order += ", reversed";
  }
  WriteNote(OrderRow, OrderColumn, OrderWidth, order, true);

  notListed_ = window.NotListed;
  hostPath_ = window.HostPath;
  DrawBottomNote();
}

void MainScreen::DrawBottomNote() {
  if (!message_.empty()) {
    WriteNote(NotListedRow, NotListedColumn, NotListedWidth, message_, false, MessageAttr);
    return;
  }
  // A deep folder keeps the end of its path, where it differs from its
  // neighbours, behind a mark.
  std::string note = hostPath_;
  if (note.size() > NotListedWidth)
    note = LeftCutMark + note.substr(note.size() - NotListedWidth + 1);
  if (notListed_ != 0) note = std::to_string(notListed_) + " more names not listed: memory is full";
  WriteNote(NotListedRow, NotListedColumn, NotListedWidth, note);
}

void MainScreen::ShowMessage(std::string_view text) {
  message_ = text;
  DrawBottomNote();
}

void MainScreen::ClearMessage() {
  if (message_.empty()) return;
  message_.clear();
  DrawBottomNote();
}

// The strip shows the marker at the current entry's share of the list.
void MainScreen::DrawGauge(uint32_t index, uint32_t count) {
  // Computed in 64 bits: the marker must stay on the strip for any list size.
  const int64_t k =
      std::clamp<int64_t>(100 * int64_t{index} / (15 * std::max<int64_t>(count, 1)), 0, 6);
  for (int64_t i = 1; i <= 7; ++i) {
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
  if (!entry.LongName.empty()) return WriteAt(NameColumn, row, FittedLongName(entry.LongName));
  WriteAt(NameColumn, row, entry.Name);
  WriteAt(ExtColumn, row, shownExt);
}
