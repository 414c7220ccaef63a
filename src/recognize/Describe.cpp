#include <array>

#include "platform/SauceFields.h"
#include "recognize/Recognizer.h"

namespace {

constexpr std::size_t ShownTitleLength = 29;
// Offsets in the record of the fields only the list reads.
constexpr int32_t GroupAt = 62, GroupLength = 20;
constexpr int32_t DateAt = 82, DateLength = 8;

bool NamesArtFile(std::string_view name) {
  const std::string_view ending = name.substr(name.size() < 4 ? 0 : name.size() - 4);
  return ending == ".ANS" || ending == ".ASC";
}

}  // namespace

std::optional<SauceInfo> Recognizer::Describe(std::string_view fullName) {
  const dos::PathStr name = fullName;
  if (!describesEveryFile_ && !NamesArtFile(name)) return std::nullopt;

  // Every outcome here is silent: whatever fails is read back and cleared
  // before returning, so nothing stays pending for later file operations.
  dos::TestedIo tested(dos_);
  dos::File file;
  dos_.Assign(file, name);
  // A list describes every piece; a member of a pack too large to unpack
  // for that is listed without its description.
  dos_.ResetForGlance(file, 1);
  if (dos_.IOResult() != 0) return std::nullopt;

  std::optional<SauceInfo> info;
  const int32_t size = dos_.FileSize(file);
  if (size >= sauce::RecordSize) {
    std::array<uint8_t, sauce::RecordSize> record{};
    uint16_t got = 0;
    dos_.Seek(file, size - sauce::RecordSize);
    // A file that shrank since it was opened reads short and has no record.
    dos_.BlockRead(file, record.data(), record.size(), got);
    if (got == record.size() && sauce::IsRecord(record)) {
      const auto field = [&record](int32_t at, int32_t length) {
        return std::string_view(reinterpret_cast<const char*>(record.data()) + at, length);
      };
      info.emplace();
      info->Title = field(sauce::TitleAt, sauce::TitleLength);
      info->Title.Truncate(ShownTitleLength);
      info->Author = field(sauce::AuthorAt, sauce::AuthorLength);
      info->Group = field(GroupAt, GroupLength);
      info->Date = field(DateAt, DateLength);
    }
  }
  dos_.IOResult();
  dos_.Close(file);
  dos_.IOResult();
  return info;
}
