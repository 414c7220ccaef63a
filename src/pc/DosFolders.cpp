#include "pc/DosFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <ctime>
#include <memory>

#include "pc/FirstLooks.h"
#include "pc/HostStamps.h"

namespace pc {
namespace {

constexpr std::size_t CacheLimit = 256;

// The write permission that applies to this user; the attribute shows what
// the file's owner allows, not what a superuser could force.
struct Owner {
  uid_t User;
  gid_t Group;
  static Owner OfThisProcess() { return {geteuid(), getegid()}; }
  bool MayWrite(const struct stat& st) const {
    if (st.st_uid == User) return st.st_mode & S_IWUSR;
    if (st.st_gid == Group) return st.st_mode & S_IWGRP;
    return st.st_mode & S_IWOTH;
  }
};

// A file with a name in another folder too can be written through that
// one, which the notes of this folder do not see.
bool NamedElsewhere(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_nlink > 1; }

// One pass over the facts of a folder's entries, begun when the notes of
// the folder's changes were in `noted`. The notes vouch for no file
// reached through a link: it changes in its target's folder.
struct FactsPass {
  Owner Self = Owner::OfThisProcess();
  ArchiveSniffer::Vouch Vouch;
  FactsPass(DosFolderWatch::Round noted, const Unnoted& unnoted) : Vouch{NanosNow(), noted} {
    if (unnoted.Links) Vouch.Noted = {};
  }
};

// True when the entry `name` of the folder at `hostPath`, which `st`
// describes, is a readable archive; `read` is what a look read of it.
bool HoldsArchive(const std::string& hostPath, const std::string& name, const struct stat& st,
                  const FactsPass& pass, ArchiveSniffer& archives,
                  const ArchiveSniffer::FirstBytes* read = nullptr) {
  if (!S_ISREG(st.st_mode)) return false;
  // Nor for one written through its name in another folder.
  const ArchiveSniffer::Vouch vouch =
      NamedElsewhere(st) ? ArchiveSniffer::Vouch{pass.Vouch.BeganNanos, {}} : pass.Vouch;
  return archives.IsArchive(JoinHostPath(hostPath, name), st, vouch, read);
}

// What a search reports of an entry besides its name; a readable archive is
// listed as a folder.
void TakeFacts(DosDirEntry& entry, const struct stat& st, bool archive, const FactsPass& pass) {
  entry.Size = 0;
  entry.ArchiveFile = false;
  entry.HostFile = {st.st_dev, st.st_ino};
  if (S_ISDIR(st.st_mode)) {
    entry.Attr = DosDirectory;
  } else if (archive) {
    entry.Attr = DosDirectory;
    entry.ArchiveFile = true;
  } else {
    entry.Attr = DosArchive;
    if (!pass.Self.MayWrite(st)) entry.Attr |= DosReadOnly;
    entry.Size = static_cast<uint32_t>(std::min<int64_t>(st.st_size, INT32_MAX));
  }
  if (entry.HostName.front() == '.') entry.Attr |= DosHidden;
  entry.Time = PackDosTime(st.st_mtim.tv_sec);
}

// What an entry counts as long work: a name read and its facts asked.
constexpr uint64_t EntryWork = 512;
// The files looked at together between two hearings of the host.
constexpr std::size_t LookBatch = 4096;

void Worked(LongWork* work) {
  if (work != nullptr) work->Worked(EntryWork);
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

// A host folder open for reading its entries, closed on every way out, the
// look's throw among them; no stream when it cannot be read.
struct OpenFolder {
  explicit OpenFolder(const std::string& hostPath) {
    const int fd = open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    Stream.reset(fdopendir(fd));
    if (!Stream) close(fd);
  }
  std::unique_ptr<DIR, DirCloser> Stream;
};

// The entries of `names` in byte order, each with its 8.3 name, for `fill`
// to give its facts.
template <typename Fill>
void NameEntries(const std::vector<std::string>& names, DosFolder& folder, Fill&& fill) {
  const std::vector<std::string> shortNames = ShortNames(names);
  std::vector<std::size_t> order(names.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return names[a] < names[b]; });
  folder.Entries.clear();
  folder.Entries.reserve(names.size());
  for (const std::size_t k : order) {
    DosDirEntry entry;
    entry.HostName = names[k];
    entry.DosName = shortNames[k];
    entry.Padded = PadName(entry.DosName);
    fill(entry, k);
    folder.Entries.push_back(std::move(entry));
  }
}

bool ReadFolder(const std::string& hostPath, DosFolder& folder, ArchiveSniffer& archives,
                Unnoted& unnoted, DosFolderWatch::Round noted, LongWork* work) {
  const OpenFolder dir(hostPath);
  if (!dir.Stream) return false;
  const int dirFd = dirfd(dir.Stream.get());
  struct stat self {};
  folder.Time = fstat(dirFd, &self) == 0 ? PackDosTime(self.st_mtim.tv_sec) : 0;

  // The names first: whether a link is among them decides what the notes
  // vouch for before any file is looked at.
  std::vector<std::string> found;
  std::vector<unsigned char> types;
  std::vector<ino_t> inodes;
  while (const dirent* d = readdir(dir.Stream.get())) {
    Worked(work);
    const std::string_view name = d->d_name;
    if (name == "." || name == "..") continue;
    if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) unnoted.Links = true;
    found.emplace_back(name);
    types.push_back(d->d_type);
    inodes.push_back(d->d_ino);
  }

