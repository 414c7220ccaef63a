#include <algorithm>

#include "mainscreen/MainScreen.h"

// The editor shows 64 characters of the text on row 4 from column 14; the
// first shown character moves so that the cursor stays within columns 14
// to 77, and one character stays visible left of it once scrolled.
namespace {
constexpr uint8_t WindowRow = 4;
constexpr uint8_t WindowColumn = 14;
constexpr int WindowWidth = 64;
constexpr std::size_t MaxLength = 67;
constexpr char Backspace = 8, Enter = 13, Escape = 27;
constexpr uint8_t ScanHome = 0x47, ScanLeft = 0x4B, ScanRight = 0x4D, ScanEnd = 0x4F;

// Where the window starts with the cursor after the last character.
uint8_t FirstShownAtEnd(std::size_t length) {
  return length >= WindowWidth ? static_cast<uint8_t>(length - 62) : 1;
}

constexpr uint16_t NoMoreFiles = 18;  // the search of an empty folder

// A drive letter and its colon, nothing else.
bool IsDriveRoot(std::string_view path) {
  return path.size() == 2 && path[1] == ':' && path[0] >= 'A' && path[0] <= 'Z';
}

// The screen column of the cell after the first `characters` characters.
uint8_t ColumnAfter(int characters, int firstShown) {
  return static_cast<uint8_t>(WindowColumn + 1 + characters - firstShown);
}
}  // namespace

void MainScreen::ShowPathWindow(std::string_view text, uint8_t firstShown) {
  console_.GotoXY(WindowColumn, WindowRow);
  if (firstShown - 1u < text.size()) console_.Write(text.substr(firstShown - 1u, WindowWidth));
}

// A drive's root is no entry of any folder, so the find would never match
// it: a root typed as "C:\\" or "C:" is taken when the drive can be searched.
void MainScreen::AcceptPath(std::string_view edited) {
  settings_.CurrentDir = dos_.FExpand(settings_.CurrentDir);
  PString<67> candidate = edited;
  if (!candidate.empty() && candidate.back() == '\\') candidate.Truncate(candidate.size() - 1);
  dos::SearchRec found;
  if (IsDriveRoot(candidate)) {
    const PString<67> root = candidate + "\\";
    dos_.FindFirst(root + "*.*", 0xFF, found);
    if (dos_.DosError() == 0 || dos_.DosError() == NoMoreFiles) settings_.CurrentDir = root;
    return;
  }
  dos_.FindFirst(candidate, 0xFF, found);
  if (dos_.DosError() == 0) settings_.CurrentDir = candidate;
}

void MainScreen::EditPath() {
  screen_.SetColors(13, 0);
  PString<67> text = settings_.CurrentDir;
  auto position = static_cast<uint8_t>(text.size());
  uint8_t firstShown = FirstShownAtEnd(text.size());
  screen_.HideMouse();
  screen_.RestoreCursor();

  for (;;) {
    const int length = static_cast<int>(text.size());
    ShowPathWindow(text, firstShown);
    if (length - firstShown + 1 < WindowWidth) {
      console_.GotoXY(ColumnAfter(length, firstShown), WindowRow);  // the cell after the text
      screen_.PutChar(' ');
    }
    console_.GotoXY(ColumnAfter(position, firstShown), WindowRow);

    const char key = crt::Console::UpCase(console_.ReadKey());
    if (key == 0) {
      switch (static_cast<uint8_t>(console_.ReadKey())) {
        case ScanHome:
          position = 0;
          firstShown = 1;
          break;
        case ScanEnd:
          position = static_cast<uint8_t>(length);
          firstShown = FirstShownAtEnd(text.size());
          break;
        case ScanLeft:
          if (position > 0) {
            if (position == firstShown && firstShown > 1) --firstShown;
            --position;
          }
          break;
        case ScanRight:
          if (position < length) {
            ++position;
            if (position - firstShown == WindowWidth - 1) ++firstShown;
          }
          break;
        default: break;
      }
    } else if (key == Escape) {
      break;
    } else if (key == Enter) {
      AcceptPath(text);
      break;
    } else if (key == Backspace) {
      if (position > 0) {
        --position;
        if (firstShown > 1) --firstShown;
        text.Erase(position);
      }
    } else if (text.size() < MaxLength) {
      text.Insert(position, key);
      ++position;
      if (position - firstShown == WindowWidth - 1) ++firstShown;
    }
  }

  screen_.HideCursor();
  screen_.ShowMouse();
}
