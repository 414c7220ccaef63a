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
#include "viewer/ModemPacer.h"

// Paint modes shared by both pagers.
enum : uint16_t { WholePage = 1, NewTopLine = 2, NewBottomLine = 3 };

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
  Interpreter* ChosenInterpreter = &Classic;  // the reading the view converts with

  // --- the view ---
  void ViewFile(std::string_view path);
  void OpenView(std::string_view path);
  uint8_t ReadViewKey();
  void ScrollWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom, uint8_t lines,
                    uint8_t fill, uint8_t direction);
  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();
  void GoHome();
  void GoEnd();
  void PaintCells(int32_t pos, uint16_t mode);
  void CellLineUp();
  void CellLineDown();
  void CellPageUp();
  void CellPageDown();
  void CellGoHome();
  void CellGoEnd();
  uint8_t TextByteAt(int32_t pos);
  int32_t NextLineStart(int32_t pos);
  int32_t PrevLineStart(int32_t pos);
  void PaintText(int32_t pos, uint16_t mode);
  void DrawTextLine(uint8_t row);
  void TextLineUp();
  void TextLineDown();
  void TextPageUp();
  void TextPageDown();
  void TextGoHome();
  void TextGoEnd();
  // The steps of a view, in the order ViewFile and OpenView take them.
  void SwitchScreenSize();
  void ChooseBackground();
  void LoadCellImage();
  void OpenTextView(std::string_view path);
  void AutoScrollCells();
  void AutoScrollText();
  void RunViewKeys();
  void CloseView();
  // Copies count cells of the image from position pos into dest, from
  // CellBuffer when the image is held there, else from CellFile.
  void FetchCells(int32_t pos, uint16_t count, uint8_t* dest);
  void PaintCellsPaced(int32_t pos, uint16_t count, uint16_t firstScreenCell);
  // The text line start so many lines after, or before, a line start.
  int32_t LineStartAfter(int32_t pos, int32_t lines);
  int32_t LineStartBefore(int32_t pos, int32_t lines);
  ModemPacer Pacer;            // paces the emulated line in both painters
  uint8_t AutoScrollStop = 0;  // the view command that stopped the auto-scroll, for the key loop
  int32_t TextPainterPos = 0;  // where DrawTextLine takes its next line

  // --- fields, in their order ---
  uint8_t* CellBuffer = nullptr;
  dos::File CellFile;
  dos::File TextFile;
  bool IsAnsi = false;
  int32_t ContentLength = 0;
  int32_t TopPos = 0;
  int32_t LastTopPos = 0;
  int16_t LineWidth = 80;
  int16_t ScreenRows = 0;
  int32_t BottomPos = 0;
  uint8_t* ReadBuffer = nullptr;
  uint16_t ReadBufferSize = 0;
  int32_t ReadBufferBase = 0;
  bool QuitRequested = false;

 private:
  void SetDefaults();
  void RunLoop();
};
