#include <cstring>

#include "app/FarewellLines.h"
#include "app/ViewerApp.h"
#include "images/ExitScreenImage.h"

void ViewerApp::Farewell() {
  screen_.RestoreCursor();
  platform_.Mouse().Hide();
  platform_.Mouse().Reset();
  std::memcpy(screen_.VideoMemory(), images::ExitScreenImage.data(),
              images::ExitScreenImage.size());
  // The key is only looked at: it stays in the buffer for the shell.
  do screen_.PollMouse();
  while (screen_.Mouse().Buttons == 0 && !platform_.Console().KeyPressed());
  screen_.SetColors(15, 0);
  platform_.Console().ClrScr();
  platform_.Console().WriteLn(TitleLine);
  platform_.Console().WriteLn(DedicationLine);
  platform_.Console().WriteLn(ThanksLine);
}
