#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "pc/ArchiveTree.h"
#include "pc/Clock.h"
#include "pc/Dos.h"
#include "pc/Keys.h"
#include "pc/Machine.h"
#include "support/ScratchFolder.h"

namespace {

// The archives are made by the tools people make them with, into a scratch
// folder, once for each suite here: the large ones only for the suites
// that need them, as they take a moment.
const char* const MakeArchives = R"PY(
import io, os, random, subprocess, sys, tarfile, warnings, zipfile
warnings.simplefilter("ignore")  # the name given twice is meant
os.chdir(sys.argv[1])

def sauce(title):
    record = b"SAUCE00" + title.ljust(35).encode() + b"author".ljust(20) + b"group".ljust(20)
    return record + b"19960701" + bytes(128 - 7 - 35 - 20 - 20 - 8)

def art(title, body=b"\x1b[1;31mred\x1b[0m\r\n"):
    return body * 50 + b"\x1a" + sauce(title)

def zip_of(path, members, method=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(path, "w", method) as z:
        for name, data in members:
            z.writestr(name, data)

def zip_bytes(members):
    buffer = io.BytesIO()
    zip_of(buffer, members)
    return buffer.getvalue()

zip_of("PACK.ZIP", [
    ("ACID.ANS", art("Acid title")),
    ("long name.ans", b"long"),
    ("sub/inner.txt", b"inner text"),
    ("sub/deeper/", b""),
    ("CAF_.ANS", b"cp437 name"),
    ("caf\u00e9 2.ans", b"utf-8 name"),
    ("INNER.ZIP", zip_bytes([("DEEP.ANS", art("Deep title"))])),
    ("NOTZIP.ZIP", b"just text, not an archive at all"),
    ("ACID.ANS", art("Acid again")),
])
# A name made on DOS: code page 437 bytes and no UTF-8 flag.
data = open("PACK.ZIP", "rb").read().replace(b"CAF_.ANS", b"CAF\x82.ANS")
open("PACK.ZIP", "wb").write(data)

zipfile.ZipFile("EMPTY.ZIP", "w").close()
stored = io.BytesIO()
zip_of(stored, [("ACID.ANS", art("Cut short"))], zipfile.ZIP_STORED)
open("TRUNC.ZIP", "wb").write(stored.getvalue()[:500])
open("FAKE.ZIP", "w").write("PK is how this text starts, nothing more")
open("ZEROS.BIN", "wb").write(bytes(4096))

nested = zip_bytes([("L5.ZIP", zip_bytes([("BOTTOM.ANS", b"bottom")]))])
for level in (4, 3, 2):
    nested = zip_bytes([("L%d.ZIP" % level, nested)])
open("L1.ZIP", "wb").write(nested)

with tarfile.open("ART.TGZ", "w:gz") as t:
    for name, data in (("pack/ONE.ANS", art("One")), ("pack/TWO.TXT", b"two")):
        info = tarfile.TarInfo(name)
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))

# Two members, so that 7z packs its headers at the end.
open("SEVEN.ANS", "wb").write(art("Seven"))
open("SEVEN2.ANS", "wb").write(art("Seven too"))
open("SECRET.ANS", "wb").write(b"secret")
subprocess.run(["7z", "a", "-bd", "-t7z", "SEVEN.7Z", "SEVEN.ANS", "SEVEN2.ANS"], check=True,
               stdout=subprocess.DEVNULL)
subprocess.run(["7z", "a", "-bd", "-tzip", "-pPASSWORD", "LOCKED.ZIP", "SECRET.ANS"],
               check=True, stdout=subprocess.DEVNULL)
os.remove("SEVEN.ANS")
os.remove("SEVEN2.ANS")
os.remove("SECRET.ANS")

