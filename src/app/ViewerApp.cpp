#include "app/ViewerApp.h"

#include "platform/Bios.h"
#include "platform/Dos.h"

namespace {

constexpr std::string_view StartMask = "*.ans";
constexpr uint16_t SortedByName = 0;  // the browser takes 0 as "sorted"
constexpr uint16_t ListRows = 9;

// The keyboard flag word of the BIOS data area: both flag bytes at once.
constexpr uint16_t BiosDataSegment = 0x40;
constexpr uint16_t KeyboardFlags = 0x17;

}  // namespace

ViewerApp::ViewerApp() : FileBrowser(SortedByName, StartMask, ListRows) {
  SetDefaults();
  PrepareScreen();
  RunLoop();
  // The shell should not inherit a held Alt or a lock key switched on here.
  bios::SetMemW(BiosDataSegment, KeyboardFlags, 0);
  Farewell();
}

ViewerApp::ViewerApp(ForTesting) : FileBrowser(SortedByName, StartMask, ListRows) { SetDefaults(); }

// The descriptions are the derived type's to release, so the list goes
// while this part still exists (it is left over only when a run unwound).
ViewerApp::~ViewerApp() { FreeEntries(); }

void ViewerApp::SetDefaults() {
  Settings.FileMask = StartMask;
  Settings.CurrentDir = dos::GetDir(0);
}

void* ViewerApp::Describe(std::string_view fullName) { return Recognition.Describe(fullName); }

void ViewerApp::FreeDescription(void* description) { Recognition.FreeDescription(description); }

void ViewerApp::DrawList(uint16_t mode) { Main.DrawList(mode); }

void ViewerApp::GetCommand(uint16_t& cmd, int32_t& arg) { Main.GetCommand(cmd, arg); }

void ViewerApp::RunLoop() {
  do {
    if (!Browse(Settings.CurrentDir)) continue;
    PString<79> path;
    uint16_t attr = 0;
    NextPicked(path, attr);
    if (path.empty() || path.back() == '\\') continue;  // a directory or drive, not a file
    dos::DirStr dir;
    dos::NameStr name;
    dos::ExtStr ext;
    dos::FSplit(path, dir, name, ext);
    Settings.CurrentDir = dir;
    if (Recognition.DetectAnsi(path, View.IsAnsi)) View.ViewFile(path);
  } while (!Main.QuitRequested);
}
