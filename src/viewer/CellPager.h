#pragma once
#include <cstdint>

#include "platform/Dos.h"
#include "viewer/CellImage.h"
#include "viewer/ModemPacer.h"
#include "viewer/PageSpan.h"
#include "viewer/Pager.h"
#include "viewer/PaintMode.h"

// The cell image of converted ANSI art, paged line by line and, where the
// picture is wider than the screen, panned column by column. At the
// emulated line's speed each paint is paced cell by cell; otherwise it
// waits for the retrace and copies the page at once.
class CellPager final : public Pager {
 public:
  // Opens the cell file of `cellCount` cells of `lineWidth` to a line. May
  // let pc::RunTimeError through (see CellImage).
  CellPager(const PagerContext& context, dos::Runtime& dos, int32_t cellCount, int16_t lineWidth);

  void PaintPage() override;
  // The page at once whatever the line's speed, in place of whatever the
  // screen showed: the rows below a short picture are blanked.
  void PaintPageAtOnce();
  void LineUp() override;
  void LineDown() override;
  void PageUp() override;
  void PageDown() override;
  void GoHome() override;
  void GoEnd() override;
  // A picture wider than the screen shows 80 of its columns; a pan moves
  // them by a step.
  bool Pans() const override { return lineWidth_ > PageSpan::ScreenColumns; }
  void PanLeft() override;
  void PanRight() override;
  bool AtEnd() const override;
  AutoScrollStart HowAutoScrollStarts() const override { return AutoScrollStart::AfterKeysUp; }
  // Closes and erases the cell file.
  void Close() override;

  // The picture cell at the page's top left corner, and the first picture
  // column the screen shows.
  int32_t TopPosition() const { return top_; }
  int16_t LeftColumn() const { return leftColumn_; }

 private:
  PageSpan Page() const;
  void Paint(PaintMode mode);
  void PaintPaced(const PageSpan& span, uint16_t firstRow);

  PagerContext context_;
  dos::Runtime& dos_;
  ModemPacer pacer_;
  CellImage image_;
  int16_t lineWidth_;
  int32_t top_ = 0;
  int16_t leftColumn_ = 0;
};