if "long" in sys.argv:
    import struct, zlib
    # Members that take long to unpack: 60 MiB of zeros each, packed once
    # and written under every name.
    zeros = bytes(60 << 20)
    def one_stream_zip(path, names, data):
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = packer.compress(data) + packer.flush()
        crc, central = zlib.crc32(data), b""
        with open(path, "wb") as out:
            for name in names:
                encoded, offset = name.encode(), out.tell()
                out.write(struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0x21, crc,
                                      len(packed), len(data), len(encoded), 0) + encoded + packed)
                central += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0x21,
                                       crc, len(packed), len(data), len(encoded), 0, 0, 0, 0, 0,
                                       offset) + encoded
            start = out.tell()
            out.write(central + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(names),
                                            len(names), len(central), start, 0))
    one_stream_zip("ZIPS.ZIP", ["PART%03d.ZIP" % n for n in range(300)], zeros)
    one_stream_zip("HUGE.ZIP", ["HUGE.ANS"], zeros)
    one_stream_zip("ARTS.ZIP", ["PART%03d.ANS" % n for n in range(300)], zeros)
    # Pieces of 2 MiB each, a record at the end of every one.
    piece = bytes((2 << 20) - 129) + b"\x1a" + sauce("Piece")
    one_stream_zip("PIECES.ZIP", ["P%02d.ANS" % n for n in range(40)], piece)
    # A header behind 256 MiB of zeros in one compressed stream.
    for path, mode in (("ZEROS.TGZ", "w:gz"), ("ZEROS.TBZ", "w:bz2")):
        with tarfile.open(path, mode, compresslevel=1) as t:
            for name, size in (("ZEROS.BIN", 256 << 20), ("LAST.ANS", 4)):
                info = tarfile.TarInfo(name)
                info.size = size
                t.addfile(info, io.BytesIO(bytes(size)))
    # Nested archives longer than the look at their start: entered whole.
    stored = io.BytesIO()
    zip_of(stored, [("ZEROS.BIN", zeros), ("IN.ANS", art("In"))], zipfile.ZIP_STORED)
    open("ONE.ANS", "wb").write(os.urandom(100 << 10))
    open("TWO.ANS", "wb").write(art("Two"))
    subprocess.run(["7z", "a", "-bd", "-t7z", "-mx0", "LARGE.7Z", "ONE.ANS", "TWO.ANS"],
                   check=True, stdout=subprocess.DEVNULL)
    zip_of("DEEP.ZIP", [("STORED.ZIP", stored.getvalue()),
                        ("LARGE.7Z", open("LARGE.7Z", "rb").read())])
    for name in ("ONE.ANS", "TWO.ANS", "LARGE.7Z"):
        os.remove(name)

if "hostile" in sys.argv:
    # Over the size limit, and a bomb: 65 MiB of zeros pack into some 64 KiB.
    zip_of("BOMB.ZIP", [("SMALL.ANS", b"small"), ("HUGE.ANS", bytes(65 << 20))])
    # More entries than 16 bits count, in no order, and a folder after them.
    names = ["F%05d.TXT" % n for n in range(70000)]
    random.Random(3).shuffle(names)
    with zipfile.ZipFile("MANY.ZIP", "w", zipfile.ZIP_STORED) as z:
        for name in names + ["SUB/LAST.TXT"]:
            z.writestr(name, b"")
)PY";

// 50 lines of 16 bytes, the end-of-file mark and the metadata record.
constexpr uint32_t ArtSize = 50 * 16 + 1 + 128;

// Makes the archives in `folder`; `extra` adds the two large hostile ones
// ("hostile") or those that take long to unpack ("long").
void MakeArchivesIn(const ScratchFolder& folder, const char* extra = "") {
  const std::string command = "python3 - " + folder.Path() + " " + extra;
  FILE* python = popen(command.c_str(), "w");
  ASSERT_NE(python, nullptr);
  fputs(MakeArchives, python);
  ASSERT_EQ(pclose(python), 0) << "could not make the archives";
}

