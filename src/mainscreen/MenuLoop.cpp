#include "app/ViewerApp.h"
#include "images/PullDownImages.h"
#include "mainscreen/InputCodes.h"
#include "mainscreen/MenuSpots.h"
#include "mainscreen/PullDowns.h"
#include "platform/Bios.h"
#include "platform/MouseDriver.h"

namespace {
constexpr uint8_t TitleAttr = 0xD1;        // blue on light magenta, with bright backgrounds
constexpr uint8_t ItemAttr = 0x0D;         // light magenta on black
constexpr uint8_t HighlightAttr = 0xD1;
constexpr uint8_t PathTextRow = 3;         // in the image; screen row 4
constexpr uint8_t PathTextColumn = 4;      // in the image; screen column 14
constexpr uint8_t PathTextWidth = 64;
constexpr uint8_t FirstItemRow = 4;        // screen row of item 1
}  // namespace

void ViewerApp::PaintAttributes(uint8_t row, uint8_t firstColumn, uint8_t lastColumn,
                                uint8_t attr) {
  uint8_t* line = bios::RealPtr(VideoSegment(), static_cast<uint16_t>((row - 1) * 80 * 2));
  for (int column = firstColumn; column <= lastColumn; ++column) line[(column - 1) * 2 + 1] = attr;
}

void ViewerApp::FillPathImage() {
  for (int i = 1; i <= PathTextWidth; ++i) {
    const int cell = (PathTextRow - 1) * images::PathImageWidth + (PathTextColumn - 1) + (i - 1);
    images::PathImage[cell * 2] = i <= static_cast<int>(CurrentDir.size()) ? CurrentDir[i - 1] : ' ';
    images::PathImage[cell * 2 + 1] = ItemAttr;
  }
}

void ViewerApp::MenuLoop(uint8_t& menu) {
  uint8_t wanted = menu;
  menu = 0;
  if (wanted < MenuViewMode || wanted > MenuExit) return;   // no such menu: nothing to open or report
  uint8_t open = 0, highlighted = 0, target = 0;
  bool armed = false, done = false;

  FillPathImage();
  while (!done) {
    if (wanted != open && wanted >= MenuViewMode && wanted <= MenuExit) {
      WaitRetrace();
      if (open != 0) RestoreScreen();   // takes the old pull-down and its title away
      highlighted = 0;
      target = 1;
      open = wanted;
      SaveScreen();
      const PullDown& opened = PullDowns[open];
      if (opened.Image != nullptr) PutImage(opened.X, 1, opened.Width, opened.Height, opened.Image);
      const MenuSpot& spot = MenuSpots[open];
      mousedriver::MouseHide();
      PaintAttributes(spot.Row, spot.Column, static_cast<uint8_t>(spot.Column + spot.Width - 1),
                      TitleAttr);
      mousedriver::MouseShow();
    }

    const PullDown& d = PullDowns[open];
    const auto firstColumn = static_cast<uint8_t>(d.X + 3);
    const auto lastColumn = static_cast<uint8_t>(d.X + d.Width - 2);
    const auto lastItemRow = static_cast<uint8_t>(d.Height - 1);
    const auto itemCount = static_cast<uint8_t>(d.Height - 4);

    if (target != highlighted && target != 0 && d.Selectable == 1) {
      WaitRetrace();
      mousedriver::MouseHide();
      // With nothing highlighted yet this falls on the frame row above item 1.
      PaintAttributes(static_cast<uint8_t>(highlighted + 3), firstColumn, lastColumn, ItemAttr);
      PaintAttributes(static_cast<uint8_t>(target + 3), firstColumn, lastColumn, HighlightAttr);
      highlighted = target;
      mousedriver::MouseShow();
    }

    PollMouse();
    if (Mouse.Buttons == 1 && Mouse.Row != 1) armed = true;
    const bool onItems = MouseIn(firstColumn, FirstItemRow, lastColumn, lastItemRow);
    if (armed && Mouse.Buttons == 0) {
      if (onItems) {
        menu = open;
        highlighted = static_cast<uint8_t>(Mouse.Row - 3);
      } else {
        armed = false;
      }
      done = true;
    }
    target = onItems && Mouse.Buttons == 1 ? static_cast<uint8_t>(Mouse.Row - 3) : 0;

    wanted = KeyCode();
    if (wanted == 0) wanted = MouseCode();
    switch (wanted) {
      case InputEnter: menu = open; done = true; break;
      case InputEscape: done = true; break;
      case InputLeft: wanted = open == MenuViewMode ? uint8_t{MenuExit} : static_cast<uint8_t>(open - 1); break;
      case InputRight: wanted = open == MenuExit ? uint8_t{MenuViewMode} : static_cast<uint8_t>(open + 1); break;
      case InputDown: target = highlighted == itemCount ? 1 : static_cast<uint8_t>(highlighted + 1); break;
      case InputUp: target = highlighted == 1 ? itemCount : static_cast<uint8_t>(highlighted - 1); break;
      default: break;   // a menu number opens on the next pass; the rest means nothing here
    }
  }

  ApplyMenuChoice(menu, highlighted);
  if (open != 0) RestoreScreen();
}
