#include "app/ViewerApp.h"

#include <filesystem>

#include "app/ApplyStartSettings.h"
#include "pc/Dos.h"
#include "pc/Machine.h"
#include "platform/Bios.h"
#include "platform/Dos.h"

namespace {

constexpr std::string_view StartMask = "*.ans";
constexpr uint16_t SortedByName = 0;  // the browser takes 0 as "sorted"
constexpr uint16_t ListRows = 9;

// The keyboard flag word of the BIOS data area: both flag bytes at once.
constexpr uint16_t BiosDataSegment = 0x40;
constexpr uint16_t KeyboardFlags = 0x17;

// The DOS name of a host file, the one the list would show for it.
dos::PathStr DosPathOfHostFile(std::string_view hostPath) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(hostPath, ignored);
  return pc::Machine::Current().dos().DosPathOf(absolute.string());
}

}  // namespace

ViewerApp::ViewerApp() : ViewerApp(cli::StartSettings{}, {}) {}

ViewerApp::ViewerApp(const cli::StartSettings& start, std::string_view openFirst)
    : FileBrowser(SortedByName, StartMask, ListRows),
      Reading(start.Ansi.value_or(cli::InterpreterChoice::Classic)) {
  SetDefaults();
  ApplyStartSettings(start, Settings);
  SetMask(Settings.FileMask);
  PrepareScreen();
  RunLoop(openFirst);
  // The shell should not inherit a held Alt or a lock key switched on here.
  bios::SetMemW(BiosDataSegment, KeyboardFlags, 0);
  Farewell();
}

ViewerApp::ViewerApp(ForTesting, const cli::StartSettings& start)
    : FileBrowser(SortedByName, StartMask, ListRows),
      Reading(start.Ansi.value_or(cli::InterpreterChoice::Classic)) {
  SetDefaults();
  ApplyStartSettings(start, Settings);
  SetMask(Settings.FileMask);
}

// The descriptions are the derived type's to release, so the list goes
// while this part still exists (it is left over only when a run unwound).
ViewerApp::~ViewerApp() { FreeEntries(); }

void ViewerApp::SetDefaults() {
  Settings.FileMask = StartMask;
  Settings.CurrentDir = dos::GetDir(0);
}

void* ViewerApp::Describe(std::string_view fullName) { return Recognition.Describe(fullName); }

void ViewerApp::FreeDescription(void* description) { Recognition.FreeDescription(description); }

void ViewerApp::DrawList(DrawMode mode) { Main.DrawList(mode); }

void ViewerApp::GetCommand(BrowserCommand& cmd, int32_t& arg) { Main.GetCommand(cmd, arg); }

void ViewerApp::RunLoop(std::string_view openFirst) {
  bool opening = !openFirst.empty();
  do {
    PString<79> path;
    if (opening) {
      // As if picked from its folder's list: the view first, then that list.
      // An art pack is a folder to DOS: it is listed instead.
      opening = false;
      path = DosPathOfHostFile(openFirst);
      if (std::string pack; pc::Machine::Current().dos().ReachFolder(path, pack) == 0) {
        Settings.CurrentDir = pack;
        continue;
      }
    } else {
      if (!Browse(Settings.CurrentDir)) continue;
      uint16_t attr = 0;
      NextPicked(path, attr);
    }
    if (path.empty() || path.back() == '\\') continue;  // a directory or drive, not a file
    dos::DirStr dir;
    dos::NameStr name;
    dos::ExtStr ext;
    dos::FSplit(path, dir, name, ext);
    Settings.CurrentDir = dir;
    if (bool isAnsi = false; Recognition.DetectAnsi(path, isAnsi)) View.ViewFile(path, isAnsi);
  } while (!Main.QuitRequested);
}