// The archives, made once for all the tests of a suite; `Extra` as for
// MakeArchivesIn.
constexpr char CommonArchives[] = "", HostileArchives[] = "hostile", LongArchives[] = "long";
template <const char* Extra>
class ArchivesMadeOnce : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = new ScratchFolder;
    MakeArchivesIn(*scratch, Extra);
  }
  static void TearDownTestSuite() {
    delete scratch;
    scratch = nullptr;
  }

  static inline ScratchFolder* scratch = nullptr;
};

class DosArchives : public ArchivesMadeOnce<CommonArchives> {
 protected:
  DosArchives() { dos.MapDrive('D', scratch->Path(), "SCRATCH"); }

  // Every name a search finds with its attribute, in the order found.
  std::string FindAll(std::string_view pattern, uint8_t mask, uint16_t* firstError = nullptr) {
    pc::Dos::Found found;
    uint32_t search = 0;
    const uint16_t first = dos.FindFirst(pattern, mask, found, search);
    if (firstError != nullptr) *firstError = first;
    std::string all;
    // Starts from FindFirst's own result, so a search that finds nothing skips the body and gives
    // an empty string.
    for (uint16_t error = first; error == 0; error = dos.FindNext(search, found)) {
      char attr[4];
      snprintf(attr, sizeof attr, "%02X", found.Attr);
      all += (all.empty() ? "" : " ") + found.Name + ":" + attr;
    }
    return all;
  }

  // The whole member, or the error that kept it closed.
  std::string ReadThrough(std::string_view path) {
    uint16_t handle = 0;
    if (const uint16_t error = dos.Open(path, pc::Dos::OpenRead, handle); error != 0)
      return "error " + std::to_string(error);
    uint32_t size = 0, done = 0;
    dos.Size(handle, size);
    std::string bytes(size, '\0');
    dos.Read(handle, bytes.data(), size, done);
    dos.Close(handle);
    bytes.resize(done);
    return bytes;
  }

  pc::Dos dos;
};

TEST_F(DosArchives, ReadableArchivesAreFoldersAndOtherFilesStayFiles) {
  // The mask is a sum of DOS attribute bits: 0x37 is read-only 1, hidden 2, system 4, folder 0x10
  // and archive 0x20. Content decides, not the extension: FAKE.ZIP starts with PK and stays a
  // file, while EMPTY.ZIP without members and TRUNC.ZIP without its end are folders.
  EXPECT_EQ(FindAll("D:\\*.*", 0x37),
            "ART.TGZ:10 EMPTY.ZIP:10 FAKE.ZIP:20 L1.ZIP:10 LOCKED.ZIP:10 PACK.ZIP:10 "
            "SEVEN.7Z:10 TRUNC.ZIP:10 ZEROS.BIN:20");
  EXPECT_EQ(ReadThrough("D:\\FAKE.ZIP"), "PK is how this text starts, nothing more");
  EXPECT_EQ(ReadThrough("D:\\PACK.ZIP"), "error 5");  // a folder now
}

struct ListingCase {
  const char* Pattern;
  // 0x27 is 0x37 without the folder bit, so the dot entries and subfolders stay out of the result.
  uint8_t Mask;
  // Literals are split after \x90 where a 2 follows, as the hex escape would swallow that digit
  // too.
  const char* Found;
};

