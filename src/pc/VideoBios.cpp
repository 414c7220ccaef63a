#include "pc/VideoBios.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace pc {

using B = BiosDataArea;

namespace {

constexpr uint8_t Blank = 0x20;
constexpr uint8_t NormalAttr = 0x07;
constexpr uint8_t ClearlessModeBit = 0x80;  // AL bit 7 of a mode set keeps the screen
constexpr uint8_t HiddenCursorBit = 0x20;   // in the start line
constexpr uint8_t ModeControlText80Blink = 0x29;

// The underline cursor a BIOS sets for a character height. A colour mode
// with the 16-line font reports the CGA-compatible shape.
uint16_t DefaultCursorShape(uint8_t characterHeight) {
  return characterHeight == 14 ? 0x0B0C : 0x0607;
}

}  // namespace

bool VideoBios::Interrupt(Registers& regs) {
  switch (regs.AH()) {
    case 0x00: SetMode(regs.AL()); return true;
    case 0x01: SetCursorShape(regs.CX); return true;
    case 0x02: SetCursorPosition(regs.BH(), regs.DH(), regs.DL()); return true;
    case 0x03: {
      const uint8_t page = regs.BH() & 7;
      regs.SetDH(bda_.CursorRow(page));
      regs.SetDL(bda_.CursorColumn(page));
      regs.CX = bda_.Word(B::CursorShape);
      return false;
    }
    case 0x06:
    case 0x07:
      Scroll(regs.AH() == 0x06, regs.AL(), regs.BH(), regs.CH(), regs.CL(), regs.DH(), regs.DL());
      return true;
    case 0x09: WriteCharacters(regs.BH(), regs.AL(), regs.BL(), regs.CX); return true;
    case 0x0F:
      regs.SetAL(bda_.Mode());
      regs.SetAH(static_cast<uint8_t>(bda_.Word(B::Columns)));
      regs.SetBH(bda_.Page());
      return false;
    case 0x10:
      if (regs.AL() == 0x10) {
        SetDacRegister(regs.BX, regs.DH(), regs.CH(), regs.CL());
        return true;
      }
      if (regs.AL() != 0x03) return false;
      SetBlink(regs.BL() != 0);
      return true;
    case 0x11: return CharacterGeneratorService(regs);
    default: return false;  // services this adapter does not have do nothing
  }
}

// AH 11h: AL 00h-04h load into font memory and leave the rows as they are;
// 10h-14h load the same and set the rows the glyphs' height gives.
bool VideoBios::CharacterGeneratorService(const Registers& regs) {
  const bool setsRows = (regs.AL() & 0x10) != 0;
  const auto romFont = [&](uint8_t height) {
    generator_.LoadRomGlyphs(regs.BL());
    if (setsRows) LoadFont(height);
    return true;
  };
  switch (regs.AL() & ~0x10) {
    case 0x00:
      LoadUserFont((static_cast<uint32_t>(regs.ES) << 4) + regs.BP, regs.CX, regs.DX, regs.BL(),
                   regs.BH());
      if (setsRows && regs.BH() > 0) LoadFont(regs.BH());
      return true;
    case 0x01: return romFont(14);
    case 0x02: return romFont(8);
    case 0x03:
      if (setsRows) return false;
      generator_.SelectMaps(regs.BL());
      return true;
    case 0x04: return romFont(16);
    default: return false;
  }
}

void VideoBios::LoadUserFont(uint32_t table, uint16_t count, uint16_t first, uint8_t block,
                             uint8_t rows) {
  // The table is read as the PC's address lines give it: past the last
  // byte of the megabyte it goes on at the first.
  const std::size_t bytes = static_cast<std::size_t>(std::min<int>(count, 256)) * rows;
  std::vector<uint8_t> glyphs(bytes);
  for (std::size_t i = 0; i < bytes; ++i) glyphs[i] = memory_[(table + i) & 0xFFFFF];
  generator_.LoadGlyphs(glyphs.data(), static_cast<int>(count), first, block, rows);
}

void VideoBios::SetMode(uint8_t modeByte) {
  const uint8_t mode = modeByte & ~ClearlessModeBit;
  if (mode != 3 && mode != 7) return;
  bda_.SetByte(B::VideoMode, mode);
  bda_.SetWord(B::Columns, Columns);
  bda_.SetWord(B::PageStart, 0);
  for (uint8_t page = 0; page < 8; ++page) bda_.SetCursor(page, 0, 0);
  bda_.SetByte(B::ActivePage, 0);
  bda_.SetWord(B::CrtcPort, mode == 7 ? 0x3B4 : 0x3D4);
  bda_.SetByte(B::ModeControl, ModeControlText80Blink);
  SetGeometry(mode == 7 ? 14 : 16);
  textColours_ = VgaPalette;
  characters_ = CodePage::Cp437;
  generator_.Reset();
  if (!(modeByte & ClearlessModeBit)) {
    uint8_t* text = memory_ + TextBase();
    for (uint32_t i = 0; i < TextMemorySize; i += 2) {
      text[i] = Blank;
      text[i + 1] = NormalAttr;
    }
  }
}