  const FactsPass pass(noted, unnoted);
  std::vector<std::string> names;
  std::vector<struct stat> stats;
  std::vector<bool> archive;
  for (std::size_t from = 0; from < found.size(); from += LookBatch) {
    const std::size_t to = std::min(found.size(), from + LookBatch);
    // The files not looked at before are looked at together; the rest, and
    // any that would not open, are asked their facts alone.
    std::vector<const std::string*> unknown;
    std::vector<std::size_t> lookOf(to - from, SIZE_MAX);
    for (std::size_t k = from; k < to; ++k) {
      if (types[k] != DT_REG || archives.Knows({self.st_dev, inodes[k]})) continue;
      lookOf[k - from] = unknown.size();
      unknown.push_back(&found[k]);
    }
    const std::vector<FirstLook> looks = LookAtFiles(dirFd, unknown);
    for (std::size_t k = from; k < to; ++k) {
      Worked(work);
      const FirstLook* look = lookOf[k - from] != SIZE_MAX ? &looks[lookOf[k - from]] : nullptr;
      if (look != nullptr && !look->Opened) look = nullptr;
      struct stat st {};
      if (look != nullptr) st = look->Facts;
      else if (fstatat(dirFd, found[k].c_str(), &st, 0) != 0) continue;
      if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
      if (NamedElsewhere(st)) unnoted.SecondNames = true;
      archive.push_back(HoldsArchive(hostPath, found[k], st, pass, archives,
                                     look != nullptr ? &look->Bytes : nullptr));
      names.push_back(std::move(found[k]));
      stats.push_back(st);
    }
  }
  NameEntries(names, folder, [&](DosDirEntry& entry, std::size_t k) {
    TakeFacts(entry, stats[k], archive[k], pass);
  });
  return true;
}

// The names a listing would show and which of them are folders, from the
// folder alone: only a link, or an entry of a kind the folder does not
// tell, is asked after.
bool ReadNames(const std::string& hostPath, DosFolder& folder, LongWork* work) {
  const OpenFolder dir(hostPath);
  if (!dir.Stream) return false;
  const int dirFd = dirfd(dir.Stream.get());
  std::vector<std::string> names;
  std::vector<bool> folders;
  while (const dirent* d = readdir(dir.Stream.get())) {
    Worked(work);
    const std::string_view name = d->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = d->d_type == DT_DIR;
    if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) {
      struct stat st {};
      if (fstatat(dirFd, d->d_name, &st, 0) != 0) continue;
      if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) continue;
      isFolder = S_ISDIR(st.st_mode);
    } else if (d->d_type != DT_DIR && d->d_type != DT_REG) {
      continue;
    }
    names.emplace_back(name);
    folders.push_back(isFolder);
  }
  NameEntries(names, folder, [&](DosDirEntry& entry, std::size_t k) {
    entry.Attr = folders[k] ? DosDirectory : DosArchive;
  });
  return true;
}