// Members are listed in the archive's order; a name given twice is the
// later copy, under the place of the first.
const ListingCase ListingCases[] = {
    {"D:\\PACK.ZIP\\*.*", 0x37,
     ".:10 ..:10 ACID.ANS:20 LONGNA~1.ANS:20 SUB:10 CAF\x90.ANS:20 CAF\x90"
     "2~1.ANS:20 "
     "INNER.ZIP:10 NOTZIP.ZIP:20"},
    {"D:\\PACK.ZIP\\*.ANS", 0x27,
     "ACID.ANS:20 LONGNA~1.ANS:20 CAF\x90.ANS:20 CAF\x90"
     "2~1.ANS:20"},
    {"d:\\pack.zip\\sub\\*.*", 0x37, ".:10 ..:10 INNER.TXT:20 DEEPER:10"},
    {"D:\\PACK.ZIP\\INNER.ZIP\\*.*", 0x37, ".:10 ..:10 DEEP.ANS:20"},
    {"D:\\PACK.ZIP\\SUB\\..\\INNER.ZIP\\DEEP.ANS", 0x27, "DEEP.ANS:20"},
    {"D:\\EMPTY.ZIP\\*.*", 0x37, ".:10 ..:10"},
    {"D:\\ART.TGZ\\PACK\\*.*", 0x27, "ONE.ANS:20 TWO.TXT:20"},
    {"D:\\SEVEN.7Z\\*.*", 0x27, "SEVEN.ANS:20 SEVEN2.ANS:20"},
    {"D:\\L1.ZIP\\L2.ZIP\\L3.ZIP\\*.*", 0x37, ".:10 ..:10 L4.ZIP:10"},
    // Four archives deep, a fifth is a file.
    {"D:\\L1.ZIP\\L2.ZIP\\L3.ZIP\\L4.ZIP\\*.*", 0x37, ".:10 ..:10 L5.ZIP:20"},
};

TEST_F(DosArchives, ListingTable) {
  for (const ListingCase& row : ListingCases) {
    EXPECT_EQ(FindAll(row.Pattern, row.Mask), row.Found) << row.Pattern;
  }
}

TEST_F(DosArchives, MembersReadThroughTheUsualCalls) {
  EXPECT_EQ(ReadThrough("D:\\PACK.ZIP\\SUB\\INNER.TXT"), "inner text");
  EXPECT_EQ(ReadThrough("D:\\PACK.ZIP\\LONGNA~1.ANS"), "long");
  // The script wrote byte 0x82 over the underscore in the finished ZIP; a name of equal length
  // leaves the offsets inside the file right. The lower-case path must find the member that is
  // listed with the capital, 0x90.
  EXPECT_EQ(ReadThrough("D:\\PACK.ZIP\\caf\x82.ans"), "cp437 name");
  EXPECT_EQ(ReadThrough("D:\\PACK.ZIP\\NOTZIP.ZIP"), "just text, not an archive at all");
  EXPECT_EQ(ReadThrough("D:\\ART.TGZ\\PACK\\TWO.TXT"), "two");
  EXPECT_EQ(ReadThrough("D:\\SEVEN.7Z\\SEVEN2.ANS").size(), ArtSize);
  EXPECT_EQ(ReadThrough("D:\\L1.ZIP\\L2.ZIP\\L3.ZIP\\L4.ZIP\\L5.ZIP").substr(0, 2), "PK");

  // The metadata record at the end, as the list reads it.
  uint16_t handle = 0;
  ASSERT_EQ(dos.Open("D:\\PACK.ZIP\\INNER.ZIP\\DEEP.ANS", pc::Dos::OpenRead, handle), 0);
  uint32_t size = 0, done = 0;
  dos.Size(handle, size);
  // Must stop the test when it fails: the sizes are unsigned, so with a size of 0 the subtraction
  // below would wrap round.
  ASSERT_EQ(size, ArtSize);
  char title[18] = {};
  // The record is the last 128 bytes and its title follows a 7-byte mark, so the title starts 128
  // - 7 = 121 from the end, at 929 - 121 = 808.
  dos.Seek(handle, size - 121);
  dos.Read(handle, title, 10, done);
  dos.Close(handle);
  EXPECT_STREQ(title, "Deep title");
  // ACID.ANS is in the archive twice, both titles 10 characters long; the one read back tells
  // which copy was opened.
  EXPECT_EQ(ReadThrough("D:\\PACK.ZIP\\ACID.ANS").substr(ArtSize - 121, 10), "Acid again");
}

