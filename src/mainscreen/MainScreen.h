#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "browser/FileBrowser.h"
#include "images/PullDownImages.h"
#include "mainscreen/InputCodes.h"
#include "platform/Platform.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "recognize/InfoWindow.h"

// The main screen: the list panel that shows the browser's window, the keys
// and mouse spots that become the browser's commands, the menus that change
// the settings, and the path editor. It draws and reads input for the
// browser it is given and writes the settings it is given.
//
// What reads input lets through what the keyboard and the mouse can throw
// (SignalReceived, and a scripted host's end of input in tests).
class MainScreen {
 public:
  MainScreen(Platform& platform, ScreenServices& screen, ViewerSettings& settings,
             FileBrowser& browser)
      : bios_(platform.Bios()),
        console_(platform.Console()),
        dos_(platform.Dos()),
        screen_(screen),
        settings_(settings),
        browser_(browser),
        info_(platform, screen) {}
  MainScreen(const MainScreen&) = delete;
  MainScreen& operator=(const MainScreen&) = delete;

  // The browser's drawing and input, as its host is asked for them. A mask
  // chosen from the menu lists the browser's folder anew on the way.
  void DrawList(const ListWindow& window, DrawMode mode);
  BrowserInput NextCommand();
  // The Exit menu was chosen.
  bool QuitRequested() const { return quitRequested_; }
  // Whether the information window names the binary formats of art.
  void RecognizeBinaryArt(bool on) { info_.RecognizeBinaryArt(on); }
  // Whether the path editor takes host paths longer than a DOS path, as a
  // list that shows the host's long names does; they scroll in its window.
  void TakeLongPaths(bool on) { longPaths_ = on; }

  // The keyboard's and the mouse's next codes; None when nothing is there.
  InputCode KeyCode();
  MouseInput MouseCode();
  // Opens the pull-down of `menu` and runs the menus until one is chosen
  // (it is returned, its choice taken) or none (None).
  InputCode MenuLoop(InputCode menu);
  // The Path pull-down's text row shows the current directory.
  void FillPathImage();
  // The Path pull-down as the menus show it now.
  const images::ScreenImage<images::PathImageWidth, 5>& PathImage() const { return pathImage_; }
  void EditPath();
  // One line on the list panel's bottom row, in place of its note there,
  // until the next key: why what was asked for cannot be done.
  void ShowMessage(std::string_view text);
  // The information window on the entry the list drew as current.
  void ShowInfo();
  // The one-line search: the list shows the entries that contain what is
  // typed as it is typed; Enter keeps it, Esc clears it.
  void EditFilter();

 private:
  // The code of a plain character: the search key, a letter or digit for
  // the type-ahead (kept in typed_), or None.
  InputCode TypedCode(char character);
  // Runs the keys that order, narrow or search the list; false for others.
  bool ArrangeList(InputCode code);
  void TypeAheadTo(char character);
  // The notes the list panel's blank rows carry: the filter, the order when
  // it is not the default, the names left out.
  void DrawListNotes(const ListWindow& window);
  // Writes a note over a stretch of a row, the main screen's own cells put
  // back first; in yellow on black unless told otherwise.
  void WriteNote(uint8_t row, uint8_t column, uint8_t width, std::string_view text,
                 bool alignRight = false, uint8_t attr = 0x0E);
  void DrawEntry(uint8_t row, const BrowserEntry& entry, bool isCurrent);
  void DrawGauge(uint32_t index, uint32_t count);
  void WriteAt(uint8_t column, uint8_t row, std::string_view text);
  void ShowPathWindow(std::string_view text, int firstShown);
  // Sets the attribute bytes of columns first to last (1-based) of one
  // screen row, leaving the characters alone.
  void PaintAttributes(uint8_t row, uint8_t firstColumn, uint8_t lastColumn, uint8_t attr);
  // Replaces the open pull-down (0: none) with menu's, its title lit.
  void OpenPullDown(uint8_t open, uint8_t menu);
  void MoveHighlight(uint8_t menu, uint8_t fromItem, uint8_t toItem);
  void ApplyMenuChoice(uint8_t menu, uint8_t item);
  // Empty when the edited path is taken as the folder to list; else why not.
  std::string AcceptPath(std::string_view edited);
  // DOS's error for the path, 0 when it is taken.
  uint16_t AcceptDosPath(std::string_view edited);
  std::string ReachHostPath(std::string_view typed);
  void ClearMessage();
  // The message, or the note of the names left out, or the host path.
  void DrawBottomNote();

  bios::Services& bios_;
  crt::Console& console_;
  dos::Runtime& dos_;
  ScreenServices& screen_;
  ViewerSettings& settings_;
  FileBrowser& browser_;
  InfoWindow info_;
  bool quitRequested_ = false;
  // The current entry as the list last drew it, for the information window.
  PString<12> currentName_;
  uint16_t currentAttr_ = AttrDrive;
  char typed_ = 0;
  std::string typedPrefix_;  // the type-ahead so far
  uint64_t lastTypedMicros_ = 0;
  std::string filter_;  // as the browser last drew it
  bool editingFilter_ = false;
  bool longPaths_ = false;
  std::string message_;
  uint32_t notListed_ = 0;  // as the browser last drew it
  std::string hostPath_;    // as the browser last drew it
  // The stored picture of the Path pull-down with the current directory
  // written into its text row.
  images::ScreenImage<images::PathImageWidth, 5> pathImage_ = images::PathImage;
};
