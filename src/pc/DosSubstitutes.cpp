#include <sys/stat.h>

#include "pc/Dos.h"

// Host folders by their DOS names, and the substituted drives that keep
// every folder within the length a program can handle.
namespace pc {
namespace {

bool IsHostFolder(const std::string& hostPath) {
  struct stat st {};
  return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::vector<Dos::HostStep> Dos::StepsOf(std::string_view hostPath) {
  std::vector<HostStep> steps;
  std::string host = "/";
  std::size_t start = 0;
  while (start < hostPath.size()) {
    std::size_t end = hostPath.find('/', start);
    if (end == std::string_view::npos) end = hostPath.size();
    const std::string name(hostPath.substr(start, end - start));
    start = end + 1;
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!steps.empty()) steps.pop_back();
      host = steps.empty() ? "/" : steps.back().HostPath;
      continue;
    }
    std::string dosName;
    if (const DosFolder* folder = folders_.NamesOf(host)) {
      for (const DosDirEntry& entry : folder->Entries) {
        if (entry.HostName == name) dosName = entry.DosName;
      }
    }
    // A folder DOS cannot list still gets a name, the one it would have alone.
    if (dosName.empty()) dosName = ShortNames({name}).front();
    host = JoinHostPath(host, name);
    steps.push_back(HostStep{host, dosName});
  }
  return steps;
}

DosPath Dos::FolderPathOf(const std::vector<HostStep>& steps) {
  DosPath best{'C', {}, false};
  for (const HostStep& step : steps) best.Parts.push_back(step.DosName);
  if (best.Text().size() <= MaxFolderPath) return best;

  // The deepest substituted drive on the way gives the shortest path.
  for (std::size_t k = steps.size(); k-- > 0;) {
    const char letter = SubstituteFor(steps[k].HostPath);
    if (letter == 0) continue;
    DosPath path{letter, {}, false};
    for (std::size_t j = k + 1; j < steps.size(); ++j) path.Parts.push_back(steps[j].DosName);
    if (path.Text().size() <= MaxFolderPath) return path;
    break;  // deeper than that drive reaches: the folder gets one of its own
  }
  if (!IsHostFolder(steps.back().HostPath)) return best;  // nothing there to map
  if (const char letter = MakeSubstitute(steps.back().HostPath); letter != 0) {
    return DosPath{letter, {}, false};
  }
  return best;  // every letter taken: the long path, which the program cannot use
}

char Dos::SubstituteFor(const std::string& hostFolder) const {
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    const Drive& drive = drives_[letter - 'A'];
    if (drive.Substituted && drive.HostRoot == hostFolder) return letter;
  }
  return 0;
}

char Dos::MakeSubstitute(const std::string& hostFolder) {
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    if (MappedDrive(letter) != nullptr) continue;
    // A substituted drive shows the label of the disk it is on.
    MapDrive(letter, hostFolder, drives_['C' - 'A'].Label);
    drives_[letter - 'A'].Substituted = true;
    return letter;
  }
  return 0;
}

std::string Dos::DosPathOf(std::string_view hostPath) {
  std::vector<HostStep> steps = StepsOf(hostPath);
  if (steps.empty()) return DosPath{'C', {}, false}.Text();
  if (IsHostFolder(steps.back().HostPath)) return FolderPathOf(steps).Text();
  const std::string fileName = steps.back().DosName;
  steps.pop_back();
  DosPath path = steps.empty() ? DosPath{'C', {}, false} : FolderPathOf(steps);
  path.Parts.push_back(fileName);
  return path.Text();
}

std::string Dos::DosPathOfLoneFile(std::string_view hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  if (slash == std::string_view::npos || slash + 1 == hostPath.size()) return DosPathOf(hostPath);
  const std::string folder(slash == 0 ? "/" : hostPath.substr(0, slash));
  const std::string name(hostPath.substr(slash + 1));
  const std::string dosName = ShortNames({name}).front();
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    const Drive& drive = drives_[letter - 'A'];
    if (drive.HostRoot == folder && drive.LoneFile == name)
      return DosPath{letter, {dosName}, false}.Text();
  }
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    if (MappedDrive(letter) != nullptr) continue;
    MapDrive(letter, folder, drives_['C' - 'A'].Label);
    drives_[letter - 'A'].LoneFile = name;
    return DosPath{letter, {dosName}, false}.Text();
  }
  return DosPathOf(hostPath);
}

uint16_t Dos::ReachFolder(std::string_view path, std::string& reached) {
  const FolderLookup folder = LookUpFolder(Expand(path));
  if (folder.Error != 0) return folder.Error;
  reached = FolderPathOf(StepsOf(folder.HostPath)).Text();
  return 0;
}

uint16_t Dos::EnterHostFolder(std::string_view hostPath) {
  const std::string dosPath = DosPathOf(hostPath);
  const uint16_t error = ChangeDirectory(dosPath);
  if (error == 0) currentDrive_ = dosPath[0];
  return error;
}

}  // namespace pc
