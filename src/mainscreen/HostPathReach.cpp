#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "mainscreen/MainScreen.h"

// A person knows their folders by the host's names: the Path editor takes
// "/home/ann/art", "~/art" and "art/Long Name" (from the folder listed) as
// well, to a folder or into a pack, and says why one cannot be listed.
namespace {

namespace fs = std::filesystem;

std::string HostPathFor(std::string_view typed, const std::string& base) {
  fs::path path;
  if (typed == "~" || typed.starts_with("~/")) {
    const char* home = std::getenv("HOME");
    path = home != nullptr && *home == '/' ? home : "/";
    if (typed.size() > 2) path /= std::string(typed.substr(2));
  } else if (typed.starts_with('/')) {
    path = std::string(typed);
  } else {
    path = fs::path(base) / std::string(typed);
  }
  std::string normal = path.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

// The nearest folder or file on the way that the host has.
fs::path NearestThere(fs::path path) {
  std::error_code ignored;
  while (path.has_relative_path() && !fs::exists(path, ignored)) path = path.parent_path();
  return path;
}

std::string WhyNotListed(const std::string& host) {
  std::error_code error;
  const fs::file_status status = fs::status(host, error);
  if (fs::is_directory(status)) {
    fs::directory_iterator probe(host, error);
    return "Cannot read " + host + (error ? ": " + error.message() : "");
  }
  if (fs::exists(status)) return "Neither a folder nor a pack: " + host;
  const fs::path there = NearestThere(host);
  if (fs::is_regular_file(there, error)) return "Not in " + there.string() + ": " + host;
  return "No such folder: " + host;
}

}  // namespace

std::string MainScreen::ReachHostPath(std::string_view typed) {
  std::string base = dos_.HostFolderOf(settings_.CurrentDir);
  if (base.empty()) base = "/";
  const std::string host = HostPathFor(typed, base);
  // A long name that is not there still gets an alias, which may be another
  // folder's: a host folder must be the one reached, and a path the host
  // has not got leads somewhere only through a pack on its way.
  std::error_code ignored;
  if (!fs::exists(host, ignored) && fs::is_directory(NearestThere(host), ignored))
    return WhyNotListed(host);
  const dos::DirStr reached = dos_.ReachFolder(dos_.DosPathOf(host));
  const bool another = fs::is_directory(host, ignored) && dos_.HostFolderOf(reached) != host;
  if (reached.empty() || another) return WhyNotListed(host);
  settings_.CurrentDir = reached;
  return {};
}
