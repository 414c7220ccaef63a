/*
 * Turns a SauceDetails into the labelled lines of the information window. SauceInWords writes the
 * lines common to all records first, then lets AddTypeNumbers add what the four type numbers mean,
 * then the flags and font for text art, and the comments last. What FileType and TInfo mean
 * depends on DataType, so FileTypeName and AddTypeNumbers both branch on it. The types are raw
 * bytes from the file, so they are checked against the size of a name table before they index it.
 * Nothing is kept between calls.
 */
#include "recognize/SauceWords.h"

#include <array>
#include <span>
#include <string_view>

namespace {

// The values are those of the record's byte. That byte is cast to this type unchecked, so it may
// also hold a number above 8; the switches take such a number in their default branch.
enum class DataType : uint8_t {
  None = 0,
  Character = 1,
  Bitmap = 2,
  Vector = 3,
  Audio = 4,
  BinaryText = 5,
  XBin = 6,
  Archive = 7,
  Executable = 8,
};

// Indexed by the values of DataType, so the order must match the enum.
constexpr std::array<std::string_view, 9> DataTypeNames = {"none",   "character", "bitmap",
                                                           "vector", "audio",     "binary text",
                                                           "XBin",   "archive",   "executable"};
// The position in each of these tables is the record's FileType. RipScript, HtmlType and
// SourceType below, and the limit of 2 in HasTextFlags, count positions in this one, so an entry
// put in the middle would shift them.
constexpr std::array<std::string_view, 9> CharacterTypes = {"ASCII",      "ANSi",    "ANSiMation",
                                                            "RIP script", "PCBoard", "Avatar",
                                                            "HTML",       "source",  "TundraDraw"};
constexpr std::array<std::string_view, 14> BitmapTypes = {"GIF", "PCX", "LBM/IFF", "TGA", "FLI",
                                                          "FLC", "BMP", "GL",      "DL",  "WPG",
                                                          "PNG", "JPG", "MPG",     "AVI"};
constexpr std::array<std::string_view, 4> VectorTypes = {"DXF", "DWG", "WPG", "3DS"};
constexpr std::array<std::string_view, 25> AudioTypes = {
    "MOD",   "669",    "STM",    "S3M",     "MTM",  "FAR", "ULT", "AMF",  "DMF",
    "OKT",   "ROL",    "CMF",    "MID",     "SADT", "VOC", "WAV", "SMP8", "SMP8S",
    "SMP16", "SMP16S", "PATCH8", "PATCH16", "XM",   "HSC", "IT"};
constexpr std::array<std::string_view, 10> ArchiveTypes = {"ZIP", "ARJ", "LZH", "ARC", "TAR",
                                                           "ZOO", "RAR", "UC2", "PAK", "SQZ"};
// The audio types from SMP8 to PATCH16 are raw samples, whose rate TInfo1 holds.
constexpr uint8_t FirstSampleType = 16, LastSampleType = 21;
constexpr uint8_t RipScript = 3, HtmlType = 6, SourceType = 7;

std::string NameIn(std::span<const std::string_view> names, uint8_t type) {
  // A character type of 8 is "TundraDraw"; 9 is past the table's end and reads "unknown (9)".
  if (type < names.size()) return std::string(names[type]);
  return "unknown (" + std::to_string(type) + ")";
}

std::string FileTypeName(const SauceDetails& details) {
  // A binary text of file type 80 reads "160 characters wide"; the product is an int, so even 255
  // gives 510 without overflow. XBin, executable, none and unknown data types have no table and
  // show the bare number.
  switch (static_cast<DataType>(details.DataType)) {
    case DataType::Character: return NameIn(CharacterTypes, details.FileType);
    case DataType::Bitmap: return NameIn(BitmapTypes, details.FileType);
    case DataType::Vector: return NameIn(VectorTypes, details.FileType);
    case DataType::Audio: return NameIn(AudioTypes, details.FileType);
    // A binary text's file type is its width, in pairs of characters.
    case DataType::BinaryText: return std::to_string(details.FileType * 2) + " characters wide";
    case DataType::Archive: return NameIn(ArchiveTypes, details.FileType);
    default: return std::to_string(details.FileType);
  }
}

std::string Number(uint16_t value) { return std::to_string(value); }

// What TInfo1 to TInfo4 mean for the record's type; nothing for a type that
// gives them no meaning.
void AddTypeNumbers(const SauceDetails& details, std::vector<std::string>& lines) {
  const auto& info = details.TInfo;
  switch (static_cast<DataType>(details.DataType)) {
    case DataType::Character:
      if (details.FileType == RipScript) {
        lines.push_back("Pixels:   " + Number(info[0]) + " x " + Number(info[1]) + ", " +
                        Number(info[2]) + " colours");
      } else if (details.FileType != HtmlType && details.FileType != SourceType) {
        // Reached by each character type but the three tested above, one without a name in the
        // table included.
        lines.push_back("Width:    " + Number(info[0]) + " characters");
        lines.push_back("Lines:    " + Number(info[1]));
      }
      break;
    case DataType::Bitmap:
      lines.push_back("Pixels:   " + Number(info[0]) + " x " + Number(info[1]) + ", " +
                      Number(info[2]) + " bits deep");
      break;
    case DataType::Audio:
      // Both ends count; other audio types get no line.
      if (details.FileType >= FirstSampleType && details.FileType <= LastSampleType)
        lines.push_back("Rate:     " + Number(info[0]) + " samples a second");
      break;
    case DataType::XBin:
      lines.push_back("Width:    " + Number(info[0]) + " characters");
      lines.push_back("Lines:    " + Number(info[1]));
      break;
    default: break;
  }
}

// Only text art carries the flags and a font: ASCII, ANSi, ANSiMation and
// binary text.
bool HasTextFlags(const SauceDetails& details) {
  // File types 0 to 2 are the first three names in CharacterTypes; for binary text the file type
  // is a width, so it is not tested.
  const auto type = static_cast<DataType>(details.DataType);
  return (type == DataType::Character && details.FileType <= 2) || type == DataType::BinaryText;
}

std::string FlagsInWords(uint8_t flags) {
  constexpr std::array<std::string_view, 4> Spacing = {"no letter spacing asked", "8-pixel letters",
                                                       "9-pixel letters", "invalid letter spacing"};
  constexpr std::array<std::string_view, 4> Aspect = {"no aspect ratio asked",
                                                      "legacy aspect ratio (stretched)",
                                                      "square pixels", "invalid aspect ratio"};
  // Bit 0 is the colour mode, bits 1 and 2 the letter spacing, bits 3 and 4 the aspect ratio;
  // higher bits are ignored. The mask of 3 keeps each index within its four names. Flags of 0x13
  // give iCE colours, then (0x13 >> 1) & 3 = 1, 8-pixel letters, and (0x13 >> 3) & 3 = 2, square
  // pixels.
  std::string words = (flags & 0x01) != 0 ? "iCE colours" : "blinking";
  words += ", " + std::string(Spacing[(flags >> 1) & 0x03]);
  words += ", " + std::string(Aspect[(flags >> 3) & 0x03]);
  return words;
}

std::string DateInWords(const std::string& date) {
  // Only the shape is tested, not whether the day exists: "19960231" becomes "1996-02-31". A date
  // of any other shape, an empty one included, is shown as it stands, and the fixed cuts below
  // rely on the eight digits.
  const bool digits = date.size() == 8 && date.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) return date;
  return date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2);
}

}  // namespace

std::vector<std::string> SauceInWords(const SauceDetails& details) {
  std::vector<std::string> lines = {
      "Title:    " + details.Title,
      "Author:   " + details.Author,
      "Group:    " + details.Group,
      "Date:     " + DateInWords(details.Date),
      "Size:     " + std::to_string(details.FileSize) + " bytes without the record",
      "Type:     " +
          (details.DataType < DataTypeNames.size()
               ? std::string(DataTypeNames[details.DataType])
               : "unknown (" + std::to_string(details.DataType) + ")") +
          ", " + FileTypeName(details),
  };
  // Comes right after the "Type:" line, which these numbers explain.
  AddTypeNumbers(details, lines);
  if (HasTextFlags(details)) {
    lines.push_back("Flags:    " + FlagsInWords(details.Flags));
    lines.push_back("Font:     " + (details.FontName.empty() ? "none named" : details.FontName));
  }
  if (!details.Comments.empty()) {
    lines.push_back("Comments:");
    // Added without a label or indent; at 64 bytes at most, a comment line fits the window's 68
    // columns and is not wrapped.
    lines.insert(lines.end(), details.Comments.begin(), details.Comments.end());
  }
  return lines;
}
