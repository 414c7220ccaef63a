#pragma once
// The program's browser on a machine of its own, with the program's
// recognition of the pieces and a host that only takes note: each Browse
// is the scan the list runs on entering a folder, and its one drawing.
#include <algorithm>
#include <optional>
#include <string_view>

#include "browser/FileBrowser.h"
#include "platform/Platform.h"
#include "recognize/Recognizer.h"

struct ProgramLister : BrowserHost {
  explicit ProgramLister(Platform& platform, std::string_view mask = "*.ans")
      : services(platform),
        recognition(services.Dos()),
        browser(services.Dos(), *this, mask, UINT16_MAX) {}

  std::optional<SauceInfo> Describe(std::string_view fullName) override {
    return recognition.Describe(fullName);
  }
  // The window holds the whole list.
  void DrawList(const ListWindow& window, DrawMode) override {
    entries = window.Count;
    described = static_cast<int>(
        std::count_if(window.Entries.begin(), window.Entries.end(),
                      [](const BrowserEntry& e) { return e.Description.has_value(); }));
  }
  BrowserInput NextCommand() override { return {BrowserCommand::CmdCancel, 0}; }

  Platform& services;
  Recognizer recognition;
  FileBrowser browser;
  int entries = 0;    // of the last list
  int described = 0;  // entries of the last list with a description
};