// A listing whose names are known to be current gets its sizes, times and
// attributes anew; false when an entry is gone or changed kind, so that the
// folder must be read whole.
bool RefreshFacts(const std::string& hostPath, DosFolder& folder, ArchiveSniffer& archives,
                  Unnoted& unnoted, DosFolderWatch::Round noted, LongWork* work) {
  const FactsPass pass(noted, unnoted);
  const int dirFd = open(hostPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  struct FdCloser {
    int Fd;
    ~FdCloser() { close(Fd); }
  } closer{dirFd};
  struct stat self {};
  bool current = fstat(dirFd, &self) == 0;
  folder.Time = current ? PackDosTime(self.st_mtim.tv_sec) : 0;
  for (DosDirEntry& entry : folder.Entries) {
    struct stat st {};
    const bool wasFolder = (entry.Attr & DosDirectory) != 0 && !entry.ArchiveFile;
    if (!current || fstatat(dirFd, entry.HostName.c_str(), &st, 0) != 0 ||
        S_ISDIR(st.st_mode) != wasFolder || (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))) {
      current = false;
      break;
    }
    if (NamedElsewhere(st)) unnoted.SecondNames = true;
    TakeFacts(entry, st, HoldsArchive(hostPath, entry.HostName, st, pass, archives), pass);
    Worked(work);
  }
  return current;
}

// A listing with no change noted gets the time stamps of its folders anew:
// what changes inside a folder is noted there, not in its parent. False
// when one is gone.
bool RefreshFolderTimes(const std::string& hostPath, DosFolder& folder) {
  for (DosDirEntry& entry : folder.Entries) {
    if (!(entry.Attr & DosDirectory) || entry.ArchiveFile) continue;
    struct stat st {};
    if (stat(JoinHostPath(hostPath, entry.HostName).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      return false;
    entry.Time = PackDosTime(st.st_mtim.tv_sec);
  }
  return true;
}

}  // namespace

const DosDirEntry* DosFolder::Find(const PaddedName& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &Entries[it->second];
}

uint32_t PackDosTime(int64_t unixSeconds) {
  const time_t seconds = static_cast<time_t>(unixSeconds);
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr || local.tm_year < 80)
    return (1u << 21) | (1u << 16);
  const uint32_t date = ((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday;
  const uint32_t time = (local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2);
  return (std::min<uint32_t>(date, 0xFFFF) << 16) | time;
}

const DosFolder* DosFolderCache::Get(const std::string& hostPath, bool reread, bool foundInParent) {
  // A walk down a path takes in the notes where it begins; the host's root
  // cannot move, so its path always leads to it.
  if (!foundInParent) watch_.CollectChanges();
  const auto found = folders_.find(hostPath);
  if ((foundInParent || hostPath == "/") && found != folders_.end()) {
    // A lookup takes the facts as they were when the names last stood, as
    // it does when the stamps show them standing.
    Cached& cached = found->second;
    if (reread ? !cached.Missed.Any() && watch_.Unchanged(cached.Mark) &&
                     RefreshFolderTimes(hostPath, cached.Folder)
               : watch_.NamesUnchanged(cached.Mark)) {
      return &cached.Folder;
    }
  }
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    folders_.erase(hostPath);
    return nullptr;
  }
  if (found != folders_.end() && found->second.Device == st.st_dev &&
      found->second.Inode == st.st_ino && found->second.ChangedNanos == Nanos(st.st_ctim) &&
      found->second.ModifiedNanos == Nanos(st.st_mtim)) {
    Cached& cached = found->second;
    if (!reread) return &cached.Folder;
    // Reading a large folder again is mostly naming its entries; when the
    // stamps prove the names unchanged, only the facts are read again.
    if (cached.NamesSettled) {
      const int mark = watch_.StartWatching(hostPath);
      Unnoted missed{cached.Missed.Links, false};  // the names, links among them, stand
      if (RefreshFacts(hostPath, cached.Folder, archives_, missed, watch_.RoundOf(mark), work_)) {
        // The stamps were asked before the notes began, unless they had
        // begun long before.
        cached.Mark = mark == cached.Mark ? mark : DosFolderWatch::NoMark;
        cached.Missed = missed;
        return &cached.Folder;
      }
    }
  }
  // The folders below were found through the one this path led to before;
  // what was noted in them says nothing of what the path leads to now.
  if (found == folders_.end() || found->second.Device != st.st_dev ||
      found->second.Inode != st.st_ino) {
    ForgetBelow(hostPath);
  }
  if (found == folders_.end() && folders_.size() >= CacheLimit) {
    folders_.clear();
    watch_.ForgetAll();
  }
  Cached fresh;
  // A listing read when the folder's stamps were settled shows every name
  // the stamps stand for.
  fresh.NamesSettled = StampsSettled(st, NanosNow());
  const int mark = watch_.StartWatching(hostPath);
  if (!ReadFolder(hostPath, fresh.Folder, archives_, fresh.Missed, watch_.RoundOf(mark), work_)) {
    folders_.erase(hostPath);
    return nullptr;
  }
  fresh.Mark = mark;
  fresh.Device = st.st_dev;
  fresh.Inode = st.st_ino;
  fresh.ChangedNanos = Nanos(st.st_ctim);
  fresh.ModifiedNanos = Nanos(st.st_mtim);
  for (std::size_t k = 0; k < fresh.Folder.Entries.size(); ++k) {
    fresh.Folder.byName_.emplace(fresh.Folder.Entries[k].Padded, k);
  }
  Cached& slot = folders_[hostPath];
  slot = std::move(fresh);
  return &slot.Folder;
}

void DosFolderCache::BeginWalk() { watch_.CollectChanges(); }

const DosFolder* DosFolderCache::NamesOf(const std::string& hostPath) {
  // Names whose stamps were asked a moment ago stand without asking again:
  // a change since is a race that asking could lose as well, and a listing
  // glances at each of thousands of pieces through the same folders.
  constexpr int64_t Moment = 10'000'000;
  const int64_t now = NanosNow();
  const auto listed = folders_.find(hostPath);
  if (listed != folders_.end() && listed->second.NamesSettled &&
      now - listed->second.AskedNanos < Moment)
    return &listed->second.Folder;
  if (const auto named = names_.find(hostPath);
      named != names_.end() && named->second.Settled && now - named->second.AskedNanos < Moment)
    return &named->second.Folder;
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    names_.erase(hostPath);
    return nullptr;
  }
  const auto same = [&](const auto& kept) {
    return kept.Device == st.st_dev && kept.Inode == st.st_ino &&
           kept.ChangedNanos == Nanos(st.st_ctim) && kept.ModifiedNanos == Nanos(st.st_mtim);
  };
  // A whole listing as current as its stamps says as much.
  if (listed != folders_.end() && same(listed->second)) {
    listed->second.AskedNanos = now;
    return &listed->second.Folder;
  }
  // Names read while the stamps could still change unseen stand only until
  // the stamps settle, and are then read once more: reading them again
  // meanwhile could tell no more, and a folder that keeps changing (a busy
  // temporary folder above the current one) would be read at every step of
  // every walk.
  if (const auto named = names_.find(hostPath);
      named != names_.end() && same(named->second) &&
      (named->second.Settled || !StampsSettled(st, now))) {
    named->second.AskedNanos = now;
    return &named->second.Folder;
  }
  Named fresh{st.st_dev, st.st_ino, Nanos(st.st_ctim), Nanos(st.st_mtim), false, now, {}};
  if (!ReadNames(hostPath, fresh.Folder, work_)) return nullptr;
  for (std::size_t k = 0; k < fresh.Folder.Entries.size(); ++k)
    fresh.Folder.byName_.emplace(fresh.Folder.Entries[k].Padded, k);
  fresh.Settled = StampsSettled(st, now);
  if (names_.size() >= CacheLimit) names_.clear();
  Named& slot = names_[hostPath];
  slot = std::move(fresh);
  return &slot.Folder;
}

