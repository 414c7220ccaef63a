#pragma once
#include <optional>
#include <string_view>

#include "app/PrepareScreen.h"
#include "browser/FileBrowser.h"
#include "mainscreen/MainScreen.h"
#include "platform/ScreenServices.h"
#include "platform/ViewerSettings.h"
#include "recognize/Recognizer.h"
#include "support/TestPc.h"

// The main screen as the program wires it, without the view: the browser's
// host for drawing and input, recognition for the descriptions, the
// settings as the program starts with them.
struct MainScreenParts : BrowserHost {
  explicit MainScreenParts(TestPc& pc)
      : Services(pc.Services),
        Screen(pc.Services),
        Recognition(pc.Services.Dos()),
        Browser(pc.Services.Dos(), *this, "*.ans", 9),
        Main(pc.Services, Screen, Settings, Browser) {
    Settings.FileMask = "*.ans";
    Settings.CurrentDir = pc.Services.Dos().GetDir(0);
  }

  std::optional<SauceInfo> Describe(std::string_view fullName) override {
    return Recognition.Describe(fullName);
  }
  void DrawList(const ListWindow& window, DrawMode mode) override { Main.DrawList(window, mode); }
  BrowserInput NextCommand() override { return Main.NextCommand(); }
  void PrepareScreen() { ::PrepareScreen(Services, Screen); }

  Platform& Services;
  ScreenServices Screen;
  ViewerSettings Settings;
  Recognizer Recognition;
  FileBrowser Browser;
  MainScreen Main;
};
