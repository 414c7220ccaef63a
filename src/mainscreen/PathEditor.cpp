#include <algorithm>
#include <string>

#include "mainscreen/MainScreen.h"

// The editor shows 64 characters of the text on row 4 from column 14; the
// first shown character moves so that the cursor stays within columns 14
// to 77, and one character stays visible left of it once scrolled.
namespace {
constexpr uint8_t WindowRow = 4;
constexpr uint8_t WindowColumn = 14;
constexpr int WindowWidth = 64;
constexpr std::size_t MaxLength = 67;  // what a DOS path may be
// Where the list shows long names, a host path as long as the host's own
// limit for one allows.
constexpr std::size_t MaxLongLength = 4095;
constexpr char Backspace = 8, Enter = 13, Escape = 27;
constexpr uint8_t ScanHome = 0x47, ScanLeft = 0x4B, ScanRight = 0x4D, ScanEnd = 0x4F;

// Where the window starts with the cursor after the last character.
int FirstShownAtEnd(std::size_t length) {
  return length >= WindowWidth ? static_cast<int>(length) - 62 : 1;
}

constexpr uint16_t NoMoreFiles = 18;  // the search of an empty folder
constexpr uint16_t NoSuchDrive = 15;

// Text with a slash or a home folder's tilde is the host's; DOS paths are
// shown in capitals, as DOS spells them, and host paths as typed.
bool LooksLikeHostPath(std::string_view text) {
  return text.starts_with('~') || text.find('/') != std::string_view::npos;
}

// "C:..." or "\...": a path on a DOS drive.
bool NamesDrive(std::string_view text) {
  const bool letter = text.size() >= 2 && text[1] == ':' &&
                      ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
  return letter || text.starts_with('\\');
}

// A drive letter and its colon, nothing else.
bool IsDriveRoot(std::string_view path) {
  return path.size() == 2 && path[1] == ':' && path[0] >= 'A' && path[0] <= 'Z';
}

// The screen column of the cell after the first `characters` characters.
uint8_t ColumnAfter(int characters, int firstShown) {
  return static_cast<uint8_t>(WindowColumn + 1 + characters - firstShown);
}
}  // namespace

void MainScreen::ShowPathWindow(std::string_view text, int firstShown) {
  console_.GotoXY(WindowColumn, WindowRow);
  const auto first = static_cast<std::size_t>(firstShown - 1);
  if (first >= text.size()) return;
  std::string shown(text.substr(first, WindowWidth));
  if (!LooksLikeHostPath(text)) std::ranges::transform(shown, shown.begin(), crt::Console::UpCase);
  console_.Write(shown);
}

// A drive's root is no entry of any folder, so the find would never match
// it: a root typed as "C:\\" or "C:" is taken when the drive can be searched.
uint16_t MainScreen::AcceptDosPath(std::string_view edited) {
  PString<67> candidate;
  for (const char c : edited) candidate += crt::Console::UpCase(c);
  if (!candidate.empty() && candidate.back() == '\\') candidate.Truncate(candidate.size() - 1);
  dos::SearchRec found;
  if (IsDriveRoot(candidate)) {
    const PString<67> root = candidate + "\\";
    dos_.FindFirst(root + "*.*", 0xFF, found);
    const uint16_t error = dos_.DosError() == NoMoreFiles ? 0 : dos_.DosError();
    if (error == 0) settings_.CurrentDir = root;
    return error;
  }
  dos_.FindFirst(candidate, 0xFF, found);
  if (dos_.DosError() == 0) settings_.CurrentDir = candidate;
  return dos_.DosError();
}

// A text DOS finds is taken as it always was, and one that names a drive is
// DOS's alone to answer for; one with a host's slash or tilde, or one DOS
// does not find, is a host path.
std::string MainScreen::AcceptPath(std::string_view edited) {
  settings_.CurrentDir = dos_.FExpand(settings_.CurrentDir);
  if (edited.empty()) return {};
  const bool drive = NamesDrive(edited);
  if (!drive && (LooksLikeHostPath(edited) || edited.size() > MaxLength))
    return ReachHostPath(edited);
  if (edited.size() > MaxLength) return "No such folder: " + std::string(edited);
  const uint16_t error = AcceptDosPath(edited);
  if (error == 0) return {};
  if (!drive) return ReachHostPath(edited);
  if (error == NoSuchDrive) return "No such drive: " + std::string(edited.substr(0, 2));
  return "No such folder: " + std::string(edited);
}

void MainScreen::EditPath() {
  screen_.SetColors(13, 0);
  std::string text(settings_.CurrentDir.View());
  const std::size_t maxLength = longPaths_ ? MaxLongLength : MaxLength;
  auto position = static_cast<int>(text.size());
  int firstShown = FirstShownAtEnd(text.size());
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

    // Typed as it is: a host path keeps its case.
    const char key = console_.ReadKey();
    ClearMessage();
    if (key == 0) {
      switch (static_cast<uint8_t>(console_.ReadKey())) {
        case ScanHome:
          position = 0;
          firstShown = 1;
          break;
        case ScanEnd:
          position = length;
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
      // A path that cannot be listed says why, and the text stays to be mended.
      const std::string why = AcceptPath(text);
      if (why.empty()) break;
      ShowMessage(why);
    } else if (key == Backspace) {
      if (position > 0) {
        --position;
        if (firstShown > 1) --firstShown;
        text.erase(static_cast<std::size_t>(position), 1);
      }
    } else if (text.size() < maxLength) {
      text.insert(text.begin() + position, key);
      ++position;
      if (position - firstShown == WindowWidth - 1) ++firstShown;
    }
  }

  ClearMessage();
  screen_.HideCursor();
  screen_.ShowMouse();
}
