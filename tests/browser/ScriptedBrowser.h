#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "browser/FileBrowser.h"
#include "support/TestPc.h"

// A browser whose host is a list of commands, and which records what each
// drawing was asked to show. When the commands run out it cancels. Files
// named *.TXT are described, with their full name as the title.
struct ScriptedBrowser : BrowserHost {
  struct Step {
    BrowserInput Input;
    std::function<void(ScriptedBrowser&)> Before;  // runs inside NextCommand
  };
  struct Drawing {
    DrawMode Mode = DrawMode::DrawNone;
    std::string Path;
    uint32_t Count = 0;
    uint32_t Index = 0;
    std::vector<std::string> Rows;  // "NAME.EXT" of each window row
    std::vector<BrowserEntry> Entries;
    int CurrentRow = 0;     // 1-based
    uint32_t FreeHeap = 0;  // what the heap had left while the list was shown
    uint32_t NotListed = 0;
    SortKey Order = SortKey::Name;
    bool Reversed = false;
    std::string Filter = {};
    std::string HostPath = {};
  };

  explicit ScriptedBrowser(TestPc& pc, std::string_view mask = "*.*", uint16_t rows = 9,
                           ListOrder order = ByName)
      : Dos(pc.Services.Dos()), Browser(Dos, *this, mask, rows, std::move(order)) {}

  void Run(std::initializer_list<BrowserCommand> commands) {
    for (BrowserCommand command : commands) Steps.push_back({{command, 0}, {}});
  }
  // The whole list as the first drawing of a Browse showed it, for a
  // window at least as tall as the list.
  std::vector<std::string> ListedNames() const { return Drawings.at(0).Rows; }

  std::optional<SauceInfo> Describe(std::string_view fullName) override {
    Described.emplace_back(fullName);
    if (!fullName.ends_with(".TXT")) return std::nullopt;
    SauceInfo info;
    info.Title = fullName;
    return info;
  }
  void DrawList(const ListWindow& window, DrawMode mode) override {
    Drawing drawing{mode, Browser.Path().Str(), window.Count, window.Index, {}, {},
                    0,    Dos.MaxAvail()};
    for (const BrowserEntry& entry : window.Entries) {
      drawing.Rows.push_back(entry.Name + entry.Ext);
      drawing.Entries.push_back(entry);
    }
    drawing.CurrentRow = static_cast<int>(window.CurrentRow) + 1;
    drawing.NotListed = window.NotListed;
    drawing.Order = window.Order;
    drawing.Reversed = window.Reversed;
    drawing.Filter = window.Filter;
    drawing.HostPath = window.HostPath;
    Drawings.push_back(std::move(drawing));
  }
  BrowserInput NextCommand() override {
    if (Steps.empty()) return {BrowserCommand::CmdCancel, 0};
    Step step = Steps.front();
    Steps.pop_front();
    if (step.Before) step.Before(*this);
    return step.Input;
  }
  void ShowAbout(std::string_view text) override { About = std::string(text); }
  void Tell(std::string_view message) override { Told.emplace_back(message); }

  dos::Runtime& Dos;
  FileBrowser Browser;
  std::deque<Step> Steps;
  std::vector<Drawing> Drawings;
  std::vector<std::string> Described;
  std::string About;
  std::vector<std::string> Told;
};

// The machine's current directory as a folder path.
inline std::string Here(TestPc& pc) { return pc.Services.Dos().GetDir(0).Str() + "\\"; }
