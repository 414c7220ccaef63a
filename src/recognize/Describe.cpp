#include "recognize/Recognizer.h"

#include <new>

#include "platform/OpenForReading.h"
#include "platform/SauceFields.h"
#include "recognize/SauceInfo.h"

namespace {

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
  if (size >= sauce::RecordSize) {
    uint8_t record[sauce::RecordSize];
    uint16_t got = 0;
    dos::Seek(file, size - sauce::RecordSize);
    // A file that shrank since it was opened reads short and has no record.
    dos::BlockRead(file, record, sizeof record, got);
    if (got == sizeof record && sauce::IsRecord(record)) {
      const auto field = [&record](int32_t at, int32_t length) {
        return std::string_view(reinterpret_cast<const char*>(record) + at, length);
      };
      info = new (dos::GetMem(sizeof(SauceInfo))) SauceInfo;
      info->Title = field(sauce::TitleAt, sauce::TitleLength);
      info->Title.Truncate(ShownTitleLength);
      info->Author = field(sauce::AuthorAt, sauce::AuthorLength);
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
