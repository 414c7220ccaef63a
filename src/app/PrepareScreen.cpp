/*
 * Sets the text mode before the blink, cursor and colours, and copies the picture into video
 * memory before the mouse is shown.
 */
#include "app/PrepareScreen.h"

#include <cstring>

#include "images/MainScreenImage.h"

void PrepareScreen(Platform& platform, ScreenServices& screen) {
  platform.Console().TextMode(crt::CO80);
  platform.Console().SetDirectVideo(true);
  screen.SetBlink(false);
  screen.ReadVideoPage();
  screen.HideCursor();
  screen.SetColors(0, 9);
  platform.Mouse().Reset();
  std::memcpy(screen.VideoMemory(), images::MainScreenImage.data(), images::MainScreenImage.size());
  platform.Mouse().Show();
}
