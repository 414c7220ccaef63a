/*
 * Merges two layers of optional start values field by field; the layer passed in wins wherever it
 * holds one.
 */
#include "cli/StartSettings.h"

namespace cli {
namespace {

template <typename T>
void Take(std::optional<T>& mine, const std::optional<T>& theirs) {
  // Presence decides, not the value: a Speed of 0 or a false flag still replaces.
  if (theirs) mine = theirs;
}

}  // namespace

void StartSettings::Overlay(const StartSettings& over) {
  // A new field needs its own line here, or overlaying silently drops it.
  Take(Rows, over.Rows);
  Take(Mode, over.Mode);
  Take(Extended, over.Extended);
  Take(Speed, over.Speed);
  Take(AutoScroll, over.AutoScroll);
  Take(Mask, over.Mask);
  Take(Ansi, over.Ansi);
  Take(EarlyPage, over.EarlyPage);
  Take(Format, over.Format);
  Take(Colors, over.Colors);
  Take(KeepPlace, over.KeepPlace);
  Take(Font, over.Font);
  Take(Output, over.Output);
  Take(LetterSpacing, over.LetterSpacing);
  Take(Aspect, over.Aspect);
  Take(Ice, over.Ice);
  Take(Scale, over.Scale);
  Take(LongNames, over.LongNames);
  Take(DescribeAll, over.DescribeAll);
  Take(Graphics, over.Graphics);
}

}  // namespace cli
