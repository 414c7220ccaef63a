#pragma once
#include <array>
#include <cstdint>

#include "pc/BiosDataArea.h"
#include "pc/CharacterGenerator.h"
#include "pc/CodePage.h"
#include "pc/Registers.h"
#include "pc/VgaPalette.h"

namespace pc {

// The video BIOS of a colour text adapter with a monochrome mode: text
// modes 3 and 7, cursor, scrolling, character output, blink, the DAC's
// colours, the ROM fonts that give 28 and 50 rows and the glyphs a program
// loads in their place. Its state is the BIOS data area, the text video
// memory and the character generator.
class VideoBios {
 public:
  static constexpr uint32_t ColourTextBase = 0xB8000;
  static constexpr uint32_t MonoTextBase = 0xB0000;
  static constexpr uint32_t TextMemorySize = 0x8000;  // 32 KiB of pages
  static constexpr int Columns = 80;

  explicit VideoBios(uint8_t* memory) : memory_(memory), bda_(memory) {}

  // INT 10h: decodes the registers and calls the service. Returns false for a
  // query that changes nothing (the caller's idle tracking wants to know).
  bool Interrupt(Registers& regs);

  void SetMode(uint8_t mode);
  void SetCursorShape(uint16_t shape);
  void SetCursorPosition(uint8_t page, uint8_t row, uint8_t column);
  // lines 0 clears the window; up moves text towards the top.
  void Scroll(bool up, uint8_t lines, uint8_t fillAttr, uint8_t top, uint8_t left, uint8_t bottom,
              uint8_t right);
  void WriteCharacters(uint8_t page, uint8_t character, uint8_t attr, uint16_t count);
  void SetBlink(bool enable);
  // A video DAC register, six bits a primary; only those the text colours
  // show change what the screen shows. Setting a mode puts the PC's own
  // colours back.
  void SetDacRegister(uint16_t dacRegister, uint8_t red, uint8_t green, uint8_t blue);
  void LoadFont(uint8_t characterHeight);
  // Glyphs of `rows` bytes each at `table` in the PC's memory, into a
  // block of font memory from a first character on.
  void LoadUserFont(uint32_t table, uint16_t count, uint16_t first, uint8_t block, uint8_t rows);
  // The code page whose font the character generator draws with, as DOS
  // loads it on a switch of code page; a mode set loads the ROM's 437 again.
  void LoadCodePage(CodePage page) { characters_ = page; }
  CodePage Characters() const { return characters_; }

  // Where the visible page's cells begin, and how many rows it has.
  uint8_t* VisibleCells() const { return Cells(bda_.Page()); }
  int Rows() const { return bda_.Rows(); }
  bool CursorVisible() const;
  // The sixteen text colours as the DAC shows them now.
  const std::array<Rgb, 16>& TextColours() const { return textColours_; }
  CharacterGenerator& Generator() { return generator_; }
  const CharacterGenerator& Generator() const { return generator_; }

 private:
  uint32_t TextBase() const { return bda_.Monochrome() ? MonoTextBase : ColourTextBase; }
  // The cells of a page, kept within the text memory whatever the BIOS data
  // area says.
  uint8_t* Cells(uint8_t page) const;
  int ScanLines() const { return bda_.Monochrome() ? 350 : 400; }
  void SetGeometry(uint8_t characterHeight);
  bool CharacterGeneratorService(const Registers& regs);

  uint8_t* memory_;
  BiosDataArea bda_;
  std::array<Rgb, 16> textColours_ = VgaPalette;
  CodePage characters_ = CodePage::Cp437;
  CharacterGenerator generator_;
};

}  // namespace pc
