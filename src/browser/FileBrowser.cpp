/*
 * Builds the fixed about text at compile time, finds which drives answer, and turns the current
 * entry into the path handed back for a pick. The drive search runs once, in the constructor, and
 * the bit mask it fills later decides which drive entries a listing gets.
 */
#include "browser/FileBrowser.h"

#include <string>

namespace {

constexpr std::size_t AboutLineWidth = 31;
constexpr std::string_view AboutLines[] = {
    "Tessera File Browser v1.0", "by", "the Tessera developers", "December 2026",
    "Freely distributable",
};
static_assert(std::size(AboutLines) * (AboutLineWidth + 2) + 1 == 166);

consteval std::array<char, 166> CentreAboutLines() {
  std::array<char, 166> text{};
  std::size_t at = 0;
  for (std::string_view line : AboutLines) {
    if (line.size() > AboutLineWidth) throw "an about line is wider than 31 characters";
    // An odd blank goes to the right: "by" gets 14 blanks before it and 15 after.
    const std::size_t left = (AboutLineWidth - line.size()) / 2;
    for (std::size_t i = 0; i < AboutLineWidth; ++i) {
      const bool inWord = i >= left && i < left + line.size();
      text[at++] = inWord ? line[i - left] : ' ';
    }
    text[at++] = '\n';
    text[at++] = '\r';
  }
  text[at] = '\0';
  return text;
}

// The volume-label search of a drive counts as an answer when it found a label
// (0) or reported A1h; 18 (a drive without a label) and every other code leave
// the drive out.
bool DriveAnswers(uint16_t error) { return error == 0 || error == 161; }

}  // namespace

const std::array<char, 166> FileBrowser::AboutText = CentreAboutLines();

FileBrowser::FileBrowser(dos::Runtime& dos, BrowserHost& host, std::string_view mask,
                         uint16_t pageRows, ListOrder order)
    : dos_(dos),
      host_(host),
      order_(std::move(order)),
      pageRows_(pageRows),
      mask_(mask.empty() ? std::string_view("*.*") : mask) {
  // Bit 0 stands for drive A, so C starts at bit 2, the value 4; B is not searched.
  uint32_t bit = 4;
  for (char letter = 'C'; letter <= 'Z'; ++letter, bit <<= 1) {
    dos::SearchRec found;
    dos_.FindFirst(std::string{letter, ':', '*'}, dos::VolumeID, found);
    if (DriveAnswers(dos_.DosError())) driveMask_ |= bit;
  }
}

PickedEntry FileBrowser::PickedCurrent() const {
  const BrowserEntry& entry = Shown(current_);
  PickedEntry picked{{}, entry.Attr};
  // The parent entry yields the listed folder itself, not the one above it. A drive entry is named
  // like "<-= C =-", so index 4 holds its letter and the path becomes C:\.
  if (entry.Attr & AttrParent) picked.FullPath = path_;
  else if (entry.Attr & dos::Directory) picked.FullPath = path_ + entry.Name + entry.Ext + "\\";
  else if (entry.Attr & AttrDrive) picked.FullPath = std::string{entry.Name[4], ':', '\\'};
  else picked.FullPath = path_ + entry.Name + entry.Ext;
  return picked;
}
