/*
 * Turns the text given for an option into a start setting, the same way for the command line and
 * the settings file. Options ties a name to its usage texts and an Apply function; most of these
 * look the word up in a table through Choose, and the rest check or expand it themselves. A caller
 * finds the row with FindSettingOption, calls its Apply, and on false words the message with
 * AcceptedValues. A refused value changes nothing in StartSettings, so what was set before stands.
 */
#include "cli/SettingOptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace cli {
namespace {

// Folds A to Z by hand, so the result does not hang on the locale: 'A' is 65, and 65 + 32 = 97 is
// 'a'. Both sides are folded, so "OFF" matches "off"; words of different length are unequal.
bool SameWord(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// The value whose word is given, from a table of (word, value) pairs.
template <typename T, std::size_t N>
bool Choose(std::string_view word, const std::array<std::pair<std::string_view, T>, N>& choices,
            std::optional<T>& setting) {
  // The first matching word wins, and setting is written only then. T is deduced from the table
  // and from the optional alike, so a table's value type must be exactly that of the field it
  // fills.
  for (const auto& [name, value] : choices) {
    if (SameWord(word, name)) {
      setting = value;
      return true;
    }
  }
  return false;
}

// The words are matched as text, with no number parsing: "025" is refused. The count in the type
// must equal the rows written: a larger one would add a pair with an empty word, which Choose
// would match to an empty value, storing 0 here.
constexpr std::array<std::pair<std::string_view, int16_t>, 3> RowChoices = {{
    {"25", 25},
    {"28", 28},
    {"50", 50},
}};

constexpr std::array<std::pair<std::string_view, ViewModeChoice>, 4> ModeChoices = {{
    {"normal", ViewModeChoice::Normal},
    {"grayscale", ViewModeChoice::Grayscale},
    {"ascii", ViewModeChoice::Ascii},
    {"negative", ViewModeChoice::Negative},
}};

// Six words for two values, though messages name just yes and no. A word added here is taken by
// every switch, modern among them.
constexpr std::array<std::pair<std::string_view, bool>, 6> SwitchChoices = {{
    {"yes", true},
    {"no", false},
    {"on", true},
    {"off", false},
    {"true", true},
    {"false", false},
}};

// The line speeds of the Speed menu.
constexpr std::array<std::pair<std::string_view, uint16_t>, 7> SpeedChoices = {{
    {"off", 0},
    {"2400", 2400},
    {"4800", 4800},
    {"9600", 9600},
    {"14400", 14400},
    {"28800", 28800},
    {"33600", 33600},
}};

constexpr std::array<std::pair<std::string_view, ScrollChoice>, 4> ScrollChoices = {{
    {"off", ScrollChoice::Off},
    {"fast", ScrollChoice::Fast},
    {"medium", ScrollChoice::Medium},
    {"slow", ScrollChoice::Slow},
}};

constexpr std::array<std::pair<std::string_view, InterpreterChoice>, 2> InterpreterChoices = {{
    {"classic", InterpreterChoice::Classic},
    {"full", InterpreterChoice::Full},
}};

constexpr std::array<std::pair<std::string_view, cli::OutputFormat>, 3> FormatChoices = {{
    {"utf8", cli::OutputFormat::Utf8},
    {"bin", cli::OutputFormat::Bin},
    {"png", cli::OutputFormat::Png},
}};

constexpr std::array<std::pair<std::string_view, int>, 2> SpacingChoices = {{
    {"8", 8},
    {"9", 9},
}};

constexpr std::array<std::pair<std::string_view, cli::AspectChoice>, 2> AspectChoices = {{
    {"legacy", cli::AspectChoice::Legacy},
    {"square", cli::AspectChoice::Square},
}};

constexpr std::array<std::pair<std::string_view, int>, 4> ScaleChoices = {{
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
}};

constexpr std::array<std::pair<std::string_view, cli::GraphicsChoice>, 4> GraphicsChoices = {{
    {"off", cli::GraphicsChoice::Off},
    {"auto", cli::GraphicsChoice::Auto},
    {"sixel", cli::GraphicsChoice::Sixel},
    {"kitty", cli::GraphicsChoice::Kitty},
}};

// A file name as it is given; only an empty one is wrong.
bool ApplyName(std::string_view value, std::optional<std::string>& setting) {
  // Whether the file or folder exists is not looked at here.
  if (value.empty()) return false;
  setting = std::string(value);
  return true;
}

constexpr std::array<std::pair<std::string_view, cli::ColourDepth>, 3> ColourChoices = {{
    {"24bit", cli::ColourDepth::TrueColour},
    {"256", cli::ColourDepth::Xterm256},
    {"16", cli::ColourDepth::Ansi16},
}};

// The file mask holds 20 characters, and DOS matches names in its own
// character set: printable ASCII without the path separators.
constexpr std::size_t LongestMask = 20;

bool ApplyMask(std::string_view value, StartSettings& settings) {
  if (value.empty() || value.size() > LongestMask) return false;
  for (const char c : value) {
    if (c <= ' ' || c > '~' || c == '\\' || c == '/' || c == ':') return false;
  }
  settings.Mask = std::string(value);
  return true;
}

// Every addition to the program's first ways at once, with the full reading
// of ANSI art; "no" goes back to the first ways. A setting given after it
// wins, as any later setting does.
bool ApplyModern(std::string_view value, StartSettings& settings) {
  std::optional<bool> on;
  if (!Choose(value, SwitchChoices, on)) return false;
  // Both answers store a value in all five fields rather than clearing them, so "no" also replaces
  // what an earlier option chose. With --modern and then --ansi classic, Ansi ends as Classic and
  // the other four stay on; the other way round, Ansi ends as Full.
  settings.KeepPlace = *on;
  settings.LongNames = *on;
  settings.DescribeAll = *on;
  settings.Ansi = *on ? InterpreterChoice::Full : InterpreterChoice::Classic;
  settings.Graphics = *on ? GraphicsChoice::Auto : GraphicsChoice::Off;
  return true;
}

// The braces fill SettingOption in the order of its fields, and empty Values make the option a
// switch. The functions capture nothing, which lets them become plain function pointers. A new row
// needs a name of its own, since the search stops at the first match, and a higher count: a count
// above the rows would leave a last row with an empty name and a null Apply.
constexpr std::array<SettingOption, 21> Options = {{
    {"rows",
     "25|28|50",
     "rows of the view screen (25)",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, RowChoices, s.Rows); }},
    {"mode",
     "normal|grayscale|ascii|negative",
     "colours of ANSI art (normal)",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, ModeChoices, s.Mode); }},
    {"extended",
     "",
     "bright backgrounds instead of blinking",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SwitchChoices, s.Extended); }},
    {"speed",
     "off|2400|4800|9600|14400|28800|33600",
     "emulated modem line, bit/s (off)",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SpeedChoices, s.Speed); }},
    {"auto-scroll",
     "off|fast|medium|slow",
     "scroll to the end by itself, at this pace (off)",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, ScrollChoices, s.AutoScroll); }},
    {"mask", "PATTERN", "files the list shows (*.ans)", false,
     "a file mask of up to 20 characters, no path", ApplyMask},
    {"ansi",
     "classic|full",
     "the interpreter of ANSI art (classic)",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, InterpreterChoices, s.Ansi); }},
    {"early-page",
     "",
     "show the first page while the rest converts",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SwitchChoices, s.EarlyPage); }},
    {"keep-place",
     "",
     "the list comes back on the entry it left",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SwitchChoices, s.KeepPlace); }},
    {"long-names",
     "",
     "the host's long names and the folder's host path",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SwitchChoices, s.LongNames); }},
    {"describe-all",
     "",
     "title and author of every file with a SAUCE record",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SwitchChoices, s.DescribeAll); }},
    {"graphics",
     "auto|sixel|kitty|off",
     "the screen as pixels, where the terminal shows images (off)",
     false,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, GraphicsChoices, s.Graphics); }},
    {"modern", "", "every addition at once, and --ansi full", false, {}, ApplyModern},
    {"format",
     "utf8|bin|png",
     "glyphs and colours, raw cells, or a picture (utf8)",
     true,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, FormatChoices, s.Format); }},
    {"colors",
     "24bit|256|16",
     "colours (the terminal's, else 24bit)",
     true,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, ColourChoices, s.Colors); }},
    {"output", "DIR|FILE.png", "where pictures go (standard output)", true, "a folder or a file",
     [](std::string_view v, StartSettings& s) { return ApplyName(v, s.Output); }},
    {"font", "FILE", "a PSF font for pictures (the VGA's)", true, "a PSF font file",
     [](std::string_view v, StartSettings& s) { return ApplyName(v, s.Font); }},
    {"letter-spacing",
     "8|9",
     "pixels a letter takes across (the piece's)",
     true,
     {},
     [](std::string_view v, StartSettings& s) {
       return Choose(v, SpacingChoices, s.LetterSpacing);
     }},
    {"aspect",
     "legacy|square",
     "pixels 1.35 times as tall, or square (the piece's)",
     true,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, AspectChoices, s.Aspect); }},
    {"ice",
     "",
     "bright backgrounds in pictures, always",
     true,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, SwitchChoices, s.Ice); }},
    {"scale",
     "1|2|3|4",
     "pixels of pictures this many wide and tall (1)",
     true,
     {},
     [](std::string_view v, StartSettings& s) { return Choose(v, ScaleChoices, s.Scale); }},
}};
// The number stands here a second time: a new option has to raise both, or the build stops.
static_assert(Options.size() == 21);

}  // namespace

std::span<const SettingOption> SettingOptions() { return Options; }

// Names are compared exactly, unlike values: "Rows" finds nothing. The pointer leads into Options,
// so the caller must not free it; it is null for an unknown name.
const SettingOption* FindSettingOption(std::string_view name) {
  const auto found = std::ranges::find(Options, name, &SettingOption::Name);
  return found == Options.end() ? nullptr : &*found;
}

std::string_view AcceptedValues(const SettingOption& option) {
  // Has to come first: a switch has empty Values and would otherwise give an empty text.
  if (option.IsSwitch()) return "yes or no";
  return option.Expected.empty() ? option.Values : option.Expected;
}

}  // namespace cli
