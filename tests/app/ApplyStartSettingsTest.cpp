/*
 * Checks how the choices made at program start turn into viewer settings. Each row of a table
 * names a choice, builds the start settings with it, and lists every resulting setting; the loop
 * applies the row to fresh viewer settings and compares them field by field.
 */
#include <gtest/gtest.h>

#include "app/ApplyStartSettings.h"

namespace {

// The rows below fill this by position, so the order of the fields is part of the table.
struct Expected {
  int16_t ScreenSize, ViewMode;
  bool ExtendedColors;
  uint16_t Speed;
  bool AutoScroll;
  int16_t ScrollDelay;
  const char* FileMask;
  // Last and defaulted, so that rows which don't concern it can leave it out.
  bool EarlyPage = false;
};

void ExpectSettings(const ViewerSettings& s, const Expected& e, const char* what) {
  EXPECT_EQ(s.ScreenSize, e.ScreenSize) << what;
  EXPECT_EQ(s.ViewMode, e.ViewMode) << what;
  EXPECT_EQ(s.ExtendedColors, e.ExtendedColors) << what;
  EXPECT_EQ(s.Speed, e.Speed) << what;
  EXPECT_EQ(s.AutoScroll, e.AutoScroll) << what;
  EXPECT_EQ(s.ScrollDelay, e.ScrollDelay) << what;
  // Compares the characters, not the addresses.
  EXPECT_EQ(std::string_view(s.FileMask), e.FileMask) << what;
  EXPECT_EQ(s.EarlyPage, e.EarlyPage) << what;
}

TEST(ApplyStartSettings, EachChoiceAsItsMenuSetsIt) {
  using cli::ScrollChoice;
  using cli::ViewModeChoice;
  struct Case {
    const char* What;
    cli::StartSettings Start;
    Expected Settings;
  };
  // Starts from default settings and lets the row change what it is about, so everything else
  // stays unchosen.
  const auto with = [](auto set) {
    cli::StartSettings start;
    set(start);
    return start;
  };
  // With no row count the screen size is 1; 28 rows give 2 and 50 give 3. Off and fast both have
  // delay 0, so AutoScroll is what tells them apart.
  const Case cases[] = {
      {"nothing chosen", {}, {1, 0, false, 0, false, 0, "*.ans"}},
      {"28 rows", with([](auto& s) { s.Rows = 28; }), {2, 0, false, 0, false, 0, "*.ans"}},
      {"50 rows", with([](auto& s) { s.Rows = 50; }), {3, 0, false, 0, false, 0, "*.ans"}},
      {"grayscale",
       with([](auto& s) { s.Mode = ViewModeChoice::Grayscale; }),
       {1, ViewerSettings::Grayscale, false, 0, false, 0, "*.ans"}},
      {"ascii",
       with([](auto& s) { s.Mode = ViewModeChoice::Ascii; }),
       {1, ViewerSettings::Ascii, false, 0, false, 0, "*.ans"}},
      {"negative, extended",
       with([](auto& s) {
         s.Mode = ViewModeChoice::Negative;
         s.Extended = true;
       }),
       {1, ViewerSettings::Negative, true, 0, false, 0, "*.ans"}},
      {"speed", with([](auto& s) { s.Speed = 9600; }), {1, 0, false, 9600, false, 0, "*.ans"}},
      {"auto-scroll off",
       with([](auto& s) { s.AutoScroll = ScrollChoice::Off; }),
       {1, 0, false, 0, false, 0, "*.ans"}},
      {"auto-scroll fast",
       with([](auto& s) { s.AutoScroll = ScrollChoice::Fast; }),
       {1, 0, false, 0, true, 0, "*.ans"}},
      {"auto-scroll medium",
       with([](auto& s) { s.AutoScroll = ScrollChoice::Medium; }),
       {1, 0, false, 0, true, 20, "*.ans"}},
      {"auto-scroll slow",
       with([](auto& s) { s.AutoScroll = ScrollChoice::Slow; }),
       {1, 0, false, 0, true, 34, "*.ans"}},
      {"mask", with([](auto& s) { s.Mask = "*.NFO"; }), {1, 0, false, 0, false, 0, "*.NFO"}},
      {"early page",
       with([](auto& s) { s.EarlyPage = true; }),
       {1, 0, false, 0, false, 0, "*.ans", true}},
  };
  for (const Case& c : cases) {
    // New for each case, so no choice carries over into the next.
    ViewerSettings settings;
    // Set beforehand: rows without a mask prove that it is kept, and the "*.NFO" row that it is
    // replaced.
    settings.FileMask = "*.ans";
    ApplyStartSettings(c.Start, settings);
    ExpectSettings(settings, c.Settings, c.What);
  }
}

}  // namespace
