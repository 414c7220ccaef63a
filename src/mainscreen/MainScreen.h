#pragma once
#include <cstdint>
#include <string_view>

#include "browser/FileBrowser.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"

// The main screen: the list panel that shows the browser's window, the keys
// and mouse spots that become the browser's commands, the menus that change
// the settings, and the path editor. It draws and reads input for the
// browser it is given and writes the settings it is given.
class MainScreen {
 public:
  MainScreen(ScreenServices& screen, ViewerSettings& settings, FileBrowser& browser)
      : screen_(screen), settings_(settings), browser_(browser) {}
  MainScreen(const MainScreen&) = delete;
  MainScreen& operator=(const MainScreen&) = delete;

  // The browser's drawing and input, as its virtual operations ask for them.
  void DrawList(DrawMode mode);
  void GetCommand(BrowserCommand& cmd, int32_t& arg);

  void DrawEntry(uint8_t row, std::string_view name, std::string_view ext, uint16_t attr,
                 bool isCurrent, const void* description);
  uint8_t KeyCode();
  uint8_t MouseCode();
  void MenuLoop(uint8_t& menu);
  void FillPathImage();
  void EditPath();
  void ShowPathWindow(std::string_view text, uint8_t firstShown);
  // Sets the attribute bytes of columns first to last (1-based) of one
  // screen row, leaving the characters alone.
  void PaintAttributes(uint8_t row, uint8_t firstColumn, uint8_t lastColumn, uint8_t attr);
  // Replaces the open pull-down (0: none) with menu's, its title lit.
  void OpenPullDown(uint8_t open, uint8_t menu);
  void MoveHighlight(uint8_t menu, uint8_t fromItem, uint8_t toItem);
  void ApplyMenuChoice(uint8_t menu, uint8_t item);
  void AcceptPath(std::string_view edited);

  bool QuitRequested = false;  // the Exit menu was chosen

 private:
  ScreenServices& screen_;
  ViewerSettings& settings_;
  FileBrowser& browser_;
};
