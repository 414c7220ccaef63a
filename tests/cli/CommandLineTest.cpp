/*
 * Checks how the argument list is turned into an action, a set of start settings and a list of
 * paths, or into one line of error text. Tables drive both sides: accepted lines are compared with
 * settings built up from default ones, refused lines by the start and the end of their message. An
 * empty error is what tells the two apart. The last test holds the usage text against the table of
 * options.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CommandLine.h"
#include "cli/SettingOptions.h"

namespace {

using cli::Action;
using cli::StartSettings;

// The views in the tables point at string literals, which live as long as the program, so parsing
// them here leaves nothing dangling.
cli::ParsedCommandLine Parse(std::vector<std::string_view> arguments) {
  return cli::ParseCommandLine(arguments);
}

// One accepted line with everything it must give. The settings are compared as a whole, so an
// option that also changes a setting its row doesn't name fails that row.
struct GoodLine {
  std::vector<std::string_view> Arguments;
  Action What;
  StartSettings Settings;
  std::vector<std::string> Paths;
};

// Starts from default settings, so whatever the function leaves alone must also come out of the
// parser untouched. A plain function pointer takes only lambdas without captures; a row that
// captured something would not compile.
StartSettings With(void (*set)(StartSettings&)) {
  StartSettings settings;
  set(settings);
  return settings;
}

TEST(CommandLine, ReadsEveryOptionAndItsValues) {
  using cli::ColourDepth;
  // An empty {} as the settings means that no setting may be touched. Edges covered here: values
  // match without regard to case (Grayscale, Sixel), a speed of off is stored as 0, and of two
  // --rows the last counts, so 25 then 50 gives 50. After "--" even "--rows" is a path, and so is
  // a lone "-". A help option keeps a later --bogus from being an error, while paths read before
  // it stay in the list.
  const GoodLine cases[] = {
      {{}, Action::Run, {}, {}},
      {{"art"}, Action::Run, {}, {"art"}},
      {{"--rows", "50"}, Action::Run, With([](StartSettings& s) { s.Rows = 50; }), {}},
      {{"--rows=28"}, Action::Run, With([](StartSettings& s) { s.Rows = 28; }), {}},
      {{"--mode", "Grayscale", "d"},
       Action::Run,
       With([](StartSettings& s) { s.Mode = cli::ViewModeChoice::Grayscale; }),
       {"d"}},
      {{"--extended"}, Action::Run, With([](StartSettings& s) { s.Extended = true; }), {}},
      {{"--speed", "off"}, Action::Run, With([](StartSettings& s) { s.Speed = 0; }), {}},
      {{"--speed", "14400"}, Action::Run, With([](StartSettings& s) { s.Speed = 14400; }), {}},
      {{"--auto-scroll", "slow"},
       Action::Run,
       With([](StartSettings& s) { s.AutoScroll = cli::ScrollChoice::Slow; }),
       {}},
      {{"--mask", "*.NFO"}, Action::Run, With([](StartSettings& s) { s.Mask = "*.NFO"; }), {}},
      {{"--ansi", "full"},
       Action::Run,
       With([](StartSettings& s) { s.Ansi = cli::InterpreterChoice::Full; }),
       {}},
      {{"--early-page"}, Action::Run, With([](StartSettings& s) { s.EarlyPage = true; }), {}},
      {{"--keep-place"}, Action::Run, With([](StartSettings& s) { s.KeepPlace = true; }), {}},
      {{"--long-names"}, Action::Run, With([](StartSettings& s) { s.LongNames = true; }), {}},
      {{"--describe-all"}, Action::Run, With([](StartSettings& s) { s.DescribeAll = true; }), {}},
      {{"--modern"},
       Action::Run,
       With([](StartSettings& s) {
         // Extended and EarlyPage are left out on purpose: --modern must not turn them on, and the
         // comparison of whole settings would show it if it did.
         s.KeepPlace = s.LongNames = s.DescribeAll = true;
         s.Ansi = cli::InterpreterChoice::Full;
         s.Graphics = cli::GraphicsChoice::Auto;
       }),
       {}},
      // A setting after --modern wins over it; one before it does not.
      {{"--ansi", "classic", "--graphics", "kitty", "--modern", "--ansi", "classic", "--graphics",
        "off"},
       Action::Run,
       With([](StartSettings& s) {
         // Traced: classic and kitty come first and are overwritten by the full and auto of
         // --modern, then the second classic and off replace those. Nothing later touches the
         // three switches, so they stay on.
         s.KeepPlace = s.LongNames = s.DescribeAll = true;
         s.Ansi = cli::InterpreterChoice::Classic;
         s.Graphics = cli::GraphicsChoice::Off;
       }),
       {}},
      {{"--graphics", "Sixel"},
       Action::Run,
       With([](StartSettings& s) { s.Graphics = cli::GraphicsChoice::Sixel; }),
       {}},
      {{"--print", "a", "--format", "bin", "b"},
       Action::Print,
       With([](StartSettings& s) { s.Format = cli::OutputFormat::Bin; }),
       {"a", "b"}},
      {{"--colors=16", "--print", "a"},
       Action::Print,
       With([](StartSettings& s) { s.Colors = ColourDepth::Ansi16; }),
       {"a"}},
      {{"--print", "--format=png", "--font", "my.psf", "--output", "pics", "--letter-spacing", "9",
        "--aspect", "legacy", "--ice", "--scale", "3", "a", "b"},
       Action::Print,
       With([](StartSettings& s) {
         // Mixes both ways of giving a value, joined as in --format=png and apart as in --scale 3.
         // --ice takes no value, so the --scale behind it must still be read as an option, and a
         // and b are left over as the files to print.
         s.Format = cli::OutputFormat::Png;
         s.Font = "my.psf";
         s.Output = "pics";
         s.LetterSpacing = 9;
         s.Aspect = cli::AspectChoice::Legacy;
         s.Ice = true;
         s.Scale = 3;
       }),
       {"a", "b"}},
      {{"--print", "--aspect", "square", "--letter-spacing=8", "a"},
       Action::Print,
       With([](StartSettings& s) {
         s.Aspect = cli::AspectChoice::Square;
         s.LetterSpacing = 8;
       }),
       {"a"}},
      {{"--rows", "25", "--rows", "50"},
       Action::Run,
       With([](StartSettings& s) { s.Rows = 50; }),
       {}},
      {{"--", "--rows"}, Action::Run, {}, {"--rows"}},
      {{"-"}, Action::Run, {}, {"-"}},
      {{"--help", "--bogus"}, Action::Help, {}, {}},
      {{"x", "y", "-h"}, Action::Help, {}, {"x", "y"}},
      {{"--version"}, Action::Version, {}, {}},
  };
  for (const GoodLine& c : cases) {
    const auto parsed = Parse(c.Arguments);
    // The rows share the same checks, so the arguments are printed with each failure to tell which
    // row it came from.
    const std::string shown = testing::PrintToString(c.Arguments);
    EXPECT_EQ(parsed.Error, "") << shown;
    EXPECT_EQ(parsed.Line.What, c.What) << shown;
    EXPECT_EQ(parsed.Line.Settings, c.Settings) << shown;
    EXPECT_EQ(parsed.Line.Paths, c.Paths) << shown;
  }
}

// Messages are given without the closing hint, and the one for the 21-character mask, one over the
// limit, also without its list of choices. Bytes that could upset a terminal must come back
// written out: a newline as \x0A and an escape as \x1B. An option with "=" and nothing behind it
// counts as having an empty value, which --settings, --font and --output refuse. Options such as
// --format and --ice are refused when --print is absent.
TEST(CommandLine, NamesWhatIsWrongInOneLineWithAHint) {
  const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-\n\x1b[2J"}, "unknown option '-\\x0A\\x1B[2J'"},
      {{"--rows", "24"}, "bad value '24' for --rows (25|28|50)"},
      {{"--rows"}, "--rows needs a value (25|28|50)"},
      {{"--mode", "sepia"}, "bad value 'sepia' for --mode (normal|grayscale|ascii|negative)"},
      {{"--speed", "300"}, "bad value '300' for --speed (off|2400|4800|9600|14400|28800|33600)"},
      {{"--auto-scroll", "on"}, "bad value 'on' for --auto-scroll (off|fast|medium|slow)"},
      {{"--mask", "a/b"},
       "bad value 'a/b' for --mask (a file mask of up to 20 characters, no path)"},
      {{"--mask", "123456789012345678901"}, "bad value '123456789012345678901' for --mask"},
      {{"--ansi", "new"}, "bad value 'new' for --ansi (classic|full)"},
      {{"--extended=yes"}, "--extended takes no value"},
      {{"--print=1", "a"}, "--print takes no value"},
      {{"--settings="}, "--settings needs a FILE"},
      {{"--format", "bin", "a"}, "--format is for --print"},
      {{"--print"}, "--print needs a FILE"},
      {{"--print", "a", "--colors", "8"}, "bad value '8' for --colors (24bit|256|16)"},
      {{"one", "two"}, "one PATH at most, not 'two'"},
      {{"--print", "a", "--letter-spacing", "10"}, "bad value '10' for --letter-spacing (8|9)"},
      {{"--print", "a", "--aspect", "wide"}, "bad value 'wide' for --aspect (legacy|square)"},
      {{"--print", "a", "--scale", "5"}, "bad value '5' for --scale (1|2|3|4)"},
      {{"--graphics", "iterm"}, "bad value 'iterm' for --graphics (auto|sixel|kitty|off)"},
      {{"--print", "a", "--font="}, "bad value '' for --font (a PSF font file)"},
      {{"--print", "a", "--output="}, "bad value '' for --output (a folder or a file)"},
      {{"--ice", "a"}, "--ice is for --print"},
  };
  for (const auto& [arguments, message] : cases) {
    const std::string error = Parse(arguments).Error;
    // Compared as a prefix because the table leaves out the tail; the hint at the end is checked
    // on its own below.
    EXPECT_TRUE(error.starts_with(message)) << error;
    EXPECT_TRUE(error.ends_with(" (see tessera --help)")) << error;
    // Matters most for the row whose argument holds a newline: copied as it is, it would split the
    // message in two.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(CommandLine, UsageListsEveryOption) {
  const std::string usage = cli::UsageText();
  // Walks the option table itself instead of a list kept here, so an option added to it without a
  // mention in the usage text fails.
  for (const cli::SettingOption& option : cli::SettingOptions())
    EXPECT_NE(usage.find("--" + std::string(option.Name)), std::string::npos) << option.Name;
  // These are looked for by name. --settings is looked for together with its FILE, so the usage
  // must also show that it takes a value.
  for (const char* option : {"--help", "--version", "--print", "--settings FILE", "--no-settings"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  EXPECT_TRUE(cli::VersionText().starts_with("tessera "));
}

}  // namespace
