/*
 * Finds, reads and parses the settings file into a StartSettings. ReadSettingsFile loads the whole
 * file and hands it to ParseSettingsText, which cuts it into lines; ApplyLine strips comment and
 * blanks, splits key from value and lets the matching SettingOption store it. Problems travel back
 * as text, empty for none, and the first bad line ends the parse.
 */
#include "cli/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/Quoted.h"
#include "cli/SettingOptions.h"

namespace cli {
namespace {

// A settings file is a few lines; anything this large is not one.
constexpr std::size_t LargestFile = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// '\n' is left out because lines are already cut at it; '\r' counts, so files with CRLF line ends
// parse the same.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A mask may hold '#', so only a '#' that starts a word starts a comment.
std::string_view WithoutComment(std::string_view line) {
  // "mask = a#b" stays whole, while "rows = 25 # tall" is cut before the '#'.
  for (std::size_t at = 0; at < line.size(); ++at)
    if (line[at] == '#' && (at == 0 || IsBlank(line[at - 1]))) return line.substr(0, at);
  return line;
}

// What is wrong with one line; empty when nothing is.
std::string ApplyLine(std::string_view line, StartSettings& settings) {
  line = Trimmed(WithoutComment(line));
  if (line.empty()) return {};
  // The first '=' splits, so a value may hold more of them: "mask = a=b" gives "a=b".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return "expected key = value, found " + Quoted(line);
  const std::string_view key = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  if (key.empty()) return "no key before '='";
  const SettingOption* option = FindSettingOption(key);
  if (option == nullptr) return "unknown setting " + Quoted(key);
  if (value.empty()) return "no value for " + std::string(key);
  if (!option->Apply(value, settings))
    return "bad value " + Quoted(value) + " for " + std::string(key) + " (" +
           std::string(AcceptedValues(*option)) + ")";
  return {};
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

ParsedSettings ParseSettingsText(std::string_view text, std::string_view fileName) {
  ParsedSettings parsed;
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  for (int number = 1; !text.empty(); ++number) {
    const auto end = text.find('\n');
    // substr clamps npos to what is left, so a last line without '\n' still counts; emptying text
    // then ends the loop.
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (std::string fault = ApplyLine(line, parsed.Settings); !fault.empty()) {
      // Settings from the lines before the bad one stay in parsed, so a caller has to check Error
      // first.
      parsed.Error = std::string(fileName) + ":" + std::to_string(number) + ": " + fault;
      break;
    }
  }
  return parsed;
}

std::string DefaultSettingsPath(const char* xdgConfigHome, const char* home) {
  constexpr std::string_view Tail = "/tessera/tessera.conf";
  // An empty variable fails this test too, as its first character is the terminator.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return xdgConfigHome + std::string(Tail);
  if (home != nullptr && home[0] == '/') return home + std::string("/.config") + std::string(Tail);
  return {};
}

ParsedSettings ReadSettingsFile(const std::string& path, bool askedFor) {
  const auto failure = [&](int error) {
    return ParsedSettings{
        {}, "cannot read settings file " + Quoted(path) + ": " + std::strerror(error)};
  };
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    if (errno == ENOENT && !askedFor) return {};
    return failure(errno);
  }
  // One byte over the limit, so a full buffer shows that the file is too large without asking for
  // its size.
  std::string text(LargestFile + 1, '\0');
  const std::size_t got = std::fread(text.data(), 1, text.size(), file.get());
  // A folder opens, but reading it fails.
  if (std::ferror(file.get())) return failure(errno != 0 ? errno : EIO);
  if (got > LargestFile) return {{}, Quoted(path) + " is too large for a settings file"};
  text.resize(got);
  return ParseSettingsText(text, path);
}

}  // namespace cli
