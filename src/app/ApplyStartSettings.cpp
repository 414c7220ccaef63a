/*
 * Overwrites settings with the start values that were given, turning rows, view modes and scroll
 * paces into the settings' own numbers. A value not given leaves its setting alone, so the
 * defaults must be in place first.
 */
#include "app/ApplyStartSettings.h"

namespace {

int16_t ScreenSizeFor(int16_t rows) { return rows == 50 ? 3 : rows == 28 ? 2 : 1; }

int16_t ViewModeFor(cli::ViewModeChoice mode) {
  switch (mode) {
    case cli::ViewModeChoice::Grayscale: return ViewerSettings::Grayscale;
    case cli::ViewModeChoice::Ascii: return ViewerSettings::Ascii;
    case cli::ViewModeChoice::Negative: return ViewerSettings::Negative;
    case cli::ViewModeChoice::Normal: break;
  }
  return ViewerSettings::Normal;
}

// The Scroll menu's paces, in milliseconds per key poll.
int16_t ScrollDelayFor(cli::ScrollChoice pace) {
  switch (pace) {
    case cli::ScrollChoice::Medium: return 20;
    case cli::ScrollChoice::Slow: return 34;
    case cli::ScrollChoice::Off:
    case cli::ScrollChoice::Fast: break;
  }
  return 0;
}

}  // namespace

void ApplyStartSettings(const cli::StartSettings& start, ViewerSettings& settings) {
  if (start.Rows) settings.ScreenSize = ScreenSizeFor(*start.Rows);
  if (start.Mode) settings.ViewMode = ViewModeFor(*start.Mode);
  // The test is whether a value was given, not what it is: a given false still switches the
  // setting off.
  if (start.Extended) settings.ExtendedColors = *start.Extended;
  if (start.Speed) settings.Speed = *start.Speed;
  // Off is the toggle alone; a pace also switches it on.
  if (start.AutoScroll) {
    settings.AutoScroll = *start.AutoScroll != cli::ScrollChoice::Off;
    // Slow stores a delay of 34, Fast 0; Off leaves the earlier delay in place.
    if (settings.AutoScroll) settings.ScrollDelay = ScrollDelayFor(*start.AutoScroll);
  }
  if (start.Mask) settings.FileMask = *start.Mask;
  if (start.EarlyPage) settings.EarlyPage = *start.EarlyPage;
}
