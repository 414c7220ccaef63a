#pragma once
#include <string>
#include <string_view>

// The three lines the program leaves on the console, however it is left.
inline constexpr std::string_view TitleLine = "Tessera 1.0 - a viewer for ANSI art and ASCII text";
inline constexpr std::string_view DedicationLine =
    "Dedicated to the artists of the text-mode scene\r\n";
inline constexpr std::string_view ThanksLine = "Thanks for using my program!\r\n\r\n\r\n";

// As the console shows them, each written as a line.
inline std::string FarewellText() {
  std::string text;
  for (std::string_view line : {TitleLine, DedicationLine, ThanksLine}) {
    text += line;
    text += "\r\n";
  }
  return text;
}
