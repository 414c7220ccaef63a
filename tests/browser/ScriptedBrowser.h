/*
 * Drives the file browser from a script instead of a user. A test fills Steps, calls Browse and
 * then reads what was recorded. GetCommand takes one step from the front per call, and DrawList
 * copies what NextVisible yields into plain values, which stay readable after the entries are
 * freed. Drawings and Described keep growing over several Browse calls until a test clears them.
 */
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "browser/FileBrowser.h"

// A browser driven by a list of commands, which records what each drawing
// was asked to show. When the commands run out it cancels.
class ScriptedBrowser : public FileBrowser {
 public:
  struct Step {
    BrowserCommand Cmd = BrowserCommand::CmdNone;
    int32_t Arg = 0;
    std::function<void(ScriptedBrowser&)> Before;  // runs inside GetCommand
  };
  struct Drawing {
    DrawMode Mode = DrawMode::DrawNone;
    std::string Path;
    uint16_t Count = 0;
    uint16_t Index = 0;
    std::vector<std::string> Rows;  // "NAME.EXT" of each window row
    int CurrentRow = 0;             // 1-based; 0 when no row is current
  };

  explicit ScriptedBrowser(std::string_view mask = "*.*", uint16_t options = 0, uint16_t rows = 9)
      : FileBrowser(options, mask, rows) {}
  // Frees the entries here because in the base destructor virtual calls no longer reach this
  // class's FreeDescription.
  ~ScriptedBrowser() override { FreeEntries(); }

  using FileBrowser::AddEntry;
  using FileBrowser::CutToParent;
  using FileBrowser::FreeEntries;
  using FileBrowser::PickCurrent;
  using FileBrowser::Rescan;
  using FileBrowser::SortRun;

  void Run(std::initializer_list<BrowserCommand> cmds) {
    for (BrowserCommand cmd : cmds) Steps.push_back({cmd, 0, {}});
  }

  void* Describe(std::string_view fullName) override {
    Described.emplace_back(fullName);
    // Names without .TXT get null, so a listing can mix entries with and without a description.
    if (!fullName.ends_with(".TXT")) return nullptr;
    ++LiveDescriptions;
    return new std::string(fullName);
  }
  void FreeDescription(void* description) override {
    --LiveDescriptions;
    delete static_cast<std::string*>(description);
  }
  void DrawList(DrawMode mode) override {
    Drawing drawing{mode, Path.Str(), 0, 0, {}, 0};
    GetPosition(drawing.Count, drawing.Index);
    PString<8> name;
    PString<4> ext;
    uint16_t attr;
    bool isCurrent;
    void* description;
    while (NextVisible(name, ext, attr, isCurrent, description)) {
      drawing.Rows.push_back(name + ext);
      // The size just after the push is the 1-based row number.
      if (isCurrent) drawing.CurrentRow = static_cast<int>(drawing.Rows.size());
    }
    Drawings.push_back(drawing);
  }
  void GetCommand(BrowserCommand& cmd, int32_t& arg) override {
    if (Steps.empty()) {
      cmd = BrowserCommand::CmdCancel;
      arg = 0;
      return;
    }
    // Copied and removed before Before runs, so that Before may itself change Steps.
    Step step = Steps.front();
    Steps.pop_front();
    if (step.Before) step.Before(*this);
    cmd = step.Cmd;
    arg = step.Arg;
  }
  void ShowAbout(std::string_view text) override { About = std::string(text); }

  std::deque<Step> Steps;
  std::vector<Drawing> Drawings;
  std::vector<std::string> Described;
  int LiveDescriptions = 0;
  std::string About;
};