TEST_F(DosArchives, TheCurrentDirectoryMayLieInAnArchive) {
  ASSERT_EQ(dos.ChangeDirectory("D:\\PACK.ZIP\\SUB"), 0);
  std::string path;
  dos.CurrentDirectory('D', path);
  EXPECT_EQ(path, "D:\\PACK.ZIP\\SUB");
  EXPECT_EQ(ReadThrough("D:INNER.TXT"), "inner text");
  // The first .. leads from SUB to PACK.ZIP, the second out of the archive to the root, where
  // FAKE.ZIP is the one name with F.
  EXPECT_EQ(FindAll("D:..\\..\\F*.*", 0x27), "FAKE.ZIP:20");
}

struct RefusalCase {
  const char* Path;
  uint8_t Access;
  uint16_t Error;
};

// The error tells where the path broke: a missing last name is FileNotFound, a missing or
// non-folder name before it PathNotFound. A folder opened as a file is AccessDenied, and asking to
// write to a member is WriteProtected.
const RefusalCase OpenRefusals[] = {
    {"D:\\PACK.ZIP\\ACID.ANS", pc::Dos::OpenReadWrite, pc::Dos::WriteProtected},
    {"D:\\PACK.ZIP\\ACID.ANS", pc::Dos::OpenWrite, pc::Dos::WriteProtected},
    {"D:\\PACK.ZIP\\NOSUCH.ANS", pc::Dos::OpenRead, pc::Dos::FileNotFound},
    {"D:\\PACK.ZIP\\SUB", pc::Dos::OpenRead, pc::Dos::AccessDenied},
    {"D:\\PACK.ZIP\\NOSUCH\\A.ANS", pc::Dos::OpenRead, pc::Dos::PathNotFound},
    {"D:\\FAKE.ZIP\\A.ANS", pc::Dos::OpenRead, pc::Dos::PathNotFound},
};

TEST_F(DosArchives, WhatCannotBeReadIsRefused) {
  for (const RefusalCase& row : OpenRefusals) {
    uint16_t handle = 0;
    EXPECT_EQ(dos.Open(row.Path, row.Access, handle), row.Error) << row.Path;
  }
  uint16_t handle = 0;
  EXPECT_EQ(dos.Create("D:\\PACK.ZIP\\NEW.ANS", handle), pc::Dos::WriteProtected);
  EXPECT_EQ(dos.Delete("D:\\PACK.ZIP\\ACID.ANS"), pc::Dos::WriteProtected);
  EXPECT_EQ(dos.Delete("D:\\PACK.ZIP\\NOSUCH.ANS"), pc::Dos::FileNotFound);
}

TEST_F(DosArchives, DamagedAndLockedMembersListButDoNotOpen) {
  // The member is stored uncompressed: 38 bytes of header and name, then 929 of data. The cut at
  // 500 keeps the name and 462 data bytes but loses the directory at the end, so listing works and
  // opening gives error 5.
  EXPECT_EQ(FindAll("D:\\TRUNC.ZIP\\*.*", 0x27), "ACID.ANS:20");
  EXPECT_EQ(ReadThrough("D:\\TRUNC.ZIP\\ACID.ANS"), "error 5");
  EXPECT_EQ(FindAll("D:\\LOCKED.ZIP\\*.*", 0x27), "SECRET.ANS:20");
  EXPECT_EQ(ReadThrough("D:\\LOCKED.ZIP\\SECRET.ANS"), "error 5");
}

// The names of the entries a search finds, "." and ".." aside, sorted.
std::vector<std::string> SortedNames(pc::Dos& dos, std::string_view pattern) {
  std::vector<std::string> names;
  pc::Dos::Found found;
  uint32_t search = 0;
  for (uint16_t error = dos.FindFirst(pattern, 0x37, found, search); error == 0;
       error = dos.FindNext(search, found)) {
    if (found.Name != "." && found.Name != "..") names.push_back(found.Name);
  }
  std::ranges::sort(names);
  return names;
}

// Times a person waits hold for a build that runs at the machine's speed. A
// build under a sanitizer does the same work many times slower, and as much
// slower again as the tests beside it load the machine: there only what the
// work does is checked, not how long it takes.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr bool AtFullSpeed = false;
#else
constexpr bool AtFullSpeed = true;
#endif

