// Arbitrary bytes as a file in a folder of the virtual PC's DOS: when they
// make an archive, its folders are listed, every member found is opened,
// sized, positioned and read to its end, and writing into it is refused.
// A read never gives more than the size DOS gave, and every folder listed
// must be enterable by the name it was listed under.
//
// Run it with -malloc_limit_mb above -rss_limit_mb: the header of an LZMA
// member may ask for a dictionary of gigabytes, which liblzma reserves at
// once but only fills as far as the member unpacks, never past 64 MiB.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "pc/Dos.h"
#include "pc/DosFolders.h"

namespace {

constexpr int DeepestWalk = 8;
constexpr int MostVisits = 4000;

std::string folder;

void Require(bool holds) {
  if (!holds) std::abort();
}

void ReadMember(pc::Dos& dos, const std::string& path, bool inArchive) {
  uint16_t handle = 0;
  if (inArchive) Require(dos.Open(path, pc::Dos::OpenReadWrite, handle) == pc::Dos::WriteProtected);
  if (dos.Open(path, pc::Dos::OpenRead, handle) != 0) return;
  uint32_t size = 0, done = 0;
  Require(dos.Size(handle, size) == 0);
  static char buffer[64 * 1024];
  if (size >= 128) {
    Require(dos.Seek(handle, size - 128) == 0);
    Require(dos.Read(handle, buffer, 128, done) == 0 && done == 128);
  }
  Require(dos.Seek(handle, 0) == 0);
  uint64_t total = 0;
  do {
    Require(dos.Read(handle, buffer, sizeof buffer, done) == 0);
    total += done;
  } while (done == sizeof buffer);
  Require(total == size);
  Require(dos.Close(handle) == 0);
}

void Walk(pc::Dos& dos, const std::string& path, int depth, int& visits) {
  pc::Dos::Found found;
  uint32_t search = 0;
  for (uint16_t error = dos.FindFirst(path + "*.*", 0x37, found, search); error == 0;
       error = dos.FindNext(search, found)) {
    if (found.Name == "." || found.Name == ".." || ++visits > MostVisits) continue;
    const std::string inner = path + found.Name;
    if (!(found.Attr & pc::DosDirectory)) {
      ReadMember(dos, inner, depth > 0);
      continue;
    }
    uint16_t handle = 0;
    Require(dos.Create(inner + "\\NEW.ANS", handle) == pc::Dos::WriteProtected);
    Require(dos.ChangeDirectory(inner) == 0);
    if (depth < DeepestWalk) Walk(dos, inner + "\\", depth + 1, visits);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "fuzzXXXXXX").string();
  folder = mkdtemp(pattern.data());
  // From the root, DOS finds its current directory without listing any
  // folder on the way.
  std::filesystem::current_path("/");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::ofstream(folder + "/FUZZ.ZIP", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // A DOS of its own for every input: a file rewritten within one tick of
  // the clock keeps its time stamps, and what DOS knew of it must not carry
  // over to the next input.
  pc::Dos dos;
  dos.MapDrive('D', folder);
  int visits = 0;
  Walk(dos, "D:\\", 0, visits);
  return 0;
}
