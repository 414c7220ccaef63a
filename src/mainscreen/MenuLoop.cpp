#include "images/PullDownImages.h"
#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MenuSpots.h"
#include "mainscreen/PullDowns.h"
#include "platform/Bios.h"
#include "platform/MouseDriver.h"

namespace {
constexpr uint8_t TitleAttr = 0xD1;  // blue on light magenta, with bright backgrounds
constexpr uint8_t ItemAttr = 0x0D;   // light magenta on black
constexpr uint8_t HighlightAttr = 0xD1;
constexpr uint8_t PathTextRow = 3;     // in the image; screen row 4
constexpr uint8_t PathTextColumn = 4;  // in the image; screen column 14
constexpr uint8_t PathTextWidth = 64;
constexpr uint8_t FirstItemRow = 4;  // screen row of item 1
}  // namespace

void MainScreen::PaintAttributes(uint8_t row, uint8_t firstColumn, uint8_t lastColumn,
                                 uint8_t attr) {
  uint8_t* line = bios::RealPtr(screen_.VideoSegment(), static_cast<uint16_t>((row - 1) * 80 * 2));
  for (int column = firstColumn; column <= lastColumn; ++column) line[(column - 1) * 2 + 1] = attr;
}

void MainScreen::FillPathImage() {
  for (int i = 1; i <= PathTextWidth; ++i) {
    const int cell = (PathTextRow - 1) * images::PathImageWidth + (PathTextColumn - 1) + (i - 1);
    images::PathImage[cell * 2] =
        i <= static_cast<int>(settings_.CurrentDir.size()) ? settings_.CurrentDir[i - 1] : ' ';
    images::PathImage[cell * 2 + 1] = ItemAttr;
  }
}

void MainScreen::OpenPullDown(uint8_t open, uint8_t menu) {
  screen_.WaitRetrace();
  if (open != 0) screen_.RestoreScreen();  // takes the old pull-down and its title away
  screen_.SaveScreen();
  const PullDown& d = PullDowns[menu];
  if (d.Image != nullptr) screen_.PutImage(d.X, 1, d.Width, d.Height, d.Image);
  const MenuSpot& spot = MenuSpots[menu];
  mousedriver::MouseHide();
  PaintAttributes(spot.Row, spot.Column, static_cast<uint8_t>(spot.Column + spot.Width - 1),
                  TitleAttr);
  mousedriver::MouseShow();
}

void MainScreen::MoveHighlight(uint8_t menu, uint8_t fromItem, uint8_t toItem) {
  const PullDown& d = PullDowns[menu];
  const auto firstColumn = static_cast<uint8_t>(d.X + 3);
  const auto lastColumn = static_cast<uint8_t>(d.X + d.Width - 2);
  screen_.WaitRetrace();
  mousedriver::MouseHide();
  // With nothing highlighted yet this falls on the frame row above item 1.
  PaintAttributes(static_cast<uint8_t>(fromItem + 3), firstColumn, lastColumn, ItemAttr);
  PaintAttributes(static_cast<uint8_t>(toItem + 3), firstColumn, lastColumn, HighlightAttr);
  mousedriver::MouseShow();
}

// One pull-down is open at a time; keys and the mouse move between
// pull-downs and items until Enter, Esc or a release of the left button
// ends the loop, and the chosen item then takes effect.
void MainScreen::MenuLoop(uint8_t& menu) {
  uint8_t wanted = menu;
  menu = 0;
  if (wanted < MenuViewMode || wanted > MenuExit)
    return;  // no such menu: nothing to open or report
  uint8_t open = 0, highlighted = 0, target = 0;
  bool armed = false, done = false;  // armed: the left button went down below the menu bar

  FillPathImage();
  while (!done) {
    if (wanted != open && wanted >= MenuViewMode && wanted <= MenuExit) {
      OpenPullDown(open, wanted);
      open = wanted;
      highlighted = 0;
      target = 1;
    }

    const PullDown& d = PullDowns[open];
    if (target != highlighted && target != 0 && d.Selectable == 1) {
      MoveHighlight(open, highlighted, target);
      highlighted = target;
    }

    screen_.PollMouse();
    if (screen_.Mouse().Buttons == 1 && screen_.Mouse().Row != 1) armed = true;
    const bool onItems = screen_.MouseIn(static_cast<uint8_t>(d.X + 3), FirstItemRow,
                                         static_cast<uint8_t>(d.X + d.Width - 2),
                                         static_cast<uint8_t>(d.Height - 1));
    if (armed && screen_.Mouse().Buttons == 0) {
      if (onItems) {
        menu = open;
        highlighted = static_cast<uint8_t>(screen_.Mouse().Row - 3);
      } else {
        armed = false;
      }
      done = true;
    }
    target =
        onItems && screen_.Mouse().Buttons == 1 ? static_cast<uint8_t>(screen_.Mouse().Row - 3) : 0;

    const auto itemCount = static_cast<uint8_t>(d.Height - 4);
    wanted = KeyCode();
    if (wanted == 0) wanted = MouseCode();
    switch (wanted) {
      case InputEnter:
        menu = open;
        done = true;
        break;
      case InputEscape: done = true; break;
      case InputLeft:
        wanted = open == MenuViewMode ? uint8_t{MenuExit} : static_cast<uint8_t>(open - 1);
        break;
      case InputRight:
        wanted = open == MenuExit ? uint8_t{MenuViewMode} : static_cast<uint8_t>(open + 1);
        break;
      case InputDown:
        target = highlighted == itemCount ? 1 : static_cast<uint8_t>(highlighted + 1);
        break;
      case InputUp:
        target = highlighted == 1 ? itemCount : static_cast<uint8_t>(highlighted - 1);
        break;
      default: break;  // a menu number opens on the next pass; the rest means nothing here
    }
  }

  ApplyMenuChoice(menu, highlighted);
  screen_.RestoreScreen();
}