// The two large hostile archives, made once for the tests of the limits.
class DosLargeArchives : public ArchivesMadeOnce<HostileArchives> {
 protected:
  DosLargeArchives() { dos.MapDrive('D', scratch->Path()); }

  pc::Dos dos;
};

TEST_F(DosLargeArchives, AreHeldToTheLimits) {
  uint16_t handle = 0;
  EXPECT_EQ(dos.Open("D:\\BOMB.ZIP\\HUGE.ANS", pc::Dos::OpenRead, handle), pc::Dos::FileNotFound);
  EXPECT_EQ(dos.Open("D:\\BOMB.ZIP\\SMALL.ANS", pc::Dos::OpenRead, handle), 0);

  pc::Dos::Found found;
  uint32_t search = 0;
  ASSERT_EQ(dos.FindFirst("D:\\BOMB.ZIP\\HUGE.ANS", 0x27, found, search), 0);
  EXPECT_EQ(found.Size, 65u << 20);

  const std::vector<std::string> whole = SortedNames(dos, "D:\\MANY.ZIP\\*.*");
  ASSERT_EQ(whole.size(), 70001u);
  EXPECT_EQ(whole.front(), "F00000.TXT");
  EXPECT_EQ(whole[69999], "F69999.TXT");
  EXPECT_EQ(whole.back(), "SUB");
  EXPECT_EQ(dos.UnlistedIn("D:\\MANY.ZIP"), 0u);
}

// Glances in the list's order at a pack stored in no order pass over
// headers again and again; that counts against their budget, so that the
// listing of a large one ends in moments, the first pieces described.
TEST_F(DosLargeArchives, GlancesOutOfTheArchivesOrderAreBounded) {
  const auto start = std::chrono::steady_clock::now();
  int opened = 0;
  for (const std::string& name : SortedNames(dos, "D:\\MANY.ZIP\\*.TXT")) {
    uint16_t handle = 0;
    if (dos.OpenToGlance("D:\\MANY.ZIP\\" + name, handle) != 0) continue;
    dos.Close(handle);
    ++opened;
  }
  const auto took = std::chrono::steady_clock::now() - start;
  std::printf(
      "glances over 70,000 members out of order: %d opened in %lld ms\n", opened,
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  if (AtFullSpeed) {
    EXPECT_LT(took, std::chrono::seconds(5));
  }
  EXPECT_GE(opened, 1);
  EXPECT_LT(opened, 70000);
}

// Past what its listing may hold, a pack lists its folders and the files
// that sort first, and counts the others.
TEST_F(DosLargeArchives, PastTheListingBudgetTheFirstNamesAreKept) {
  constexpr uint64_t Budget = 4u << 20;
  dos.SetListingBudget(Budget);
  const std::vector<std::string> kept = SortedNames(dos, "D:\\MANY.ZIP\\*.*");
  ASSERT_GT(kept.size(), Budget / 4 / 400);
  ASSERT_LT(kept.size(), 70001u);
  EXPECT_EQ(kept.back(), "SUB");
  for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "F%05zu.TXT", k);
    ASSERT_EQ(kept[k], name);
  }
  EXPECT_EQ(dos.UnlistedIn("D:\\MANY.ZIP\\"), 70001u - kept.size());
  EXPECT_EQ(SortedNames(dos, "D:\\MANY.ZIP\\SUB\\*.*"), std::vector<std::string>{"LAST.TXT"});
}

// What a terminal's signal is to the run: thrown from the host's input.
struct HungUp {};

// A host on real time that notes when it is heard, and hangs up or has Esc
// pressed when told to.
class WatchedHost final : public pc::Host {
 public:
  explicit WatchedHost(const pc::Clock& clock) : clock_(clock) {}

  std::vector<uint64_t> Heard;  // the times of the looks, in microseconds
  bool HangUp = false;
  bool PressEsc = false;

