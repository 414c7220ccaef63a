#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pc/ArchiveTree.h"
#include "pc/DosArchives.h"
#include "pc/DosFolders.h"
#include "pc/DosPaths.h"
#include "pc/DosPrivateFolder.h"
#include "pc/LongWork.h"

namespace pc {

class DosOpenFile;
class WriteBehind;

// DOS over the host file system. Drive C: is the host's root folder and the
// current drive; its current directory is the host's working directory at
// start. Host names appear as 8.3 names (DosNames.h); a path given to DOS is
// looked up name by name in those, so an alias leads back to its host file.
// Each service answers with a DOS error code, 0 for success.
//
// A host file that holds an archive is a folder to DOS (DosArchives.h): its
// members are found, opened and read like files, and nothing in it can be
// written, as on a write-protected disk.
class Dos {
 public:
  static constexpr uint16_t FileNotFound = 2, PathNotFound = 3, TooManyOpenFiles = 4,
                            AccessDenied = 5, InvalidHandle = 6, InvalidAccess = 12,
                            InvalidDrive = 15, NoMoreFiles = 18;
  static constexpr uint16_t WriteProtected = 19;
  static constexpr uint16_t DiskFull = 39;  // what was written could not be stored
  static constexpr uint8_t OpenRead = 0, OpenWrite = 1, OpenReadWrite = 2;

  // The one name DOS keeps in a private folder of the run (DosPrivateFolder.h).
  static constexpr std::string_view PrivateFileName = "C:\\__ANSI__.TMP";
  static constexpr std::string_view DriveCLabel = "TESSERA";

  Dos();
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  // --- drives ---
  // Maps a drive letter to a host folder (its root) with an optional volume
  // label; the drive's current directory becomes its root.
  void MapDrive(char letter, std::string hostFolder, std::string_view label = {});
  char CurrentDrive() const { return currentDrive_; }
  // The current directory of a drive as "C:\ART"; InvalidDrive for a drive
  // that is not mapped.
  uint16_t CurrentDirectory(char drive, std::string& path) const;
  uint16_t ChangeDirectory(std::string_view path);

  // A program can only work with folder paths of up to 64 characters (so
  // that a name of 12 and a backslash still fit its 79). A folder farther
  // down is reached through a substituted drive: the next free letter from
  // D: is mapped to it, kept for the rest of the run, and the folder is that
  // drive's root. Such a root lists "." and "..", and ".." above it leads to
  // the host folder above, as the program walks up.
  static constexpr std::size_t MaxFolderPath = 64;
  // The DOS name of a host folder or file, "C:\HOME\LONGNA~1": on drive C:,
  // the host's root, or through a substituted drive where that is too long.
  std::string DosPathOf(std::string_view hostPath);
  // The folder a DOS path names, spelled as DosPathOf spells it (so at most
  // MaxFolderPath characters while a letter is free); ".." above a
  // substituted root climbs on the host. PathNotFound when it is no folder.
  uint16_t ReachFolder(std::string_view path, std::string& reached);
  // A host file named on its own, as one to print is: a drive of its own,
  // the next free letter from D:, whose root shows that file alone, so that
  // reaching it reads no folder on the way, neither the file's own nor any
  // above it, and watches none. "D:\ART.ANS"; the file's DosPathOf when no
  // letter is free. Nothing can be made or erased on such a drive.
  std::string DosPathOfLoneFile(std::string_view hostPath);
  // Makes a host folder the current drive and directory, as at start.
  uint16_t EnterHostFolder(std::string_view hostPath);
  // The full form of a path on its drive: upper case, drive and current
  // directory supplied, "." and ".." resolved.
  DosPath Expand(std::string_view path) const;

  // --- files by handle ---
  uint16_t Open(std::string_view path, uint8_t access, uint16_t& handle);
  // Opens for reading, for a program that looks at no more than a file's
  // record, as a listing does: a member of a pack is unpacked for it only
  // within the pack's bounds for such looks (ArchiveTree::Glance).
  uint16_t OpenToGlance(std::string_view path, uint16_t& handle);
  uint16_t Create(std::string_view path, uint16_t& handle);  // emptied if it exists
  uint16_t Close(uint16_t handle);
  uint16_t Read(uint16_t handle, void* buffer, uint32_t count, uint32_t& done);
  uint16_t Write(uint16_t handle, const void* buffer, uint32_t count, uint32_t& done);
  uint16_t Seek(uint16_t handle, uint32_t position);
  // Cuts the file off at its file pointer.
  uint16_t Truncate(uint16_t handle);
  uint16_t Position(uint16_t handle, uint32_t& position) const;
  uint16_t Size(uint16_t handle, uint32_t& size) const;
  uint16_t Delete(std::string_view path);
  // The bytes free to an ordinary user on the host file system that holds
  // the file a path names (the private file: its folder's); -1 when that
  // cannot be told (no such file, a member of an archive).
  int64_t DiskFree(std::string_view path);

  // --- directory search ---
  struct Found {
    std::string Name;  // 8.3, at most 12 characters
    uint8_t Attr = 0;
    uint32_t Time = 0;
    uint32_t Size = 0;
  };
  // A search with a wildcard pattern (* and ? in each part of the 8.3 name)
  // and an attribute mask: hidden, system and directory entries are found
  // only when the mask has their bits; a mask of exactly 08h finds the
  // drive's volume label and nothing else. `search` names the search for
  // FindNext. 0, FileNotFound (no name to look for), PathNotFound,
  // InvalidDrive or NoMoreFiles (nothing matches).
  uint16_t FindFirst(std::string_view pattern, uint8_t attrMask, Found& found, uint32_t& search);
  uint16_t FindNext(uint32_t search, Found& found);

