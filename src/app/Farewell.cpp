#include <cstring>

#include "app/FarewellLines.h"
#include "app/ViewerApp.h"
#include "images/ExitScreenImage.h"
#include "platform/Crt.h"
#include "platform/MouseDriver.h"

void ViewerApp::Farewell() {
  Screen.RestoreCursor();
  mousedriver::MouseHide();
  mousedriver::MouseReset();
  std::memcpy(Screen.VideoMemory(), images::ExitScreenImage.data(), images::ExitScreenImage.size());
  // The key is only looked at: it stays in the buffer for the shell.
  do Screen.PollMouse();
  while (Screen.Mouse().Buttons == 0 && !crt::KeyPressed());
  Screen.SetColors(15, 0);
  crt::ClrScr();
  crt::WriteLn(TitleLine);
  crt::WriteLn(DedicationLine);
  crt::WriteLn(ThanksLine);
}