  void Present(const pc::Display&) override {}
  void PollInput(std::vector<pc::InputEvent>& events, size_t) override {
    Heard.push_back(clock_.NowMicros());
    if (HangUp) throw HungUp{};
    if (!PressEsc) return;
    PressEsc = false;
    events.push_back(
        {.Type = pc::InputEvent::Kind::KeyPress, .ScanCode = pc::scan::Esc, .BiosKey = 0x011B});
  }
  void WaitInput(uint64_t, std::vector<pc::InputEvent>& events, size_t room) override {
    PollInput(events, room);
  }
  bool ReportsReleases() const override { return true; }
  void WriteStandardOutput(std::string_view) override {}

 private:
  const pc::Clock& clock_;
};

class LongArchiveWork : public ArchivesMadeOnce<LongArchives> {
 protected:
  LongArchiveWork() { dos.MapDrive('D', scratch->Path()); }

  uint16_t FindFirst(std::string_view pattern, pc::Dos::Found& found) {
    uint32_t search = 0;
    return dos.FindFirst(pattern, 0x37, found, search);
  }
  // The longest time in microseconds the host went unheard while `work`
  // ran.
  template <typename Work>
  uint64_t LongestSilence(Work work) {
    host.Heard.clear();
    uint64_t previous = clock.NowMicros();
    work();
    host.Heard.push_back(clock.NowMicros());
    uint64_t longest = 0;
    for (const uint64_t heard : host.Heard) {
      longest = std::max(longest, heard - previous);
      previous = heard;
    }
    return longest;
  }
  // How many of the members named as art in `pack` a listing's glance
  // opens.
  int Glanced(std::string_view pack) {
    int opened = 0;
    pc::Dos::Found found;
    uint32_t search = 0;
    const std::string folder = "D:\\" + std::string(pack) + "\\";
    for (uint16_t error = dos.FindFirst(folder + "*.ANS", 0x27, found, search); error == 0;
         error = dos.FindNext(search, found)) {
      uint16_t handle = 0;
      if (dos.OpenToGlance(folder + found.Name, handle) != 0) continue;
      dos.Close(handle);
      ++opened;
    }
    return opened;
  }
  uint16_t OpenHuge() {
    uint16_t handle = 0;
    const uint16_t error = dos.Open("D:\\HUGE.ZIP\\HUGE.ANS", pc::Dos::OpenRead, handle);
    if (error == 0) dos.Close(handle);
    return error;
  }

  pc::RealClock clock;
  WatchedHost host{clock};
  pc::Machine machine{host, clock};
  pc::Dos& dos = machine.dos();
};

// The longest a person may wait for a key or a signal to be heard.
constexpr uint64_t HeardWithinMicros = 100'000;

// Members named as archives are told by their first bytes: 300 of them,
// each unpacking to 60 MiB, list at once, and archives larger than that
// look are still folders that open.
TEST_F(LongArchiveWork, ListingLooksOnlyAtTheStartOfMembers) {
  const auto start = std::chrono::steady_clock::now();
  pc::Dos::Found found;
  uint32_t search = 0;
  std::size_t files = 0;
  for (uint16_t error = dos.FindFirst("D:\\ZIPS.ZIP\\*.ZIP", 0x37, found, search); error == 0;
       error = dos.FindNext(search, found)) {
    if (found.Attr == 0x20 && found.Size == 60u << 20) ++files;
  }
  EXPECT_EQ(files, 300u);
  if (AtFullSpeed) {
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  }

  ASSERT_EQ(FindFirst("D:\\DEEP.ZIP\\LARGE.7Z", found), 0);
  EXPECT_EQ(found.Attr, 0x10);
  EXPECT_EQ(FindFirst("D:\\DEEP.ZIP\\LARGE.7Z\\TWO.ANS", found), 0);
  EXPECT_EQ(FindFirst("D:\\DEEP.ZIP\\STORED.ZIP\\IN.ANS", found), 0);
}

