#pragma once
#include <span>
#include <string_view>

#include "cli/StartSettings.h"

// The options that set a start value. Each is a command-line option
// (--name VALUE, or --name alone for a switch) and a key of the settings
// file (name = value), with the same values in both places.
namespace cli {

struct SettingOption {
  std::string_view Name;    // without the dashes
  std::string_view Values;  // as the usage shows them; empty for a switch
  std::string_view Help;
  bool ForPrint;              // means something only to --print
  std::string_view Expected;  // for a message about a wrong value, where Values do not say it
  // Stores the value; false when it is not one of the option's values. A
  // switch takes "yes" from the command line, and yes or no from the file.
  bool (*Apply)(std::string_view value, StartSettings& settings);

  bool IsSwitch() const { return Values.empty(); }
};

std::span<const SettingOption> SettingOptions();
const SettingOption* FindSettingOption(std::string_view name);

// The values a setting accepts, for a message about a wrong one.
std::string_view AcceptedValues(const SettingOption& option);

}  // namespace cli
