#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "ansi/ClassicInterpreter.h"
#include "browser/FileBrowser.h"
#include "platform/Dos.h"
#include "platform/PString.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "recognize/Recognizer.h"
#include "viewer/FileView.h"

// The art viewer: the file browser specialised with the viewer's settings and
// state. Its constructor is the whole program.
class ViewerApp : public FileBrowser {
 public:
  ViewerApp();  // runs the program from start-up to the farewell

  // A way in for tests: the settings get their start values and the browser
  // part is constructed, and nothing else runs.
  struct ForTesting {};
  explicit ViewerApp(ForTesting);
  ~ViewerApp() override;

  void PrepareScreen();
  void Farewell();

  // --- overrides ---
  void* Describe(std::string_view fullName) override;
  void FreeDescription(void* description) override;
  void DrawList(uint16_t mode) override;
  void GetCommand(uint16_t& cmd, int32_t& arg) override;

  // --- main screen: list panel, input, menus, path editor ---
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

  // --- the components ---
  ScreenServices Screen;
  ViewerSettings Settings;
  Recognizer Recognition;
  ClassicInterpreter Classic;
  FileView View{Screen, Settings, Classic};

  bool QuitRequested = false;

 private:
  void SetDefaults();
  void RunLoop();
};
