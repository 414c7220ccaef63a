#pragma once
#include <cstdint>
#include <cstring>
#include <span>

// The metadata record art files end with: 128 bytes, the last of the file,
// with an optional comment block of 64-byte lines right before it.
namespace sauce {

constexpr int32_t RecordSize = 128;
constexpr int32_t CommentLineSize = 64;
constexpr int32_t CommentIdSize = 5;  // "COMNT", before the lines

// Offsets in the record.
constexpr int32_t TitleAt = 7, TitleLength = 35;
constexpr int32_t AuthorAt = 42, AuthorLength = 20;
constexpr int32_t DataTypeAt = 94, FileTypeAt = 95, TInfo1At = 96, CommentsAt = 104, FlagsAt = 105;
constexpr int32_t FontNameAt = 106, FontNameLength = 22;  // TInfoS: the font drawn with

// Data types and file types of the record.
enum : uint8_t { Character = 1, BinaryText = 5, XBin = 6 };
enum : uint8_t { Ascii = 0, Ansi = 1, AnsiMation = 2, PcBoard = 4, Avatar = 5, TundraDraw = 8 };
// The flag that asks for bright backgrounds instead of blinking.
constexpr uint8_t IceColours = 0x01;
// The two bits of the letter spacing asked for, and the pair that asks for 9 pixels.
constexpr uint8_t LetterSpacingBits = 0x06, NinePixelSpacing = 0x04;

// Whether the last 128 bytes of a file are such a record.
inline bool IsRecord(std::span<const uint8_t, RecordSize> record) {
  return std::memcmp(record.data(), "SAUCE", 5) == 0;
}

inline uint16_t TInfo1(std::span<const uint8_t, RecordSize> record) {
  return static_cast<uint16_t>(record[TInfo1At] | record[TInfo1At + 1] << 8);
}

// Where the comment block the record announces would begin, counted back from
// the record's own start.
inline int32_t CommentBlockSize(std::span<const uint8_t, RecordSize> record) {
  return CommentIdSize + CommentLineSize * record[CommentsAt];
}

inline bool IsCommentId(std::span<const uint8_t, CommentIdSize> id) {
  return std::memcmp(id.data(), "COMNT", CommentIdSize) == 0;
}

}  // namespace sauce
