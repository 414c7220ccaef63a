#pragma once
#include <cstdint>
#include <string_view>

#include "ansi/Interpreter.h"
#include "platform/Dos.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "viewer/ModemPacer.h"
#include "viewer/ViewCommands.h"

// Esc pressed while a search through a very long text line was under way:
// the view ends without finishing what it was doing.
struct ViewLeftEarly {};

// Paint modes shared by both pagers.
enum class PaintMode : uint16_t { WholePage = 1, NewTopLine = 2, NewBottomLine = 3 };

// The view of one picked file over the main screen: ANSI art converted into
// the cell file and paged cell by cell, anything else paged as text, both at
// the emulated line's speed, until Esc or a click. It reads the settings as
// they stand when a view opens and converts with the interpreter it is given.
class FileView {
 public:
  FileView(ScreenServices& screen, const ViewerSettings& settings, Interpreter& interpreter)
      : screen_(screen), settings_(settings), interpreter_(interpreter) {}
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  void ViewFile(std::string_view path);
  void OpenView(std::string_view path);
  ViewCommand ReadViewKey();
  void ScrollWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom, uint8_t lines,
                    uint8_t fill, uint8_t direction);
  void LineUp();
  void LineDown();
  void PageUp();
  void PageDown();
  void GoHome();
  void GoEnd();
  void PaintCells(int32_t pos, PaintMode mode);
  void CellLineUp();
  void CellLineDown();
  void CellPageUp();
  void CellPageDown();
  void CellGoHome();
  void CellGoEnd();
  // A picture wider than the screen shows 80 of its columns; these move them
  // by a step, and do nothing for a picture no wider than the screen.
  void PanLeft();
  void PanRight();
  uint8_t TextByteAt(int32_t pos);
  int32_t NextLineStart(int32_t pos);
  int32_t PrevLineStart(int32_t pos);
  void PaintText(int32_t pos, PaintMode mode);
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
  // Shows the first page once the cells converted so far cover it, before
  // the conversion ends (see OpenView).
  void PaintEarlyPage(const CellsSoFar& cells);
  // Copies count cells of the image from position pos into dest: from the
  // conversion under way while its first page is shown early, else from
  // CellBuffer when the image is held there, else from CellFile.
  void FetchCells(int32_t pos, uint16_t count, uint8_t* dest);
  // The image columns a screen row shows: from LeftColumn on, no more than
  // the screen is wide.
  uint16_t ShownColumns() const;
  // Copies the shown cells of `rows` image lines, the first starting at
  // image cell pos, into dest, one line every `destColumns` cells.
  void FetchShownRows(int32_t pos, int32_t rows, uint8_t* dest, uint16_t destColumns);
  void PaintCellsPaced(int32_t pos, int32_t rows, uint16_t firstRow);
  // The shown cells of `rows` image lines from pos on, onto the screen's
  // first rows in one go.
  void PaintRowsAtOnce(int32_t pos, int32_t rows);
  // The text line start so many lines after, or before, a line start.
  int32_t LineStartAfter(int32_t pos, int32_t lines);
  int32_t LineStartBefore(int32_t pos, int32_t lines);
  // The scans behind the two line searches, a window at a time.
  int32_t LineEndFrom(int32_t pos, int32_t last);
  int32_t LineStartBack(int32_t pos, int32_t first);
  void LookAtKeyboard(int32_t& windowsCrossed);
  bool EscDown();    // what the keyboard controller holds now means leave the view
  ModemPacer Pacer;  // paces the emulated line in both painters
  // The view command that stopped the auto-scroll, for the key loop.
  ViewCommand AutoScrollStop = ViewCommand::ViewNone;
  bool KeyReleasesReported = true;  // the keyboard tells when a key goes up
  int32_t TextPainterPos = 0;       // where DrawTextLine takes its next line
  // The last NextLineStart asked for and its answer, for the same text.
  struct LineSearch {
    int32_t From = -1, To = 0;
  } LastLineSearch;

  uint8_t* CellBuffer = nullptr;
  dos::File CellFile;
  dos::File TextFile;
  bool IsAnsi = false;
  int32_t ContentLength = 0;
  int32_t TopPos = 0;
  int32_t LastTopPos = 0;
  int16_t LineWidth = 80;
  static constexpr int16_t ScreenColumns = 80;  // in every row count
  int16_t LeftColumn = 0;  // the image column shown in the screen's first column
  int16_t ScreenRows = 0;
  int32_t BottomPos = 0;
  uint8_t* ReadBuffer = nullptr;
  uint16_t ReadBufferSize = 0;
  int32_t ReadBufferBase = 0;

 private:
  ScreenServices& screen_;
  const ViewerSettings& settings_;
  Interpreter& interpreter_;
  // Esc came while the interpreter read on: the view ends as soon as it can.
  bool escDuringConversion_ = false;
  // The first page is on the screen before the conversion has ended.
  bool earlyPageShown_ = false;
  // The cells the first page is painted from while it is shown early.
  const CellsSoFar* earlyCells_ = nullptr;
};
