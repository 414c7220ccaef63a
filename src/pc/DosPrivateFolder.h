#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A folder of this run's own, that only the user can enter, for the one
// file the program names at a fixed place: a fixed name in a shared folder
// could be taken over by anyone. It is made on first use (mkdtemp in the
// first of $TMPDIR, $XDG_RUNTIME_DIR and /tmp that works and has room for
// the file) and removed with its file when the object goes, at exit, and,
// through RemoveDosPrivateFolders, from a signal handler.
//
// A process killed outright removes nothing: each folder holds a lock file
// its owner keeps locked while it runs, and the next run removes the folders
// whose lock nobody holds.
namespace pc {

// The least a place must have free for the file: a page of the widest art
// (160 columns) on the tallest screen (50 rows), two bytes a cell, beside
// the quarter of the free space a picture leaves to the system. Less, and
// every picture would end before its first row.
constexpr int64_t RoomForCellFile = 32 * 1024;

// Of the candidates in order, the first that is an absolute path to a folder
// this user may make folders in; empty when there is none.
std::string FirstUsableTempFolder(const std::vector<std::string>& candidates);
// The bytes free to an ordinary user on the file system that holds a path;
// -1 when that cannot be told.
int64_t FreeBytesAt(const std::string& path);
// The candidates for the private folder: $TMPDIR, $XDG_RUNTIME_DIR, /tmp.
std::vector<std::string> TempFolderCandidates();
// Empty when a private folder can be made in one of the candidates; else one
// line that says why not, for a program to say before it starts. Room is not
// asked for: a disk full now may have room by the time a picture is shown.
std::string DosPrivateFolderProblem(
    const std::vector<std::string>& candidates = TempFolderCandidates());

class DosPrivateFolder {
 public:
  explicit DosPrivateFolder(std::string fileName);
  ~DosPrivateFolder();
  DosPrivateFolder(const DosPrivateFolder&) = delete;
  DosPrivateFolder& operator=(const DosPrivateFolder&) = delete;

  // The host path of the file; with `create` the folder is made when it does
  // not exist yet, or made anew elsewhere when its disk has no room left for
  // the file (counting the storage the file keeps). Empty when there is no
  // folder (or none can be made): Problem then says why.
  std::string FilePath(bool create);
  // Where the file's storage waits while the file is erased; empty before
  // first use.
  std::string SparePath() const { return folder_.empty() ? std::string() : folder_ + "/spare"; }
  // The folder's host path, empty before first use.
  const std::string& Folder() const { return folder_; }
  // Why the last FilePath(true) found no folder, in one line; empty when it
  // found one.
  const std::string& Problem() const { return problem_; }

 private:
  // Makes the folder in the first candidate that can hold it, locked.
  void Make();
  // Removes the folder with the files this object put there.
  void Remove();
  int64_t StorageKept() const;

  std::string fileName_;
  std::string folder_;
  std::string problem_;
  int lock_ = -1;  // the open lock file, locked while the folder is in use
  int slot_ = -1;
};

// Removes every private folder still there, with its file. Safe to call from
// a signal handler (it only unlinks and removes prebuilt paths), and called
// by the process's exit. A host that ends the process from a signal handler
// calls it first.
void RemoveDosPrivateFolders();

// Removes this user's private folders in the candidates whose lock nobody
// holds: those of runs that were killed. A folder without a lock file is
// left alone, as its owner may be about to make it. Done once by the first
// private folder a process makes an object for.
void RemoveAbandonedDosPrivateFolders(const std::vector<std::string>& candidates);

}  // namespace pc
