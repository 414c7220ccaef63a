// Arbitrary bytes as what a person may hand Tessera before it starts: a
// settings file, a command line (arguments split at NUL bytes) and a row of
// cells to print. Each is read or refused, never a crash; a fault is one
// line; a printed row stays within the room the printer reserves for it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/SettingsFile.h"
#include "print/RowPrinter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const cli::ParsedSettings settings = cli::ParseSettingsText(text, "fuzz.conf");
  if (settings.Error.find('\n') != std::string::npos) std::abort();

  std::vector<std::string_view> arguments;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    arguments.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  const cli::ParsedCommandLine line = cli::ParseCommandLine(arguments);
  if (line.Error.find('\n') != std::string::npos) std::abort();

  const std::span<const uint8_t> cells(data, size & ~std::size_t{1});
  for (const bool bright : {false, true}) {
    std::size_t printed = 0;
    print::OutputBuffer out([&](std::string_view bytes) { printed += bytes.size(); });
    print::RowPrinter(cli::ColourDepth::TrueColour, bright).PrintRow(cells, out);
    out.Flush();
    if (printed > print::RowPrinter::LongestRow(cells.size() / 2)) std::abort();
  }
  return 0;
}
