#include <cstring>

#include "app/ViewerApp.h"
#include "images/MainScreenImage.h"
#include "platform/Bios.h"
#include "platform/Crt.h"
#include "platform/MouseDriver.h"

void ViewerApp::PrepareScreen() {
  crt::TextMode(crt::CO80);
  crt::SetDirectVideo(true);
  Screen.SetBlink(false);
  Screen.ReadVideoPage();
  Screen.HideCursor();
  Screen.SetColors(0, 9);
  mousedriver::MouseReset();
  std::memcpy(Screen.VideoMemory(), images::MainScreenImage.data(), images::MainScreenImage.size());
  mousedriver::MouseShow();
}