// Unpacking, and a compressed stream unpacked to reach a header, hear the
// host all along: never 100 ms without a look.
TEST_F(LongArchiveWork, TheHostIsHeardAllAlong) {
  const uint64_t unpacking = LongestSilence([this] { ASSERT_EQ(OpenHuge(), 0); });
  pc::Dos::Found found;
  if (AtFullSpeed) {
    EXPECT_LT(unpacking, HeardWithinMicros);
  }
  // A bzip2 stream of zeros unpacks gigabytes from one block read.
  for (const char* last : {"D:\\ZEROS.TGZ\\LAST.ANS", "D:\\ZEROS.TBZ\\LAST.ANS"}) {
    const uint64_t reaching = LongestSilence([&] { ASSERT_EQ(FindFirst(last, found), 0); });
    if (AtFullSpeed) {
      EXPECT_LT(reaching, HeardWithinMicros) << last;
    }
  }
  // Some 16 MiB of zeros unpack from each block read: heard block by block,
  // not once the header is reached.
  EXPECT_GE(host.Heard.size(), 8u);
}

// A listing glances at each piece for its record: members beyond a piece's
// size are not unpacked for it, and no more in all than a budget, so 300
// members of 60 MiB list at once; a person's open still unpacks any.
TEST_F(LongArchiveWork, GlancesAtMembersAreBounded) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Glanced("ARTS.ZIP"), 0);
  if (AtFullSpeed) {
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  }
  EXPECT_EQ(Glanced("PIECES.ZIP"), static_cast<int>(pc::ArchiveTree::GlanceBudget >> 21));
  // Those glanced at stay at hand; the budget is spent for the rest.
  EXPECT_EQ(Glanced("PIECES.ZIP"), static_cast<int>(pc::ArchiveTree::GlanceBudget >> 21));
  for (const char* member : {"D:\\ARTS.ZIP\\PART299.ANS", "D:\\PIECES.ZIP\\P39.ANS"}) {
    uint16_t handle = 0;
    ASSERT_EQ(dos.Open(member, pc::Dos::OpenRead, handle), 0) << member;
    uint32_t size = 0;
    dos.Size(handle, size);
    EXPECT_GE(size, 2u << 20);
    dos.Close(handle);
  }
}

// Esc during the glances of a listing stops them all: the rest of the pack
// lists without descriptions at once.
TEST_F(LongArchiveWork, EscStopsTheGlancesOfAListing) {
  pc::Dos::Found found;
  ASSERT_EQ(FindFirst("D:\\PIECES.ZIP\\*.*", found), 0);
  host.PressEsc = true;
  EXPECT_EQ(Glanced("PIECES.ZIP"), 0);
  EXPECT_FALSE(host.PressEsc);
}

// A hang-up ends the work where it is, Esc the entry into a pack; either
// leaves the archives to be read again.
TEST_F(LongArchiveWork, AHangUpEndsTheWorkAndEscLeavesTheEntry) {
  host.HangUp = true;
  EXPECT_THROW(OpenHuge(), HungUp);
  pc::Dos::Found found;
  EXPECT_THROW(FindFirst("D:\\DEEP.ZIP\\STORED.ZIP\\*.*", found), HungUp);
  EXPECT_THROW(FindFirst("D:\\ZEROS.TGZ\\*.*", found), HungUp);
  host.HangUp = false;
  host.PressEsc = true;
  EXPECT_EQ(FindFirst("D:\\DEEP.ZIP\\STORED.ZIP\\*.*", found), pc::Dos::PathNotFound);
  EXPECT_EQ(FindFirst("D:\\DEEP.ZIP\\STORED.ZIP\\*.*", found), 0);
  host.PressEsc = true;
  EXPECT_EQ(FindFirst("D:\\ZEROS.TGZ\\*.*", found), pc::Dos::PathNotFound);
  EXPECT_EQ(FindFirst("D:\\ZEROS.TGZ\\LAST.ANS", found), 0);
  EXPECT_EQ(OpenHuge(), 0);
}

}  // namespace
