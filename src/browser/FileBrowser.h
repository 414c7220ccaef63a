#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/PString.h"

// One node of the browser's doubly linked entry list.
struct DirEntry {
  DirEntry* Prev = nullptr;
  DirEntry* Next = nullptr;
  void* Description = nullptr;  // what Describe returned; owned by the entry
  PString<8> Name;
  PString<4> Ext;  // with its leading dot; empty when none
  uint16_t Attr = 0;
};

// A chosen entry, waiting on the picked list for NextPicked.
struct PickedFile {
  PickedFile* Next = nullptr;
  PString<79> FullPath;  // ends in a backslash exactly when not a file
  uint16_t Attr = 0;
};

enum : uint16_t { AttrDrive = 0x40, AttrParent = 0x80 };

// Commands of the selection loop, as GetCommand reports them.
enum class BrowserCommand : uint16_t {
  CmdNone = 0,
  CmdPick = 1,
  CmdCancel = 2,
  CmdClickRow = 3,
  CmdScrollUp = 4,
  CmdScrollDown = 5,
  CmdPageUp = 6,
  CmdPageDown = 7,
  CmdFirst = 8,
  CmdLast = 9,
  CmdUp = 10,
  CmdDown = 11,
  CmdOpen = 12,
  CmdAbout = 241
};

// What DrawList is told about the change since the last drawing.
enum class DrawMode : uint16_t {
  DrawNone = 0,
  DrawAll = 1,
  DrawScrollUp = 2,
  DrawScrollDown = 3,
  DrawPageUp = 4,
  DrawPageDown = 5
};

// A reusable browser of one DOS directory: parent entry, subdirectories,
// files matching a mask and drive entries, a window of PageRows rows with one
// current entry, and a picked list for the caller. It does no input and no
// drawing of its own; a derived type supplies them through the virtual
// operations, whose declaration order is their slot order.
class FileBrowser {
 public:
  FileBrowser(uint16_t options, std::string_view mask, uint16_t pageRows);
  virtual ~FileBrowser();
  FileBrowser(const FileBrowser&) = delete;
  FileBrowser& operator=(const FileBrowser&) = delete;

  // Slot 0 to 4.
  virtual void ShowAbout(std::string_view text);
  virtual void* Describe(std::string_view fullName) = 0;
  virtual void FreeDescription(void* description) = 0;
  virtual void DrawList(DrawMode mode) = 0;
  virtual void GetCommand(BrowserCommand& cmd, int32_t& arg) = 0;

  bool Browse(std::string_view dir);
  void SetMask(std::string_view mask);
  bool NextVisible(PString<8>& name, PString<4>& ext, uint16_t& attr, bool& isCurrent,
                   void*& description);
  void GetPosition(uint16_t& count, uint16_t& index) const;
  void NextPicked(PString<79>& fullPath, uint16_t& attr);

  // Five centred lines of 31 characters, each followed by LF CR, then 00h.
  static const std::array<char, 166> AboutText;

  uint32_t DriveMask = 0;
  uint16_t CurrentIndex = 0;
  uint16_t EntryCount = 0;
  uint16_t PageRows = 0;
  uint16_t Options = 0;
  PString<67> Path;
  PString<255> Mask;
  DirEntry* Head = nullptr;
  DirEntry* TopEntry = nullptr;
  DirEntry* BottomEntry = nullptr;
  DirEntry* CurrentEntry = nullptr;
  DirEntry* VisibleCursor = nullptr;
  PickedFile* PickedList = nullptr;

 protected:
  DirEntry* AddEntry(DirEntry* after, std::string_view name, std::string_view ext, uint16_t attr);
  void SortRun(DirEntry* first, DirEntry* last);
  void Rescan();
  void AddSpecialEntries();
  void FreeEntries();
  void CutToParent();
  void PickCurrent();
  bool OpenCurrent();  // by the entry's kind; true when a file was picked
  void FreePicked();

 private:
  bool RunCommand(BrowserCommand cmd, int32_t arg);  // true when the selection loop ends
  bool ClickRow(int32_t row);                        // true when it opened a file
  void Redraw(DrawMode mode);                        // DrawList, with the visible walk rewound
  void ScrollListUp();
  void ScrollListDown();
  void PageListUp();
  void PageListDown();
  void GoToFirst();
  void GoToLast();
  void MoveCurrentUp();
  void MoveCurrentDown();
  void EnterDirectory(std::string_view path);
  void ScanNames(std::string_view pattern, uint8_t attrMask, bool directories);
  void ReleaseEntries(bool describeRelease);
  static PString<67> CurrentDirectoryPath();  // ends in exactly one backslash
  // The folder `path` names as DOS reaches it, ending in a backslash;
  // `otherwise` when it reaches none.
  PString<67> ReachedOr(std::string_view path, const PString<67>& otherwise);

  bool rootHasParent_ = false;  // the last directory scan found ".."
};
