#pragma once
#include <string>
#include <vector>

// A folder of this run's own, that only the user can enter, for the one
// file the program names at a fixed place: a fixed name in a shared folder
// could be taken over by anyone. It is made on first use (mkdtemp in the
// first of $TMPDIR, $XDG_RUNTIME_DIR and /tmp that works) and removed with
// its file when the object goes, at exit, and, through
// RemoveDosPrivateFolders, from a signal handler.
namespace pc {

// Of the candidates in order, the first that is an absolute path to a folder
// this user may make folders in; empty when there is none.
std::string FirstUsableTempFolder(const std::vector<std::string>& candidates);
// The candidates for the private folder: $TMPDIR, $XDG_RUNTIME_DIR, /tmp.
std::vector<std::string> TempFolderCandidates();
// Empty when a private folder can be made in one of the candidates; else one
// line that says why not, for a program to say before it starts.
std::string DosPrivateFolderProblem(
    const std::vector<std::string>& candidates = TempFolderCandidates());

class DosPrivateFolder {
 public:
  explicit DosPrivateFolder(std::string fileName);
  ~DosPrivateFolder();
  DosPrivateFolder(const DosPrivateFolder&) = delete;
  DosPrivateFolder& operator=(const DosPrivateFolder&) = delete;

  // The host path of the file; with `create` the folder is made when it does
  // not exist yet. Empty when there is no folder (or it cannot be made).
  std::string FilePath(bool create);
  // Where the file's storage waits while the file is erased; empty before
  // first use.
  std::string SparePath() const { return folder_.empty() ? std::string() : folder_ + "/spare"; }
  // The folder's host path, empty before first use.
  const std::string& Folder() const { return folder_; }

 private:
  std::string fileName_;
  std::string folder_;
  int slot_ = -1;
};

// Removes every private folder still there, with its file. Safe to call from
// a signal handler (it only unlinks and removes prebuilt paths), and called
// by the process's exit. A host that ends the process from a signal handler
// calls it first.
void RemoveDosPrivateFolders();

}  // namespace pc
