#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "cli/OutputChoices.h"

// The start values a person chose on the command line or in the settings
// file. A setting left unset keeps the program's own default, so with
// nothing chosen Tessera starts exactly as it always has.
namespace cli {

enum class ViewModeChoice { Normal, Grayscale, Ascii, Negative };
enum class ScrollChoice { Off, Fast, Medium, Slow };
enum class InterpreterChoice { Classic, Full };

struct StartSettings {
  std::optional<int16_t> Rows;  // 25, 28 or 50
  std::optional<ViewModeChoice> Mode;
  std::optional<bool> Extended;
  std::optional<uint16_t> Speed;  // 0 off, else bits per second
  std::optional<ScrollChoice> AutoScroll;
  std::optional<std::string> Mask;
  std::optional<InterpreterChoice> Ansi;
  std::optional<bool> EarlyPage;
  std::optional<cli::OutputFormat> Format;
  std::optional<cli::ColourDepth> Colors;
  std::optional<bool> KeepPlace;
  std::optional<std::string> Font;    // a PSF file for pictures
  std::optional<std::string> Output;  // a folder, or one picture's file
  std::optional<int> LetterSpacing;   // 8 or 9
  std::optional<cli::AspectChoice> Aspect;
  std::optional<bool> Ice;
  std::optional<int> Scale;  // 1 to 4
  std::optional<bool> LongNames;
  std::optional<bool> DescribeAll;
  std::optional<cli::GraphicsChoice> Graphics;

  // Every setting that over has replaces this one's.
  void Overlay(const StartSettings& over);
  bool operator==(const StartSettings&) const = default;
};

}  // namespace cli
