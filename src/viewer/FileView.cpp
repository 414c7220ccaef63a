#include "app/ViewerApp.h"
#include "platform/Crt.h"
#include "platform/Dos.h"
#include "platform/MouseDriver.h"
#include "viewer/ViewCommands.h"

// A view covers the main screen from the pick to Esc or a click. The pointer
// stays hidden the whole time: it only tells, by its row, whether to scroll.
void ViewerApp::ViewFile(std::string_view path) {
  const dos::PathStr name = path;
  AutoScrollStop = ViewNone;
  mousedriver::MouseHide();
  Screen.SaveScreen();
  OpenView(name);
  Screen.MoveMouse(320, static_cast<int16_t>(4 * ScreenRows));  // the middle row, column 41
  RunViewKeys();
  CloseView();
}

void ViewerApp::RunViewKeys() {
  uint8_t command = ViewNone;
  do {
    command = ReadViewKey();
    // The key that stopped the auto-scroll is still down on a keyboard that
    // reports releases, and this read sees it again; a terminal without
    // releases has already let it go, so it counts here once more.
    if (command == ViewNone) command = AutoScrollStop;
    AutoScrollStop = ViewNone;
    switch (command) {
      case ViewLineDown: LineDown(); break;
      case ViewLineUp: LineUp(); break;
      case ViewPageDown: PageDown(); break;
      case ViewPageUp: PageUp(); break;
      case ViewHome: GoHome(); break;
      case ViewEnd: GoEnd(); break;
      default: break;
    }
    Screen.PollMouse();
    if (Screen.Mouse.Row == 1) LineUp();
    if (Screen.Mouse.Row == ScreenRows) LineDown();
    // A click ends the view once the last button is up.
    while (Screen.Mouse.Buttons != 0) {
      command = ViewExit;
      Screen.PollMouse();
    }
  } while (command != ViewExit);
  // Esc still down would reach the main screen as a fresh key.
  while (ReadViewKey() != ViewNone) {}
}

void ViewerApp::CloseView() {
  crt::TextMode(crt::CO80);
  Screen.SetBlink(false);
  Screen.HideCursor();  // keeps the shape the mode set left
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
  Screen.RestoreScreen();
  Screen.MoveMouse(320, 100);  // column 41, row 13 of the main screen
  mousedriver::MouseShow();
}

// Each navigation operation pages the cell image of ANSI art, or the text.
void ViewerApp::LineUp() { IsAnsi ? CellLineUp() : TextLineUp(); }
void ViewerApp::LineDown() { IsAnsi ? CellLineDown() : TextLineDown(); }
void ViewerApp::PageUp() { IsAnsi ? CellPageUp() : TextPageUp(); }
void ViewerApp::PageDown() { IsAnsi ? CellPageDown() : TextPageDown(); }
void ViewerApp::GoHome() { IsAnsi ? CellGoHome() : TextGoHome(); }
void ViewerApp::GoEnd() { IsAnsi ? CellGoEnd() : TextGoEnd(); }
