#include "mainscreen/MainScreen.h"

// Drive and parent entries are no file or folder of their own to describe.
void MainScreen::ShowInfo() {
  if ((currentAttr_ & (AttrDrive | AttrParent)) != 0) return;
  info_.Show(browser_.Path() + currentName_, (currentAttr_ & dos::Directory) != 0);
}
