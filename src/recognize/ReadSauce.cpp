/*
 * Reads the whole SAUCE record at the end of a file, with the comment block in front of it.
 * ReadSauce takes the last RecordSize bytes, and only when they pass as a record does DetailsOf
 * split them into fields; it then steps back over the block's size for the comments. Text goes
 * through Trimmed and numbers through WordAt. A missing or broken comment block costs only the
 * comments, not the record.
 */
#include <algorithm>
#include <array>
#include <span>

#include "platform/SauceFields.h"
#include "recognize/Recognizer.h"

namespace {

constexpr int32_t GroupAt = 62, GroupLength = 20;
constexpr int32_t DateAt = 82, DateLength = 8;
constexpr int32_t FileSizeAt = 90;
constexpr int32_t FontNameAt = 106, FontNameLength = 22;

using Record = std::array<uint8_t, sauce::RecordSize>;

std::string Trimmed(std::span<const uint8_t> bytes) {
  std::string text(bytes.begin(), bytes.end());
  // The length of 2 is needed: without it the set would end at the NUL and hold only the space.
  // Padding inside or before the text stays, and a field of nothing but padding becomes empty.
  const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string FieldOf(const Record& record, int32_t at, int32_t length) {
  return Trimmed(
      std::span(record).subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(length)));
}

uint16_t WordAt(const Record& record, int32_t at) {
  // Low byte first: the bytes 0x50, 0x00 give 80.
  return static_cast<uint16_t>(record[at] | record[at + 1] << 8);
}

SauceDetails DetailsOf(const Record& record) {
  SauceDetails details;
  details.Title = FieldOf(record, sauce::TitleAt, sauce::TitleLength);
  details.Author = FieldOf(record, sauce::AuthorAt, sauce::AuthorLength);
  details.Group = FieldOf(record, GroupAt, GroupLength);
  details.Date = FieldOf(record, DateAt, DateLength);
  // The upper half is widened to unsigned before the shift, so that a value of 0x8000 or more does
  // not run into the sign bit of an int.
  details.FileSize = WordAt(record, FileSizeAt) | uint32_t{WordAt(record, FileSizeAt + 2)} << 16;
  details.DataType = record[sauce::DataTypeAt];
  details.FileType = record[sauce::FileTypeAt];
  for (std::size_t i = 0; i < details.TInfo.size(); ++i)
    details.TInfo[i] = WordAt(record, sauce::TInfo1At + 2 * static_cast<int32_t>(i));
  details.Flags = record[sauce::FlagsAt];
  details.FontName = FieldOf(record, FontNameAt, FontNameLength);
  return details;
}

}  // namespace

std::optional<SauceDetails> Recognizer::ReadSauce(std::string_view path) {
  // Silent like Describe: a file that cannot be read simply has no record.
  dos::TestedIo tested(dos_);
  dos::File file;
  dos_.Assign(file, dos::PathStr(path));
  dos_.ResetForReading(file, 1);
  if (dos_.IOResult() != 0) return std::nullopt;

  std::optional<SauceDetails> details;
  const int32_t size = dos_.FileSize(file);
  Record record{};
  uint16_t got = 0;
  // For a smaller file got stays 0, which fails the test below and leaves the result empty.
  if (size >= sauce::RecordSize) {
    dos_.Seek(file, size - sauce::RecordSize);
    dos_.BlockRead(file, record.data(), record.size(), got);
  }
  if (got == record.size() && sauce::IsRecord(record)) {
    details = DetailsOf(record);
    // A block that does not fit in front of the record, or lacks its mark,
    // is taken for no comments rather than for whatever bytes lie there.
    const int32_t blockSize = sauce::CommentBlockSize(record);
    if (record[sauce::CommentsAt] != 0 && size >= sauce::RecordSize + blockSize) {
      std::vector<uint8_t> block(static_cast<std::size_t>(blockSize));
      dos_.Seek(file, size - sauce::RecordSize - blockSize);
      dos_.BlockRead(file, block.data(), static_cast<uint16_t>(blockSize), got);
      // Here got counts the block's bytes, no longer the record's.
      if (got == blockSize && sauce::IsCommentId(std::span(block).first<sauce::CommentIdSize>())) {
        for (int32_t at = sauce::CommentIdSize; at < blockSize; at += sauce::CommentLineSize)
          details->Comments.push_back(Trimmed(std::span(block).subspan(
              static_cast<std::size_t>(at), static_cast<std::size_t>(sauce::CommentLineSize))));
      }
    }
  }
  // Clears what a failed seek or read left pending before the close; the call after the close does
  // the same for that.
  dos_.IOResult();
  dos_.Close(file);
  dos_.IOResult();
  return details;
}
