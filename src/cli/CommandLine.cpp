/*
 * Turns the program's arguments into a CommandLine or a one-line error, and builds the usage and
 * version texts. Parser reads the arguments once from left to right; Option splits a word into
 * name and value and looks the name up among the control options, then among the settings, and the
 * matching Apply stores the result in line_. The first failure fills error_ and ends the reading.
 * Combinations are tested only afterwards, since options and paths may come in any order. The
 * usage is built from the same tables as the lookup, so a new row appears in both.
 */
#include "cli/CommandLine.h"

#include "cli/Quoted.h"
#include "cli/SettingOptions.h"

namespace cli {
namespace {

constexpr std::string_view HelpHint = " (see tessera --help)";

// The options that are not settings: they say what to do, or where the
// settings come from, and so have no key in the settings file.
enum class Control { Help, Version, Print, Settings, NoSettings };

struct ControlOption {
  std::string_view Name;
  std::string_view Value;  // empty for a switch
  std::string_view Help;
  Control What;
};

// A new row needs its own case in Parser::Apply; without one the option would be accepted and do
// nothing.
constexpr ControlOption ControlOptions[] = {
    {"help", "", "show this and end", Control::Help},
    {"version", "", "show the name and version and end", Control::Version},
    {"print", "", "each FILE interpreted, to standard output", Control::Print},
    {"settings", "FILE", "read the settings from FILE instead", Control::Settings},
    {"no-settings", "", "read no settings file", Control::NoSettings},
};

// Takes the name without its dashes and matches it exactly, in case too. The result points into
// the constant table, or is null for an unknown name.
const ControlOption* FindControl(std::string_view name) {
  for (const ControlOption& option : ControlOptions)
    if (option.Name == name) return &option;
  return nullptr;
}

// Good for one Parse call, which moves the results out at its end. The arguments are only viewed,
// so they must outlive the parser.
class Parser {
 public:
  explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  ParsedCommandLine Parse() {
    bool onlyPaths = false;
    // The loop has no step of its own: next_ is a member because TakeValue also moves it, past the
    // value of an option.
    for (next_ = 0; next_ < arguments_.size() && error_.empty();) {
      const std::string_view argument = arguments_[next_++];
      // A lone dash is a path, and so is everything after --, which lets a file named -x be given
      // as "-- -x".
      if (onlyPaths || argument == "-" || !argument.starts_with('-')) {
        line_.Paths.emplace_back(argument);
      } else if (argument == "--") {
        onlyPaths = true;
      } else if (argument == "-h") {
        // Reading ends here, so a wrong option after -h is never reported.
        line_.What = Action::Help;
        break;
      } else if (!Option(argument)) {
        // False alone is no error: --help and --version stop the reading as well, and only error_
        // tells the cases apart.
        break;
      }
    }
    // Help and version are answered even where the options do not fit together, as in --format=bin
    // --help.
    if (error_.empty() && line_.What != Action::Help && line_.What != Action::Version) Check();
    if (!error_.empty()) error_ += HelpHint;
    // On an error the line is returned too, holding what was read up to then.
    return {std::move(line_), std::move(error_)};
  }

