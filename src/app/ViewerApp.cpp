#include "app/ViewerApp.h"

#include <filesystem>

#include "app/ApplyStartSettings.h"
#include "app/ListNeighbour.h"
#include "app/PrepareScreen.h"
#include "app/UnopenedCause.h"
#include "pc/Dos.h"
#include "pc/Machine.h"

namespace {

constexpr std::string_view StartMask = "*.ans";
constexpr uint16_t ListRows = 9;

// The keyboard flag word of the BIOS data area: both flag bytes at once.
constexpr uint16_t BiosDataSegment = 0x40;
constexpr uint16_t KeyboardFlags = 0x17;

}  // namespace

ViewerApp::ViewerApp(pc::Machine& machine, const cli::StartSettings& start)
    : platform_(machine),
      settings_(StartingSettings(start)),
      reading_(start.Ansi.value_or(cli::InterpreterChoice::Classic)),
      keepPlace_(start.KeepPlace.value_or(false)),
      browser_(platform_.Dos(), *this, settings_.FileMask, ListRows) {
  browser_.KeepPlace(keepPlace_);
  browser_.ShowLongNames(start.LongNames.value_or(false));
  main_.TakeLongPaths(start.LongNames.value_or(false));
  recognition_.DescribeEveryFile(start.DescribeAll.value_or(false));
  const bool binaryArt = ChosenInterpreter().ReadsBinaryArt();
  recognition_.RecognizeBinaryArt(binaryArt);
  main_.RecognizeBinaryArt(binaryArt);
}

ViewerSettings ViewerApp::StartingSettings(const cli::StartSettings& start) {
  ViewerSettings settings;
  settings.FileMask = StartMask;
  settings.CurrentDir = platform_.Dos().GetDir(0);
  ApplyStartSettings(start, settings);
  return settings;
}

// Anything but "full" keeps the interpreter the program has always had.
Interpreter& ViewerApp::ChosenInterpreter() {
  if (reading_ == cli::InterpreterChoice::Full) return full_;
  return classic_;
}

int ViewerApp::Run(std::string_view openFirst) {
  PrepareScreen(platform_, screen_);
  RunLoop(openFirst);
  // The shell should not inherit a held Alt or a lock key switched on here.
  platform_.Bios().SetMemW(BiosDataSegment, KeyboardFlags, 0);
  Farewell();
  return 0;
}

std::optional<SauceInfo> ViewerApp::Describe(std::string_view fullName) {
  return recognition_.Describe(fullName);
}

void ViewerApp::DrawList(const ListWindow& window, DrawMode mode) { main_.DrawList(window, mode); }

BrowserInput ViewerApp::NextCommand() { return main_.NextCommand(); }

void ViewerApp::Tell(std::string_view message) { main_.ShowMessage(message); }

void ViewerApp::RunLoop(std::string_view openFirst) {
  pc::Dos& kernel = platform_.Machine().dos();
  bool opening = !openFirst.empty();
  do {
    PString<79> path;
    bool unlisted = false;  // no list of its folder was made yet
    if (opening) {
      // As if picked from its folder's list: the view first, then that list.
      // An art pack is a folder to DOS: it is listed instead.
      opening = false;
      unlisted = true;
      std::error_code ignored;
      path = kernel.DosPathOf(std::filesystem::absolute(openFirst, ignored).string());
      if (std::string pack; kernel.ReachFolder(path, pack) == 0) {
        settings_.CurrentDir = pack;
        continue;
      }
    } else {
      const std::optional<PickedEntry> picked = browser_.Browse(settings_.CurrentDir);
      if (!picked) continue;
      path = picked->FullPath;
    }
    if (path.empty() || path.back() == '\\') continue;  // a directory or drive, not a file
    dos::DirStr dir;
    dos::NameStr name;
    dos::ExtStr ext;
    dos::Runtime::FSplit(path, dir, name, ext);
    settings_.CurrentDir = dir;
    const FileKind kind = recognition_.DetectAnsi(path, ChosenInterpreter().ReadsText());
    if (kind == FileKind::Unreadable) {
      main_.ShowMessage(UnopenedCause(platform_.Dos(), path));
      continue;
    }
    // N and P go by that list, as they do from a pick.
    if (unlisted) browser_.Survey(dir);
    ViewPicked(path, kind == FileKind::AnsiArt);
  } while (!main_.QuitRequested());
}

namespace {

PString<12> FileNameOf(std::string_view path) {
  dos::DirStr dir;
  dos::NameStr name;
  dos::ExtStr ext;
  dos::Runtime::FSplit(path, dir, name, ext);
  return PString<12>(name + ext);
}

}  // namespace

// Without the kept place the list comes back at its top, as it always has,
// unless N or P went on from the pick: then the bar shows where they ended.
void ViewerApp::ViewPicked(const dos::PathStr& path, bool isAnsi) {
  const ViewedPiece last = view_.ViewPieces(
      {path, isAnsi},
      [this](const ViewedPiece& shown, PieceStep step) { return PieceBesideShown(shown, step); });
  if (keepPlace_ || last.Path.View() != path.View()) browser_.PlaceOn(FileNameOf(last.Path));
}

std::optional<ViewedPiece> ViewerApp::PieceBesideShown(const ViewedPiece& shown, PieceStep step) {
  const PString<67> folder = browser_.Path();
  return ListNeighbour(browser_.ListedFiles(), FileNameOf(shown.Path), step,
                       [&](std::string_view name) -> std::optional<ViewedPiece> {
                         const dos::PathStr path = folder + name;
                         const FileKind kind =
                             recognition_.DetectAnsi(path, ChosenInterpreter().ReadsText());
                         if (kind == FileKind::Unreadable) return std::nullopt;
                         return ViewedPiece{path, kind == FileKind::AnsiArt};
                       });
}
