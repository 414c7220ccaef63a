#include "viewer/FileView.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/MouseDriver.h"
#include "viewer/ViewCommands.h"

using enum ViewCommand;

// A view covers the main screen from the pick to Esc or a click. The pointer
// stays hidden the whole time: it only tells, by its row, whether to scroll.
void FileView::ViewFile(std::string_view path) {
  const dos::PathStr name = path;
  AutoScrollStop = ViewNone;
  mousedriver::MouseHide();
  screen_.SaveScreen();
  try {
    OpenView(name);
    screen_.MoveMouse(320, static_cast<int16_t>(4 * ScreenRows));  // the middle row, column 41
    RunViewKeys();
  } catch (const ViewLeftEarly&) {
    // Esc still down would reach the main screen as a fresh key.
    while (ReadViewKey() != ViewNone) {}
  }
  CloseView();
}

void FileView::RunViewKeys() {
  ViewCommand command = ViewNone;
  do {
    command = ReadViewKey();
    // Where the keyboard reports releases this read sees the key that
    // stopped the auto-scroll as it stands: still down, or let go. Without
    // releases it has gone up as soon as it was seen, so it counts here once
    // more.
    if (command == ViewNone && !KeyReleasesReported) command = AutoScrollStop;
    AutoScrollStop = ViewNone;
    switch (command) {
      case ViewLineDown: LineDown(); break;
      case ViewLineUp: LineUp(); break;
      case ViewPageDown: PageDown(); break;
      case ViewPageUp: PageUp(); break;
      case ViewHome: GoHome(); break;
      case ViewEnd: GoEnd(); break;
      case ViewPanLeft: PanLeft(); break;
      case ViewPanRight: PanRight(); break;
      default: break;
    }
    screen_.PollMouse();
    if (screen_.Mouse().Row == 1) LineUp();
    if (screen_.Mouse().Row == ScreenRows) LineDown();
    // A click ends the view once the last button is up.
    while (screen_.Mouse().Buttons != 0) {
      command = ViewExit;
      screen_.PollMouse();
    }
  } while (command != ViewExit);
  // Esc still down would reach the main screen as a fresh key.
  while (ReadViewKey() != ViewNone) {}
}

void FileView::CloseView() {
  crt::TextMode(crt::CO80);
  screen_.SetBlink(false);
  screen_.HideCursor();  // keeps the shape the mode set left
  if (IsAnsi) {
    dos::Close(CellFile);
    dos::Erase(CellFile);
  } else {
    if (TextFile.Handle != -1) dos::Close(TextFile);
    if (ReadBuffer != nullptr) {
      dos::FreeMem(ReadBuffer, ReadBufferSize);
      ReadBuffer = nullptr;
    }
  }
  if (CellBuffer != nullptr) {
    dos::FreeMem(CellBuffer, static_cast<uint16_t>(2 * ContentLength));
    CellBuffer = nullptr;
  }
  screen_.RestoreScreen();
  screen_.MoveMouse(320, 100);  // column 41, row 13 of the main screen
  mousedriver::MouseShow();
}

// Each navigation operation pages the cell image of ANSI art, or the text.
void FileView::LineUp() { IsAnsi ? CellLineUp() : TextLineUp(); }
void FileView::LineDown() { IsAnsi ? CellLineDown() : TextLineDown(); }
void FileView::PageUp() { IsAnsi ? CellPageUp() : TextPageUp(); }
void FileView::PageDown() { IsAnsi ? CellPageDown() : TextPageDown(); }
void FileView::GoHome() { IsAnsi ? CellGoHome() : TextGoHome(); }
void FileView::GoEnd() { IsAnsi ? CellGoEnd() : TextGoEnd(); }
