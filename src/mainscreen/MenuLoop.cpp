#include "images/PullDownImages.h"
#include "mainscreen/InputCodes.h"
#include "mainscreen/MainScreen.h"
#include "mainscreen/MenuSpots.h"
#include "mainscreen/PullDowns.h"

namespace {
constexpr uint8_t TitleAttr = 0xD1;  // blue on light magenta, with bright backgrounds
constexpr uint8_t ItemAttr = 0x0D;   // light magenta on black
constexpr uint8_t HighlightAttr = 0xD1;
constexpr uint8_t PathTextRow = 3;     // in the image; screen row 4
constexpr uint8_t PathTextColumn = 4;  // in the image; screen column 14
constexpr uint8_t PathTextWidth = 64;
constexpr uint8_t FirstItemRow = 4;  // screen row of item 1
constexpr uint8_t FirstMenu = MenuNumber(InputCode::MenuViewMode);
constexpr uint8_t LastMenu = MenuNumber(InputCode::MenuExit);
}  // namespace

void MainScreen::PaintAttributes(uint8_t row, uint8_t firstColumn, uint8_t lastColumn,
                                 uint8_t attr) {
  uint8_t* line = bios_.RealPtr(screen_.VideoSegment(), static_cast<uint16_t>((row - 1) * 80 * 2));
  for (int column = firstColumn; column <= lastColumn; ++column) line[(column - 1) * 2 + 1] = attr;
}

void MainScreen::FillPathImage() {
  for (int i = 1; i <= PathTextWidth; ++i) {
    const int cell = (PathTextRow - 1) * images::PathImageWidth + (PathTextColumn - 1) + (i - 1);
    pathImage_[cell * 2] =
        i <= static_cast<int>(settings_.CurrentDir.size()) ? settings_.CurrentDir[i - 1] : ' ';
    pathImage_[cell * 2 + 1] = ItemAttr;
  }
}

void MainScreen::OpenPullDown(uint8_t open, uint8_t menu) {
  screen_.WaitRetrace();
  if (open != 0) screen_.RestoreScreen();  // takes the old pull-down and its title away
  screen_.SaveScreen();
  const PullDown& pullDown = PullDowns[menu];
  const uint8_t* image =
      menu == MenuNumber(InputCode::MenuPath) ? pathImage_.data() : pullDown.Image;
  if (image != nullptr) screen_.PutImage(pullDown.X, 1, pullDown.Width, pullDown.Height, image);
  const MenuSpot& spot = MenuSpots[menu];
  screen_.HideMouse();
  PaintAttributes(spot.Row, spot.Column, static_cast<uint8_t>(spot.Column + spot.Width - 1),
                  TitleAttr);
  screen_.ShowMouse();
}

void MainScreen::MoveHighlight(uint8_t menu, uint8_t fromItem, uint8_t toItem) {
  const PullDown& pullDown = PullDowns[menu];
  const auto firstColumn = static_cast<uint8_t>(pullDown.X + 3);
  const auto lastColumn = static_cast<uint8_t>(pullDown.X + pullDown.Width - 2);
  screen_.WaitRetrace();
  screen_.HideMouse();
  // With nothing highlighted yet this falls on the frame row above item 1.
  PaintAttributes(static_cast<uint8_t>(fromItem + 3), firstColumn, lastColumn, ItemAttr);
  PaintAttributes(static_cast<uint8_t>(toItem + 3), firstColumn, lastColumn, HighlightAttr);
  screen_.ShowMouse();
}

// One pull-down is open at a time; keys and the mouse move between
// pull-downs and items until Enter, Esc or a release of the left button
// ends the loop, and the chosen item then takes effect. The right button
// means nothing here.
InputCode MainScreen::MenuLoop(InputCode menu) {
  if (!IsMenu(menu)) return InputCode::None;  // no such menu: nothing to open or report
  uint8_t wanted = MenuNumber(menu), chosen = 0;
  uint8_t open = 0, highlighted = 0, target = 0;
  bool armed = false, done = false;  // armed: the left button went down below the menu bar

  FillPathImage();
  while (!done) {
    if (wanted != open && wanted >= FirstMenu && wanted <= LastMenu) {
      OpenPullDown(open, wanted);
      open = wanted;
      highlighted = 0;
      target = 1;
    }

    const PullDown& pullDown = PullDowns[open];
    if (target != highlighted && target != 0 && pullDown.Selectable == 1) {
      MoveHighlight(open, highlighted, target);
      highlighted = target;
    }

    screen_.PollMouse();
    const MouseState& mouse = screen_.Mouse();
    if (mouse.Buttons == 1 && mouse.Row != 1) armed = true;
    const bool onItems = screen_.MouseIn(static_cast<uint8_t>(pullDown.X + 3), FirstItemRow,
                                         static_cast<uint8_t>(pullDown.X + pullDown.Width - 2),
                                         static_cast<uint8_t>(pullDown.Height - 1));
    if (armed && mouse.Buttons == 0) {
      if (onItems) {
        chosen = open;
        highlighted = static_cast<uint8_t>(mouse.Row - 3);
      } else {
        armed = false;
      }
      done = true;
    }
    target = onItems && mouse.Buttons == 1 ? static_cast<uint8_t>(mouse.Row - 3) : 0;

    const auto itemCount = static_cast<uint8_t>(pullDown.Height - 4);
    InputCode input = KeyCode();
    if (input == InputCode::None) {
      const MouseInput pressed = MouseCode();
      if (!pressed.RightButton) input = pressed.Code;
    }
    wanted = IsMenu(input) ? MenuNumber(input) : 0;
    switch (input) {
      case InputCode::Enter:
        chosen = open;
        done = true;
        break;
      case InputCode::Escape: done = true; break;
      case InputCode::Left:
        wanted = open == FirstMenu ? LastMenu : static_cast<uint8_t>(open - 1);
        break;
      case InputCode::Right:
        wanted = open == LastMenu ? FirstMenu : static_cast<uint8_t>(open + 1);
        break;
      case InputCode::Down:
        target = highlighted == itemCount ? 1 : static_cast<uint8_t>(highlighted + 1);
        break;
      case InputCode::Up:
        target = highlighted == 1 ? itemCount : static_cast<uint8_t>(highlighted - 1);
        break;
      default: break;  // a menu opens on the next pass; the rest means nothing here
    }
  }

  ApplyMenuChoice(chosen, highlighted);
  screen_.RestoreScreen();
  return MenuOfNumber(chosen);
}
