#include "recognize/Recognizer.h"

#include <cstring>
#include <new>

#include "recognize/OpenForReading.h"
#include "recognize/SauceInfo.h"

namespace {

// The metadata record fills the last 128 bytes of a file; positions are
// counted back from the file's end.
constexpr int32_t RecordSize = 128;
constexpr int32_t TitleBack = 121;
constexpr uint16_t TitleLength = 35;
constexpr uint16_t AuthorLength = 20;
constexpr std::size_t ShownTitleLength = 29;

bool NamesArtFile(std::string_view name) {
  const std::string_view ending = name.substr(name.size() < 4 ? 0 : name.size() - 4);
  return ending == ".ANS" || ending == ".ASC";
}

}  // namespace

void* Recognizer::Describe(std::string_view fullName) {
  const dos::PathStr name = fullName;
  if (!NamesArtFile(name)) return nullptr;

  // Every outcome here is silent: whatever fails is read back and cleared
  // before returning, so nothing stays pending for later file operations.
  dos::TestedIo tested;
  dos::File file;
  dos::Assign(file, name);
  ResetForReading(file, 1);
  if (dos::IOResult() != 0) return nullptr;

  SauceInfo* info = nullptr;
  const int32_t size = dos::FileSize(file);
  if (size >= RecordSize) {
    char id[5];
    uint16_t got = 0;
    dos::Seek(file, size - RecordSize);
    dos::BlockRead(file, id, sizeof id, got);
    if (got == sizeof id && std::memcmp(id, "SAUCE", sizeof id) == 0) {
      char fields[TitleLength + AuthorLength] = {};
      dos::Seek(file, size - TitleBack);
      dos::BlockRead(file, fields, TitleLength);
      dos::BlockRead(file, fields + TitleLength, AuthorLength);
      // A file that shrank since it was opened reads short; the error is
      // taken here so that the close below still runs.
      if (dos::IOResult() == 0) {
        info = new (dos::GetMem(sizeof(SauceInfo))) SauceInfo;
        info->Title = std::string_view(fields, TitleLength);
        info->Title.Truncate(ShownTitleLength);
        info->Author = std::string_view(fields + TitleLength, AuthorLength);
      }
    }
  }
  dos::IOResult();
  dos::Close(file);
  dos::IOResult();
  return info;
}

void Recognizer::FreeDescription(void* description) {
  if (description == nullptr) return;
  auto* info = static_cast<SauceInfo*>(description);
  info->~SauceInfo();
  dos::FreeMem(info, sizeof(SauceInfo));
}