const DosFolder* DosFolderCache::Alone(const std::string& hostFolder, const std::string& name) {
  const std::string hostPath = JoinHostPath(hostFolder, name);
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    lone_.erase(hostPath);
    return nullptr;
  }
  DosFolder& folder = lone_[hostPath];
  if (folder.Entries.empty()) {
    DosDirEntry entry;
    entry.HostName = name;
    entry.DosName = ShortNames({name}).front();
    entry.Padded = PadName(entry.DosName);
    folder.Entries.push_back(std::move(entry));
    folder.byName_.emplace(folder.Entries.front().Padded, 0);
  }
  // No notes vouch for what is read of it: only settled stamps do.
  const FactsPass unvouched({}, {});
  TakeFacts(folder.Entries.front(), st, HoldsArchive(hostFolder, name, st, unvouched, archives_),
            unvouched);
  folder.Time = folder.Entries.front().Time;
  return &folder;
}

void DosFolderCache::Forget(const std::string& hostPath) { folders_.erase(hostPath); }

FileTail DosFolderCache::TailOf(const struct stat& st) {
  watch_.CollectChanges();
  return archives_.TailOf(st, watch_);
}

void DosFolderCache::ForgetBelow(const std::string& hostPath) {
  const std::string prefix = hostPath.back() == '/' ? hostPath : hostPath + '/';
  std::erase_if(folders_, [&](const auto& folder) {
    return folder.first.size() > prefix.size() && folder.first.starts_with(prefix);
  });
}

std::string JoinHostPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace pc