 private:
  // One --name or --name=value, with the value from the next argument where
  // the option takes one; false when reading stops here.
  bool Option(std::string_view argument) {
    if (!argument.starts_with("--")) return Fail("unknown option " + Quoted(argument));
    std::string_view name = argument.substr(2);
    // The optional keeps --mask= (an empty value) apart from --mask (no value yet, so the next
    // argument is taken).
    std::optional<std::string_view> value;
    // Only the first equals sign splits: --settings=a=b gives the name settings and the value a=b.
    if (const auto equals = name.find('='); equals != std::string_view::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (const ControlOption* control = FindControl(name)) return Apply(*control, value);
    if (const SettingOption* setting = FindSettingOption(name)) return Apply(*setting, value);
    return Fail("unknown option " + Quoted("--" + std::string(name)));
  }

  bool Apply(const ControlOption& option, std::optional<std::string_view> value) {
    // TakeValue either fills value or fails, so the Settings case below can read it without a
    // test.
    if (!option.Value.empty() && !TakeValue(option.Name, option.Value, value)) return false;
    if (option.Value.empty() && value) return NoValueWanted(option.Name);
    switch (option.What) {
      case Control::Help: line_.What = Action::Help; return false;
      case Control::Version: line_.What = Action::Version; return false;
      case Control::Print: line_.What = Action::Print; return true;
      case Control::Settings:
        // An empty SettingsFile stands for the usual place, so an empty name would pass for an
        // option that was never given.
        if (value->empty()) return Fail("--settings needs a FILE");
        line_.SettingsFile = std::string(*value);
        return true;
      case Control::NoSettings: line_.NoSettings = true; return true;
    }
    return true;
  }

  bool Apply(const SettingOption& option, std::optional<std::string_view> value) {
    if (option.IsSwitch()) {
      if (value) return NoValueWanted(option.Name);
      // A bare switch then takes the same way as a written value, which is why the switch words
      // must include yes.
      value = "yes";
    } else if (!TakeValue(option.Name, option.Values, value)) {
      return false;
    }
    // Only noted here and judged in Check, because --print may still follow: --format=bin --print
    // a.ans is a valid line.
    if (option.ForPrint) printOption_ = option.Name;
    if (!option.Apply(*value, line_.Settings))
      return Fail("bad value " + Quoted(*value) + " for --" + std::string(option.Name) + " (" +
                  std::string(AcceptedValues(option)) + ")");
    return true;
  }

  bool TakeValue(std::string_view name, std::string_view values,
                 std::optional<std::string_view>& value) {
    // A value after an equals sign wins. Otherwise the next argument is taken even if it starts
    // with a dash: --settings --print names a file called --print.
    if (value) return true;
    if (next_ >= arguments_.size())
      return Fail("--" + std::string(name) + " needs a value (" + std::string(values) + ")");
    value = arguments_[next_++];
    return true;
  }

  bool NoValueWanted(std::string_view name) {
    return Fail("--" + std::string(name) + " takes no value");
  }

  // What only makes sense together.
  void Check() {
    // Printing takes one or more files and lets the other settings through; without --print, a
    // print option is an error and one path is the limit.
    if (line_.What == Action::Print) {
      if (line_.Paths.empty()) Fail("--print needs a FILE");
      return;
    }
    if (!printOption_.empty()) {
      Fail("--" + std::string(printOption_) + " is for --print");
    } else if (line_.Paths.size() > 1) {
      // The second path is the first one too many, so that is the one named.
      Fail("one PATH at most, not " + Quoted(line_.Paths[1]));
    }
  }

  // The constant false lets a caller record the message and stop in one return statement; Check
  // has no use for the result.
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  CommandLine line_;
  std::string error_;
  std::string_view printOption_;  // the last option given that only --print reads
};

void AppendOptionLine(std::string& out, std::string_view name, std::string_view values,
                      std::string_view help) {
  constexpr std::size_t HelpColumn = 30;
  std::string left = "  --" + std::string(name);
  if (!values.empty()) left += " " + std::string(values);
  out += left;
  // At least two spaces must stay before the help, or it moves to the next line. "  --rows
  // 25|28|50" has 17 characters and gets 13 spaces; a left part of 29 or more stands alone.
  if (left.size() + 2 > HelpColumn) {
    out += "\n" + std::string(HelpColumn, ' ');
  } else {
    out += std::string(HelpColumn - left.size(), ' ');
  }
  out += std::string(help) + "\n";
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  return Parser(arguments).Parse();
}

std::string UsageText() {
  std::string out =
      "Usage: tessera [OPTIONS] [PATH]\n"
      "       tessera --print [OPTIONS] FILE...\n"
      "\n"
      "A full-screen viewer for ANSI art and text. PATH is the folder to list, or a\n"
      "file to open in the view at once (Esc returns to its folder).\n"
      "\n"
      "Start values of the settings (the menus still change them):\n";
  for (const SettingOption& option : SettingOptions())
    if (!option.ForPrint) AppendOptionLine(out, option.Name, option.Values, option.Help);
  out += "\nPrinting:\n";
  // Relies on the control table having a print row, as the result is not tested for null. The loop
  // over that table further down leaves this row out, so it is listed once.
  AppendOptionLine(out, "print", "", FindControl("print")->Help);
  for (const SettingOption& option : SettingOptions())
    if (option.ForPrint) AppendOptionLine(out, option.Name, option.Values, option.Help);
  out += "\nSettings file and information:\n";
  for (const ControlOption& option : ControlOptions)
    if (option.What != Control::Print)
      AppendOptionLine(out, option.Name, option.Value, option.Help);
  // This part is written by hand and has to be kept in step with the code it describes.
  out +=
      "\n"
      "The settings file is $XDG_CONFIG_HOME/tessera/tessera.conf (~/.config/tessera/\n"
      "tessera.conf when XDG_CONFIG_HOME is not set): one \"key = value\" a line, the\n"
      "keys and values of the options above (extended = yes|no), # for comments.\n"
      "The command line wins over it.\n"
      "\n"
      "Exit status: 0 done, 1 a file could not be printed, 2 a wrong command line,\n"
      "settings file or PATH.\n";
  return out;
}

// TESSERA_VERSION must be a macro for a string literal, since it is joined to its neighbours at
// compile time.
std::string VersionText() { return "tessera " TESSERA_VERSION "\n"; }

}  // namespace cli
