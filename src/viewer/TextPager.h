#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Dos.h"
#include "viewer/ModemPacer.h"
#include "viewer/Pager.h"
#include "viewer/PaintMode.h"
#include "viewer/TextLines.h"

// A plain text, paged line by line in white on black, 80 columns to a row:
// every character goes through the BIOS one at a time, so the emulated
// line's wait can sit before each of them.
class TextPager final : public Pager {
 public:
  // Opens the text and finds where its last page starts. May let
  // ViewLeftEarly, SignalReceived and pc::RunTimeError through (see
  // TextLines).
  TextPager(const PagerContext& context, dos::Runtime& dos, std::string_view path,
            std::function<bool()> escDown);

  void PaintPage() override;
  void LineUp() override;
  void LineDown() override;
  void PageUp() override;
  void PageDown() override;
  void GoHome() override;
  void GoEnd() override;
  bool AtEnd() const override { return top_ == lastTop_; }
  AutoScrollStart HowAutoScrollStarts() const override { return AutoScrollStart::AtOnce; }
  // Closes the text file.
  void Close() override { lines_.Close(); }

  // The text position of the page's first line.
  int32_t TopPosition() const { return top_; }

 private:
  void Paint(PaintMode mode);
  // Draws the line from `from` on at a 1-based row; returns the next line's
  // start.
  int32_t DrawLine(uint8_t row, int32_t from);
  void SetCursor(uint8_t row, uint8_t column);

  PagerContext context_;
  ModemPacer pacer_;
  TextLines lines_;
  // The starts of the page's first and last lines, and of the last page's
  // first line. The top moves first, then the bottom, so the bottom stays
  // ScreenRows - 1 lines below the top between moves.
  int32_t top_ = 0;
  int32_t bottom_ = 0;
  int32_t lastTop_ = 0;
};