  // How the long work of reading large folders and archives hears the host
  // (LongWork.h).
  void SetLongWorkLook(LongWork::Look look) { longWork_.SetLook(std::move(look)); }
  // What the listing of each pack entered from now on may hold in memory
  // (ArchiveTree.h); tests set it small.
  void SetListingBudget(uint64_t bytes) { archives_.SetListingBudget(bytes); }

  const DosPrivateFolder& PrivateFolder() const { return private_; }
  // How a person finds the file a DOS path names, for a message: its host
  // path (or the DOS path where there is none), the private file by its
  // folder; control characters shown as '?'.
  std::string HostNameFor(std::string_view path);
  // The host's own names of the entries of a DOS folder, by their DOS names,
  // so that a list can show the long names its 8.3 aliases stand for; none
  // when the folder cannot be listed. They are spelled in code page 437 for
  // the screen, '?' for a character it does not have.
  std::unordered_map<std::string, std::string> HostNamesIn(std::string_view folder);
  // How many entries of a DOS folder its listing leaves out: those of a
  // pack past what its listing may hold in memory (ArchiveTree.h).
  uint64_t UnlistedIn(std::string_view folder);
  // The host path of a DOS folder, a drive's root too ("/" for C:\); for a
  // folder in a pack, the pack's path with the path inside it. Empty when
  // the path names no folder.
  std::string HostFolderOf(std::string_view folder);

 private:
  struct Drive {
    std::string HostRoot;  // empty: the drive is not mapped
    std::string Label;
    std::vector<std::string> CurrentDir;  // DOS names below the root
    bool Substituted = false;             // a folder of drive C: reached as a root
    std::string LoneFile;                 // the host name of the one file a lone root shows
  };
  // One host folder on the way down a host path, with its DOS name.
  struct HostStep {
    std::string HostPath;
    std::string DosName;
  };
  struct FolderLookup {
    uint16_t Error = 0;
    std::string HostPath;                  // the folder, or the archive file it lies in
    std::vector<std::string> DosParts;     // the names as DOS spells them
    std::shared_ptr<ArchiveTree> Archive;  // set when the folder lies in an archive
    std::size_t ArchiveFolder = ArchiveTree::Root;
    bool FoundInParent = false;  // a host folder just found in its parent's listing
    std::string LoneFile;        // set for the root of a drive of one file
  };
  struct FileLookup {
    uint16_t Error = 0;
    bool Private = false;  // the name kept in the private folder
    std::string HostFolder;
    std::string HostPath;  // empty when the file does not exist
    uint8_t Attr = 0;
    std::string DosName;                   // the last part, 8.3 form
    std::shared_ptr<ArchiveTree> Archive;  // set when the folder lies in an archive
    std::size_t Member = NoMember;         // the member found there
    bool Lone = false;                     // on a drive of one file
    ArchiveSniffer::FileId HostFile;       // as the folder's listing found it on the host
  };
  static constexpr std::size_t NoMember = SIZE_MAX;
  struct Search {
    std::vector<Found> Matches;
    std::size_t Next = 0;
  };

  const Drive* MappedDrive(char letter) const;
  std::vector<HostStep> StepsOf(std::string_view hostPath);
  // The shortest DOS path of the folder at the end of `steps`, through a
  // substituted drive when needed.
  DosPath FolderPathOf(const std::vector<HostStep>& steps);
  char SubstituteFor(const std::string& hostFolder) const;  // 0 when there is none
  char MakeSubstitute(const std::string& hostFolder);       // 0 when no letter is free
  FolderLookup LookUpFolder(const DosPath& path);
  // Moves the lookup on into `entry`, a folder of its listing; false when
  // it is an archive that cannot be read.
  bool Enter(FolderLookup& folder, const DosDirEntry& entry);
  const DosFolder* ListingOf(const FolderLookup& folder, bool reread);
  uint16_t OpenAs(std::string_view path, uint8_t access, bool glance, uint16_t& handle);
  uint16_t OpenMember(const FileLookup& file, uint8_t access, bool glance, uint16_t& handle);
  uint16_t CreatePrivate(uint16_t& handle);
  // A handle for a file just created, or the error that creating it gave;
  // one that `keepsOldBytes` reads as empty over them.
  uint16_t AddCreated(int fd, bool keepsOldBytes, uint16_t& handle);
  int64_t PrivateStorageKept() const;
  FileLookup LookUpFile(const DosPath& full);
  bool IsPrivateName(const DosPath& path) const;
  uint16_t AddHandle(std::unique_ptr<DosOpenFile> file, uint16_t& handle);
  DosOpenFile* FileOf(uint16_t handle) const;

  static constexpr uint16_t FirstHandle = 5;  // 0 to 4 are the standard devices
  static constexpr uint16_t HandleCount = 20;
  static constexpr std::size_t SearchesKept = 32;

  std::array<Drive, 26> drives_;
  char currentDrive_ = 'C';
  LongWork longWork_;
  DosFolderCache folders_{longWork_};
  DosArchives archives_{longWork_};
  // Before the files, which it outlives: they are written behind through it.
  std::unique_ptr<WriteBehind> writeBehind_;
  std::array<std::unique_ptr<DosOpenFile>, HandleCount> files_;
  std::map<uint32_t, Search> searches_;
  uint32_t nextSearch_ = 1;
  DosPrivateFolder private_;
};

}  // namespace pc
