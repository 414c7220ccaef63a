/*
 * Finds, reads and parses the settings file. ReadSettingsFile opens the path, checks what was
 * opened, reads it whole and passes the text to ParseSettingsText, which cuts it into lines for
 * ApplyLine; that looks the key up among the shared options and lets the option store its value.
 * Faults travel back as text, empty for none, and the first one ends the work.
 */
#include "cli/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/Quoted.h"
#include "cli/SettingOptions.h"

namespace cli {
namespace {

// A settings file is a few lines; anything this large is not one.
constexpr std::size_t LargestFile = 1 << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The newline is left out, as lines are cut at it before; '\r' is here so that lines ending in CR
// LF read the same.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A mask may hold '#', so only a '#' that starts a word starts a comment.
std::string_view WithoutComment(std::string_view line) {
  // "rows = 50 # tall" is cut before the '#', while "mask = a#*.ans" is kept whole.
  for (std::size_t at = 0; at < line.size(); ++at)
    if (line[at] == '#' && (at == 0 || IsBlank(line[at - 1]))) return line.substr(0, at);
  return line;
}

// What is wrong with one line; empty when nothing is.
std::string ApplyLine(std::string_view line, StartSettings& settings) {
  line = Trimmed(WithoutComment(line));
  if (line.empty()) return {};
  // The first '=' divides the line, so a value may hold more of them.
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

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Up to limit bytes, or the error that stopped the reading.
int ReadUpTo(int fd, std::size_t limit, std::string& text) {
  text.assign(limit, '\0');
  std::size_t got = 0;
  while (got < limit) {
    const ssize_t n = read(fd, text.data() + got, limit - got);
    // A signal came before this call read a byte: asking again loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  text.resize(got);
  return 0;
}

}  // namespace

ParsedSettings ParseSettingsText(std::string_view text, std::string_view fileName) {
  ParsedSettings parsed;
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  // Blank and comment lines count too, so the number matches an editor's.
  for (int number = 1; !text.empty(); ++number) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (std::string fault = ApplyLine(line, parsed.Settings); !fault.empty()) {
      // Settings from the lines before the fault stay in parsed, so a caller has to look at Error
      // first.
      parsed.Error = std::string(fileName) + ":" + std::to_string(number) + ": " + fault;
      break;
    }
  }
  return parsed;
}

std::string DefaultSettingsPath(const char* xdgConfigHome, const char* home) {
  constexpr std::string_view Tail = "/tessera/tessera.conf";
  // An empty variable fails this test just as an unset one does.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') return xdgConfigHome + std::string(Tail);
  if (home != nullptr && home[0] == '/') return home + std::string("/.config") + std::string(Tail);
  return {};
}

ParsedSettings ReadSettingsFile(const std::string& path, bool askedFor) {
  const auto failure = [&](std::string_view why) {
    return ParsedSettings{{},
                          "cannot read settings file " + Quoted(path) + ": " + std::string(why)};
  };
  // Opened without waiting: a pipe with no writer would hold the start
  // forever, and only what the opened file turns out to be decides.
  const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Fd() < 0) {
    if (errno == ENOENT && !askedFor) return {};
    return failure(std::strerror(errno));
  }
  struct stat status {};
  // Asked of the descriptor, not the path, so the answer is about the very file that is read.
  if (fstat(file.Fd(), &status) != 0) return failure(std::strerror(errno));
  if (S_ISDIR(status.st_mode)) return failure(std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) return failure("not a file");
  std::string text;
  // One byte past the limit is asked for: a file of 1048576 bytes passes, and a longer one shows
  // itself by reaching 1048577.
  if (const int error = ReadUpTo(file.Fd(), LargestFile + 1, text))
    return failure(std::strerror(error));
  if (text.size() > LargestFile) return {{}, Quoted(path) + " is too large for a settings file"};
  return ParseSettingsText(text, path);
}

}  // namespace cli