void VideoBios::SetGeometry(uint8_t characterHeight) {
  // On 400 scan lines a height of 8 gives 50 rows and 14 gives 28.
  const int rows = std::min(ScanLines() / characterHeight, B::MaxRows);
  bda_.SetByte(B::RowsMinusOne, static_cast<uint8_t>(rows - 1));
  bda_.SetWord(B::CharacterHeight, characterHeight);
  // Pages start on 4 KiB boundaries, as the BIOS lays them out.
  const uint32_t bytes = static_cast<uint32_t>(rows) * Columns * 2;
  // 25 rows take 4000 bytes, rounded up to 4096; 28 rows take 4480, rounded up to 8192.
  bda_.SetWord(B::PageSize, static_cast<uint16_t>((bytes + 0xFFF) & ~0xFFFu));
  bda_.SetWord(B::CursorShape, DefaultCursorShape(characterHeight));
}

void VideoBios::LoadFont(uint8_t characterHeight) {
  // The font is loaded into the mode on the screen; rows are recalculated,
  // the cells stay where they are.
  SetGeometry(characterHeight);
}

void VideoBios::SetCursorShape(uint16_t shape) { bda_.SetWord(B::CursorShape, shape); }

void VideoBios::SetCursorPosition(uint8_t page, uint8_t row, uint8_t column) {
  bda_.SetCursor(page, row, column);
}

bool VideoBios::CursorVisible() const {
  // The start line is the high byte of the shape. A cursor left below the last row, say after a
  // change from 50 rows to 25, also counts as hidden.
  const uint8_t start = static_cast<uint8_t>(bda_.Word(B::CursorShape) >> 8);
  const uint8_t page = bda_.Page();
  return (start & HiddenCursorBit) == 0 && bda_.CursorRow(page) < Rows() &&
         bda_.CursorColumn(page) < Columns;
}

uint8_t* VideoBios::Cells(uint8_t page) const {
  const uint32_t screenBytes = static_cast<uint32_t>(Rows()) * Columns * 2;
  // With 50 rows, page 4 would begin at 4 * 8192 = 32768, the end of the text memory; it is pulled
  // back to 24768, where its 8000 bytes still fit.
  const uint32_t offset = std::min<uint32_t>(
      (page & 7) * static_cast<uint32_t>(bda_.Word(B::PageSize)), TextMemorySize - screenBytes);
  return memory_ + TextBase() + offset;
}

void VideoBios::Scroll(bool up, uint8_t lines, uint8_t fillAttr, uint8_t top, uint8_t left,
                       uint8_t bottom, uint8_t right) {
  right = static_cast<uint8_t>(std::min<int>(right, Columns - 1));
  bottom = static_cast<uint8_t>(std::min<int>(bottom, Rows() - 1));
  // This also catches a window that begins beyond the screen, since only its right and bottom
  // edges were clamped.
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  // Shifting by the full height leaves no row to copy, so the whole window is filled.
  const int shift = (lines == 0 || lines >= height) ? height : lines;
  uint8_t* cells = Cells(bda_.Page());
  const size_t width = (right - left + 1) * 2u;
  auto row = [&](int r) { return cells + (r * Columns + left) * 2; };
  // Rows that keep text move by shift; the rows left behind are filled.
  for (int i = 0; i < height - shift; ++i) {
    // Copying starts at the edge the text moves towards, so no row is overwritten before it has
    // been read. Scrolling rows 0 to 24 up by 1 copies row 1 to 0 first and row 24 to 23 last,
    // then fills row 24.
    const int to = up ? top + i : bottom - i;
    const int from = up ? to + shift : to - shift;
    std::memmove(row(to), row(from), width);
  }
  for (int i = height - shift; i < height; ++i) {
    uint8_t* fill = row(up ? top + i : bottom - i);
    for (size_t c = 0; c < width; c += 2) {
      fill[c] = Blank;
      fill[c + 1] = fillAttr;
    }
  }
}

void VideoBios::WriteCharacters(uint8_t page, uint8_t character, uint8_t attr, uint16_t count) {
  page &= 7;
  const int cellsOnScreen = Rows() * Columns;
  // Writing starts at the page's cursor, which does not move. On 25 rows, row 24 and column 78
  // give cell 1998, so a count of 5 writes just two cells. A cursor below the screen writes
  // nothing.
  const int first = bda_.CursorRow(page) * Columns + bda_.CursorColumn(page);
  // The count runs on through the following rows but never past the page.
  const int last = std::min(first + static_cast<int>(count), cellsOnScreen);
  uint8_t* cells = Cells(page);
  for (int i = first; i < last; ++i) {
    cells[i * 2] = character;
    cells[i * 2 + 1] = attr;
  }
}

void VideoBios::SetBlink(bool enable) {
  const uint8_t control = bda_.Byte(B::ModeControl);
  // Only the blink bit changes; the other mode control bits are kept.
  bda_.SetByte(B::ModeControl, enable ? (control | B::BlinkBit) : (control & ~B::BlinkBit));
}

void VideoBios::SetDacRegister(uint16_t dacRegister, uint8_t red, uint8_t green, uint8_t blue) {
  for (std::size_t colour = 0; colour < TextColourDacRegisters.size(); ++colour) {
    if (TextColourDacRegisters[colour] != dacRegister) continue;
    textColours_[colour] = {EightBitLevel(red), EightBitLevel(green), EightBitLevel(blue)};
  }
}

}  // namespace pc
