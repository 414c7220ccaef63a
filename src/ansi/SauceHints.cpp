/*
 * Looks for a metadata record in the last bytes of the source and turns its fields into drawing
 * hints. The end of the text is settled first, stepping back over the record and then over a
 * comment block that proves to be there. The fields are read after that, and one that does not
 * apply leaves its default standing.
 */
#include "ansi/SauceHints.h"

#include "ansi/BbsCodesFound.h"
#include "ansi/SourceWindow.h"
#include "platform/SauceFields.h"

namespace {

// The file types of character pictures whose first type-specific number is
// their width in columns.
bool HasWidth(uint8_t fileType) {
  switch (fileType) {
    case sauce::Ascii:
    case sauce::Ansi:
    case sauce::AnsiMation:
    case sauce::PcBoard:
    case sauce::Avatar:
    case sauce::TundraDraw: return true;
    default: return false;
  }
}

}  // namespace

SauceHints ReadSauceHints(SourceWindow& source) {
  SauceHints hints;
  const int32_t length = source.Length();
  // Set before the checks, so that a source too short for a record, or without one, is text to its
  // end.
  hints.TextEnd = length;
  if (length < sauce::RecordSize) return hints;

  uint8_t record[sauce::RecordSize];
  const int32_t start = length - sauce::RecordSize;
  for (int32_t i = 0; i < sauce::RecordSize; ++i) record[i] = source.ByteAt(start + i);
  if (!sauce::IsRecord(record)) return hints;

  hints.TextEnd = start;
  const int32_t comments = start - sauce::CommentBlockSize(record);
  // The comment count is only a claim: a block that would start before the file, or lacks its id,
  // is left as part of the text.
  if (record[sauce::CommentsAt] > 0 && comments >= 0) {
    uint8_t id[sauce::CommentIdSize];
    for (int32_t i = 0; i < sauce::CommentIdSize; ++i) id[i] = source.ByteAt(comments + i);
    if (sauce::IsCommentId(id)) hints.TextEnd = comments;
  }
  hints.Record = {.Present = true,
                  .DataType = record[sauce::DataTypeAt],
                  .FileType = record[sauce::FileTypeAt]};
  const uint16_t width = sauce::TInfo1(record);
  // A width of 0 or above 1024 leaves the default of 80.
  if (record[sauce::DataTypeAt] == sauce::Character && HasWidth(record[sauce::FileTypeAt]) &&
      width > 0 && width <= MaxPictureWidth) {
    hints.Width = static_cast<int16_t>(width);
  }
  // Binary text gives its width in the file type, in pairs of columns.
  if (record[sauce::DataTypeAt] == sauce::BinaryText && record[sauce::FileTypeAt] > 0) {
    // The file type is one byte, so the width is at most 2 * 255 = 510 and needs no check against
    // MaxPictureWidth.
    hints.Width = static_cast<int16_t>(2 * record[sauce::FileTypeAt]);
  }
  hints.BrightBackgrounds = (record[sauce::FlagsAt] & sauce::IceColours) != 0;
  hints.NinePixelColumns =
      (record[sauce::FlagsAt] & sauce::LetterSpacingBits) == sauce::NinePixelSpacing;
  hints.Characters = pc::CodePageFromFontName(
      {reinterpret_cast<const char*>(record + sauce::FontNameAt), sauce::FontNameLength});
  if (record[sauce::DataTypeAt] == sauce::Character) {
    if (record[sauce::FileTypeAt] == sauce::PcBoard) hints.BbsCodes = bbs::PcBoardCodes;
    if (record[sauce::FileTypeAt] == sauce::Avatar) hints.BbsCodes = bbs::AvatarCodes;
  }
  return hints;
}
