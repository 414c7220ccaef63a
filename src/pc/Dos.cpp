#include "pc/Dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <cerrno>

#include "pc/DosCodePage.h"
#include "pc/DosOpenFile.h"
#include "pc/WriteBehind.h"

namespace pc {
namespace {

// Reads as a fallback table: an error without its own case becomes AccessDenied, so a failed host
// call cannot come back as 0, which would mean success.
uint16_t DosErrorOf(int error) {
  switch (error) {
    case ENOENT: return Dos::FileNotFound;
    case ENOTDIR: return Dos::PathNotFound;
    case EMFILE:
    case ENFILE: return Dos::TooManyOpenFiles;
    default: return Dos::AccessDenied;  // a full disk too: DOS cannot make the entry
  }
}

// "ART     ANS" back to "ART.ANS".
std::string UnpaddedName(const PaddedName& padded) {
  const std::string_view all(padded.data(), padded.size());
  const auto trimmed = [](std::string_view part) {
    // For a part of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the part
    // comes out empty.
    return part.substr(0, part.find_last_not_of(' ') + 1);
  };
  std::string name(trimmed(all.substr(0, 8)));
  // The dot is added just for a non-empty extension: "README" padded to 11 characters comes back
  // without one.
  if (const std::string_view ext = trimmed(all.substr(8)); !ext.empty())
    name += "." + std::string(ext);
  return name;
}

// "/home/art" gives "/home" and "/home" gives "/". The root is its own parent, so climbing too far
// stops there.
std::string HostParent(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : hostPath.substr(0, slash);
}

// The entry attributes a search mask lets through: read-only and archive
// never keep an entry out; hidden, system and directory do unless asked for.
bool AttrAllowed(uint8_t attr, uint8_t mask) {
  // What remains is the set of restricting bits the mask did not ask for. A hidden directory
  // searched for with the directory bit alone still has its hidden bit left over and stays out.
  return (attr & (DosHidden | DosSystem | DosDirectory) & ~mask) == 0;
}

}  // namespace

Dos::Dos()
    : writeBehind_(std::make_unique<WriteBehind>(DosOpenFile::WindowSize)),
      private_(std::string(PrivateFileName.substr(PrivateFileName.rfind('\\') + 1))) {
  // C: is mapped before the working directory is entered, since MapDrive resets a drive's current
  // directory to its root. If getcwd fails, for instance on a path too long for the buffer, the
  // program starts at the root.
  MapDrive('C', "/", DriveCLabel);
  char buffer[4096];
  if (getcwd(buffer, sizeof buffer) != nullptr) EnterHostFolder(buffer);
}

// Members are destroyed in reverse order of declaration, so without this loop private_ would go
// before files_. writeBehind_ is declared ahead of both and is still there while the files are
// reset.
Dos::~Dos() {
  // The files go before the private folder that may hold one of them.
  for (auto& file : files_) file.reset();
}

void Dos::MapDrive(char letter, std::string hostFolder, std::string_view label) {
  letter = DosUpperCase(letter);
  if (letter < 'A' || letter > 'Z') return;
  drives_[letter - 'A'] =
      Drive{std::move(hostFolder), std::string(label.substr(0, 11)), {}, false, {}};
}

// Expects an upper-case letter; a lower-case one counts as not mapped. The range test comes first
// because the letter becomes an array index.
const Dos::Drive* Dos::MappedDrive(char letter) const {
  if (letter < 'A' || letter > 'Z') return nullptr;
  const Drive& drive = drives_[letter - 'A'];
  return drive.HostRoot.empty() ? nullptr : &drive;
}

uint16_t Dos::CurrentDirectory(char drive, std::string& path) const {
  const Drive* mapped = MappedDrive(drive);
  if (mapped == nullptr) return InvalidDrive;
  path = DosPath{drive, mapped->CurrentDir, false}.Text();
  return 0;
}

uint16_t Dos::ChangeDirectory(std::string_view path) {
  DosPath full = Expand(path);
  full.Above = 0;  // a drive's current directory stays on the drive
  const FolderLookup folder = LookUpFolder(full);
  if (folder.Error != 0) return folder.Error;
  // The names stored are those the listings gave, not the ones typed. The index is in range
  // because LookUpFolder has already refused an unmapped drive, and a failed lookup leaves the old
  // directory in place.
  drives_[full.Drive - 'A'].CurrentDir = folder.DosParts;
  return 0;
}

// A path on an unmapped drive is expanded against an empty root and not refused here; the lookup
// that follows reports InvalidDrive.
DosPath Dos::Expand(std::string_view path) const {
  const Drive* drive = MappedDrive(DriveOfPath(path, CurrentDrive()));
  static const std::vector<std::string> root;
  return ExpandPath(path, CurrentDrive(), drive != nullptr ? drive->CurrentDir : root);
}

Dos::FolderLookup Dos::LookUpFolder(const DosPath& path) {
  FolderLookup result;
  const Drive* drive = MappedDrive(path.Drive);
  if (drive == nullptr) {
    result.Error = InvalidDrive;
    return result;
  }
  result.HostPath = drive->HostRoot;
  if (!drive->LoneFile.empty()) {
    // Its root holds one file and no folder.
    if (!path.Parts.empty()) result.Error = PathNotFound;
    result.LoneFile = drive->LoneFile;
    return result;
  }
  if (drive->Substituted) {
    for (int k = 0; k < path.Above; ++k) result.HostPath = HostParent(result.HostPath);
  }
  folders_.BeginWalk();
  for (const std::string& part : path.Parts) {
    // A host folder on the way is named by its names alone; a file there
    // may be an archive, which only its listing tells.
    const bool onHost = !result.Archive;
    const DosFolder* folder = HasWildcards(part) ? nullptr
                              : onHost           ? folders_.NamesOf(result.HostPath)
                                                 : ListingOf(result, false);
    const DosDirEntry* entry = folder != nullptr ? folder->Find(PadName(part)) : nullptr;
    if (onHost && entry != nullptr && !(entry->Attr & DosDirectory)) {
      folder = ListingOf(result, false);
      entry = folder != nullptr ? folder->Find(PadName(part)) : nullptr;
    }
    if (entry == nullptr || !(entry->Attr & DosDirectory)) {
      result.Error = PathNotFound;
      return result;
    }
    result.DosParts.push_back(entry->DosName);
    if (!Enter(result, *entry)) {
      result.Error = PathNotFound;
      return result;
    }
  }
  // Every other folder was just found in its parent's listing.
  struct stat st {};
  if (path.Parts.empty() && (stat(result.HostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
    result.Error = PathNotFound;
  }
  return result;
}

// Handles four moves: to a folder within the same archive, into an archive inside an archive, to a
// host folder, and into a host file that is an archive. While the lookup is in an archive,
// HostPath stays at the outermost archive file.
bool Dos::Enter(FolderLookup& folder, const DosDirEntry& entry) {
  if (folder.Archive) {
    const ArchiveTree::Target target = folder.Archive->TargetOf(folder.ArchiveFolder, entry);
    if (target.What == ArchiveTree::Target::Folder) {
      folder.ArchiveFolder = target.Index;
      return true;
    }
    // An entry that is no plain folder of this archive is opened as an archive of its own. A null
    // result makes Enter return false, which LookUpFolder turns into PathNotFound.
    folder.Archive = archives_.Nested(*folder.Archive, target.Index);
  } else {
    folder.HostPath = JoinHostPath(folder.HostPath, entry.HostName);
    folder.FoundInParent = true;
    if (!entry.ArchiveFile) return true;
    folder.Archive = archives_.OfHostFile(folder.HostPath);
  }
  // Reached just after an archive was opened: the folder index of the outer archive means nothing
  // in the new one, so the walk restarts at its root.
  folder.ArchiveFolder = ArchiveTree::Root;
  return folder.Archive != nullptr;
}

const DosFolder* Dos::ListingOf(const FolderLookup& folder, bool reread) {
  if (folder.Archive) return &folder.Archive->Folder(folder.ArchiveFolder);
  if (!folder.LoneFile.empty()) return folders_.Alone(folder.HostPath, folder.LoneFile);
  return folders_.Get(folder.HostPath, reread, folder.FoundInParent);
}

bool Dos::IsPrivateName(const DosPath& path) const {
  // Every open asks; the last name tells most paths apart without spelling
  // the whole path out.
  return !path.TrailingSeparator && !path.Parts.empty() &&
         PrivateFileName.ends_with(path.Parts.back()) && path.Text() == PrivateFileName;
}

Dos::FileLookup Dos::LookUpFile(const DosPath& full) {
  FileLookup result;
  if (IsPrivateName(full)) {
    result.Private = true;
    result.HostPath = private_.FilePath(false);
    return result;
  }
  const FolderLookup folder = LookUpFolder(full.TrailingSeparator ? full : full.Parent());
  if (folder.Error != 0) {
    result.Error = folder.Error;
    return result;
  }
  if (full.TrailingSeparator || full.Parts.empty() || HasWildcards(full.Parts.back())) {
    result.Error = FileNotFound;
    return result;
  }
  result.HostFolder = folder.HostPath;
  result.Archive = folder.Archive;
  result.Lone = !folder.LoneFile.empty();
  const PaddedName name = PadName(full.Parts.back());
  result.DosName = UnpaddedName(name);
  if (const DosFolder* listing = ListingOf(folder, false)) {
    if (const DosDirEntry* entry = listing->Find(name)) {
      result.Attr = entry->Attr;
      result.DosName = entry->DosName;
      if (folder.Archive) {
        result.Member = folder.Archive->TargetOf(folder.ArchiveFolder, *entry).Index;
      } else {
        result.HostPath = JoinHostPath(folder.HostPath, entry->HostName);
        result.HostFile = entry->HostFile;
      }
    }
  }
  return result;
}

std::string Dos::HostNameFor(std::string_view path) {
  const DosPath full = Expand(path);
  std::string name;
  if (IsPrivateName(full)) {
    name = private_.Folder().empty() ? "the cell file, for which no folder could be made"
                                     : "the cell file in " + private_.Folder();
  } else {
    const FileLookup file = LookUpFile(full);
    if (!file.HostPath.empty()) name = file.HostPath;
    else if (file.Error == 0) name = JoinHostPath(file.HostFolder, Cp437ToHostName(file.DosName));
    else name = full.Text();
  }
  for (char& c : name) {
    // The cast keeps bytes from 80h up, as in UTF-8 names, from counting as negative where char is
    // signed and being replaced.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return name;
}

// Gives out the lowest free handle from 5 to 19, so at most 15 files are open at once. When none
// is free, the file passed in is destroyed and `handle` is left as it was.
uint16_t Dos::AddHandle(std::unique_ptr<DosOpenFile> file, uint16_t& handle) {
  for (uint16_t h = FirstHandle; h < HandleCount; ++h) {
    if (files_[h]) continue;
    files_[h] = std::move(file);
    handle = h;
    return 0;
  }
  return TooManyOpenFiles;
}

// Handles 0 to 4 are never filled by AddHandle, so they give null here and InvalidHandle in the
// callers.
DosOpenFile* Dos::FileOf(uint16_t handle) const {
  return handle < HandleCount ? files_[handle].get() : nullptr;
}

uint16_t Dos::Open(std::string_view path, uint8_t access, uint16_t& handle) {
  return OpenAs(path, access, false, handle);
}

uint16_t Dos::OpenToGlance(std::string_view path, uint16_t& handle) {
  return OpenAs(path, OpenRead, true, handle);
}

uint16_t Dos::OpenAs(std::string_view path, uint8_t access, bool glance, uint16_t& handle) {
  access &= 0x07;  // the sharing bits mean nothing to a single program
  if (access > OpenReadWrite) return InvalidAccess;
  const FileLookup file = LookUpFile(Expand(path));
  if (file.Error != 0) return file.Error;
  if (file.Archive) return OpenMember(file, access, glance, handle);
  if (file.HostPath.empty()) return FileNotFound;
  if (file.Attr & DosDirectory) return AccessDenied;
  if (access != OpenRead && (file.Attr & DosReadOnly)) return AccessDenied;
  if (access == OpenRead && !file.Private) {
    // A file a listing just looked at need not be opened again to read its
    // tail, nor asked after where the folder's notes vouch for it. Whatever
    // neither they nor stat can vouch for is opened, and answers as before.
    struct stat st {};
    FileTail tail = file.Lone ? FileTail{} : folders_.ListedTailOf(file.HostFile, st);
    if (!tail.Bytes && stat(file.HostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      tail = folders_.TailOf(st);
    if (tail.Bytes)
      return AddHandle(std::make_unique<DosOpenFile>(file.HostPath, st, std::move(tail)), handle);
  }
  static constexpr int Flags[] = {O_RDONLY, O_WRONLY, O_RDWR};
  // Non-blocking, so that something that is not a file cannot stop the program.
  const int fd = ::open(file.HostPath.c_str(), Flags[access] | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return DosErrorOf(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return AccessDenied;
  }
  // Files only read have nothing to write behind.
  WriteBehind* const behind = access == OpenRead ? nullptr : writeBehind_.get();
  return AddHandle(
      std::make_unique<DosOpenFile>(fd, access, static_cast<uint64_t>(st.st_size), 0, behind),
      handle);
}

uint16_t Dos::OpenMember(const FileLookup& file, uint8_t access, bool glance, uint16_t& handle) {
  if (file.Member == NoMember) return FileNotFound;
  if (file.Attr & DosDirectory) return AccessDenied;
  if (access != OpenRead) return WriteProtected;
  std::shared_ptr<const std::string> bytes;
  const ArchiveTree::Unpacked unpacked =
      glance ? file.Archive->Glance(file.Member, bytes) : file.Archive->Unpack(file.Member, bytes);
  switch (unpacked) {
    case ArchiveTree::Unpacked::Done: break;
    // Too large to hold: as if it had gone since it was listed.
    case ArchiveTree::Unpacked::TooLarge: return FileNotFound;
    case ArchiveTree::Unpacked::Unreadable: return AccessDenied;
  }
  return AddHandle(std::make_unique<DosOpenFile>(std::move(bytes)), handle);
}

uint16_t Dos::Create(std::string_view path, uint16_t& handle) {
  const FileLookup file = LookUpFile(Expand(path));
  if (file.Error != 0) return file.Error;
  if (file.Archive) return WriteProtected;
  if (file.Private) return CreatePrivate(handle);
  if (file.Lone) return AccessDenied;  // the drive shows one file, whatever else is there
  if (file.Attr & (DosDirectory | DosReadOnly)) return AccessDenied;
  if (file.HostPath.empty() && !FitsShortName(file.DosName)) return PathNotFound;
  const std::string hostPath = file.HostPath.empty()
                                   ? JoinHostPath(file.HostFolder, Cp437ToHostName(file.DosName))
                                   : file.HostPath;
  folders_.Forget(file.HostFolder);
  const int fd = ::open(hostPath.c_str(),
                        O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  return AddCreated(fd, false, handle);
}

// The cell file is made anew for every picture and erased after it, tens of
// megabytes each time: emptying a host file and filling it again makes the
// host free every page and take a new one, which costs more than writing
// them over. So the private file keeps its old bytes for their storage,
// kept aside under a second name while it is erased, and reads as empty.
uint16_t Dos::CreatePrivate(uint16_t& handle) {
  const std::string hostPath = private_.FilePath(true);
  if (hostPath.empty()) return AccessDenied;
  // Renamed only to a free name: a rename over a file makes the host put
  // the renamed file's pages on the disk at once.
  if (access(hostPath.c_str(), F_OK) != 0) rename(private_.SparePath().c_str(), hostPath.c_str());
  // There is no O_TRUNC here, unlike in Create, because truncating would give up the storage being
  // kept. The rename may fail when there is no spare, and O_CREAT then makes a fresh file.
  const int fd =
      ::open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  return AddCreated(fd, true, handle);
}

// Must follow the open directly, since a negative fd is explained by errno, which another call
// could change.
uint16_t Dos::AddCreated(int fd, bool keepsOldBytes, uint16_t& handle) {
  if (fd < 0) return DosErrorOf(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return AccessDenied;
  }
  // A private file with 30 MB of old contents is opened with a size of 0 and 30 MB stale; an
  // ordinary file was truncated and has none.
  const uint64_t stale = keepsOldBytes ? static_cast<uint64_t>(st.st_size) : 0;
  return AddHandle(
      std::make_unique<DosOpenFile>(fd, OpenReadWrite, 0, stale, writeBehind_.get(), keepsOldBytes),
      handle);
}

uint16_t Dos::Close(uint16_t handle) {
  DosOpenFile* file = FileOf(handle);
  if (file == nullptr) return InvalidHandle;
  // Writes may still be waiting, so a failure to store them can first show here. The handle is
  // freed either way, and closing it again gives InvalidHandle.
  const bool stored = file->Close();
  files_[handle].reset();
  return stored ? 0 : DiskFull;
}

uint16_t Dos::Read(uint16_t handle, void* buffer, uint32_t count, uint32_t& done) {
  // Cleared before the handle is checked, so a call on a bad handle reports no bytes moved.
  done = 0;
  DosOpenFile* file = FileOf(handle);
  return file == nullptr ? InvalidHandle : file->Read(buffer, count, done);
}

uint16_t Dos::Write(uint16_t handle, const void* buffer, uint32_t count, uint32_t& done) {
  done = 0;
  DosOpenFile* file = FileOf(handle);
  return file == nullptr ? InvalidHandle : file->Write(buffer, count, done);
}

uint16_t Dos::Seek(uint16_t handle, uint32_t position) {
  DosOpenFile* file = FileOf(handle);
  if (file == nullptr) return InvalidHandle;
  file->Seek(position);
  return 0;
}

uint16_t Dos::Truncate(uint16_t handle) {
  DosOpenFile* file = FileOf(handle);
  return file == nullptr ? InvalidHandle : file->Truncate();
}

uint16_t Dos::Position(uint16_t handle, uint32_t& position) const {
  const DosOpenFile* file = FileOf(handle);
  if (file == nullptr) return InvalidHandle;
  position = file->Position();
  return 0;
}

uint16_t Dos::Size(uint16_t handle, uint32_t& size) const {
  const DosOpenFile* file = FileOf(handle);
  if (file == nullptr) return InvalidHandle;
  size = file->Size();
  return 0;
}

uint16_t Dos::Delete(std::string_view path) {
  const FileLookup file = LookUpFile(Expand(path));
  if (file.Error != 0) return file.Error;
  if (file.Archive) return file.Member == NoMember ? FileNotFound : WriteProtected;
  if (file.HostPath.empty()) return FileNotFound;
  if (file.Lone || (file.Attr & (DosDirectory | DosReadOnly))) return AccessDenied;
  // The private file's storage is kept for the next one, under a name no
  // other file has: see CreatePrivate.
  if (file.Private) unlink(private_.SparePath().c_str());
  const int gone = file.Private ? rename(file.HostPath.c_str(), private_.SparePath().c_str())
                                : unlink(file.HostPath.c_str());
  if (gone != 0) return DosErrorOf(errno);
  folders_.Forget(file.HostFolder);
  return 0;
}

int64_t Dos::DiskFree(std::string_view path) {
  const FileLookup file = LookUpFile(Expand(path));
  struct statvfs fs {};
  if (file.Error != 0 || file.Archive || file.HostPath.empty() ||
      statvfs(file.HostPath.c_str(), &fs) != 0)
    return -1;
  // Both factors are widened before multiplying, so large disks do not overflow: 1000 blocks of
  // 4096 bytes give 4096000.
  const int64_t free = static_cast<int64_t>(fs.f_bavail) * static_cast<int64_t>(fs.f_frsize);
  return file.Private ? free + PrivateStorageKept() : free;
}

// The room the private file's old bytes take, kept for its next contents:
// free for the file that takes their place.
int64_t Dos::PrivateStorageKept() const {
  // The old bytes can be in two places: under a file that is open, counted by StaleBytes, or in
  // the spare left by Delete.
  int64_t kept = 0;
  for (const auto& file : files_) {
    if (file) kept += static_cast<int64_t>(file->StaleBytes());
  }
  struct stat st {};
  // st_blocks counts units of 512 bytes and measures storage really taken, not file length: 8
  // blocks are 4096 bytes. A missing spare adds nothing.
  if (stat(private_.SparePath().c_str(), &st) == 0) kept += int64_t{st.st_blocks} * 512;
  return kept;
}

// Collects the matches up front as copies, so later FindNext calls do not depend on the listing
// and are unaffected by files the program creates or erases meanwhile.
uint16_t Dos::FindFirst(std::string_view pattern, uint8_t attrMask, Found& found,
                        uint32_t& search) {
  // Numbering starts at 1, so after a failed FindFirst the caller holds a number that names no
  // search.
  search = 0;
  const std::size_t split = pattern.find_last_of("\\/:");
  // The separator stays with the folder part: "C:*.ANS" splits into "C:" and "*.ANS", and "C:"
  // expands to that drive's current directory, where a bare "C" would be a name.
  const std::string_view folderPart =
      split == std::string_view::npos ? "" : pattern.substr(0, split + 1);
  const std::string_view namePart =
      split == std::string_view::npos ? pattern : pattern.substr(split + 1);
  const Drive* drive = MappedDrive(DriveOfPath(pattern, CurrentDrive()));
  if (drive == nullptr) return InvalidDrive;

  Search result;
  const PaddedName wanted = PadName(namePart);
  // An exact comparison: a mask with further bits beside 08h makes an ordinary search of the
  // folder.
  if (attrMask == DosVolumeLabel) {
    // The label belongs to the drive, whatever folder the pattern names.
    if (namePart.empty()) return FileNotFound;
    PaddedName label;
    label.fill(' ');
    std::copy(drive->Label.begin(), drive->Label.end(), label.begin());
    if (!drive->Label.empty() && PaddedMatches(wanted, label)) {
      // An label longer than eight characters is reported with a dot after the eighth, like a file
      // name.
      result.Matches.push_back(Found{UnpaddedName(label), DosVolumeLabel, 0, 0});
    }
  } else {
    const DosPath folderPath = Expand(folderPart);
    const FolderLookup folder = LookUpFolder(folderPath);
    // The folder's error comes before the test for an empty name, so a bad folder is reported as
    // such even when there is no name to look for.
    if (folder.Error != 0) return folder.Error;
    if (namePart.empty()) return FileNotFound;
    // Rereading lets a new search see host files that came or went since the listing was cached.
    const DosFolder* listing = ListingOf(folder, true);
    if (listing == nullptr) return PathNotFound;
    const auto consider = [&](const std::string& name, uint8_t attr, uint32_t time, uint32_t size,
                              const PaddedName& padded) {
      if (AttrAllowed(attr, attrMask) && PaddedMatches(wanted, padded)) {
        result.Matches.push_back(Found{name, attr, time, size});
      }
    };
    // A substituted drive's root is a folder of drive C:, with its "." and "..".
    if (!folderPath.Parts.empty() || drive->Substituted) {
      consider(".", DosDirectory, listing->Time, 0, PadName("."));
      consider("..", DosDirectory, listing->Time, 0, PadName(".."));
    }
    for (const DosDirEntry& entry : listing->Entries) {
      consider(entry.DosName, entry.Attr, entry.Time, entry.Size, entry.Padded);
    }
  }
  if (result.Matches.empty()) return NoMoreFiles;

  // A program may leave a search unfinished; the oldest ones are forgotten.
  if (searches_.size() >= SearchesKept) searches_.erase(searches_.begin());
  // Numbers go up, so the first key in the map is the oldest search, the one dropped above.
  // FindNext on a dropped search answers NoMoreFiles.
  search = nextSearch_++;
  return FindNext(searches_.emplace(search, std::move(result)).first->first, found);
}

uint16_t Dos::FindNext(uint32_t search, Found& found) {
  const auto it = searches_.find(search);
  if (it == searches_.end()) return NoMoreFiles;
  Search& state = it->second;
  if (state.Next >= state.Matches.size()) {
    // A finished search is dropped at once to free its place; asking again finds no search and
    // gives the same answer.
    searches_.erase(it);
    return NoMoreFiles;
  }
  found = state.Matches[state.Next++];
  return 0;
}

}  // namespace pc
