#include "ansi/Cp437Cell.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "pc/Cp437Glyphs.h"

namespace {

constexpr int32_t Replacement = '?';
constexpr int32_t NoCell = -1;

// The letters of U+00C0 to U+017F without their accents, the few others
// there as their nearest ASCII.
constexpr std::string_view LatinBase =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkk"
    "LlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
constexpr char32_t FirstLatin = 0xC0;
static_assert(LatinBase.size() == 0x180 - FirstLatin);

// Characters of today's texts with a near glyph in the code page.
constexpr std::array<std::pair<char32_t, char32_t>, 29> Nearest = {{
    {U'‘', U'\''}, {U'’', U'\''}, {U'‚', U'\''}, {U'‛', U'\''}, {U'“', U'"'}, {U'”', U'"'},
    {U'„', U'"'},  {U'‐', U'-'},  {U'–', U'-'},  {U'—', U'-'},  {U'−', U'-'}, {U'…', U'.'},
    {U'‹', U'<'},  {U'›', U'>'},  {U'━', U'─'},  {U'┃', U'│'},  {U'┏', U'┌'}, {U'┓', U'┐'},
    {U'┗', U'└'},  {U'┛', U'┘'},  {U'┣', U'├'},  {U'┫', U'┤'},  {U'┳', U'┬'}, {U'┻', U'┴'},
    {U'╋', U'┼'},  {U'╭', U'┌'},  {U'╮', U'┐'},  {U'╯', U'┘'},  {U'╰', U'└'},
}};

bool TakesNoCell(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x200B && c <= 0x200D) || c == 0xFEFF;
}

// The byte whose glyph is `c`, the control pictures included; none for
// the space, which only the first two bytes show.
int32_t GlyphByte(char32_t c) {
  const auto* const found = std::find(pc::Cp437Glyphs.begin() + 1, pc::Cp437Glyphs.end(), c);
  if (found == pc::Cp437Glyphs.end()) return NoCell;
  return static_cast<int32_t>(found - pc::Cp437Glyphs.begin());
}

}  // namespace

int32_t Cp437CellFor(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<int32_t>(codePoint);
  if (TakesNoCell(codePoint)) return NoCell;
  if (const int32_t own = GlyphByte(codePoint); own != NoCell) return own;
  if (codePoint >= FirstLatin && codePoint < FirstLatin + LatinBase.size()) {
    return static_cast<uint8_t>(LatinBase[codePoint - FirstLatin]);
  }
  const auto* const near = std::find_if(
      Nearest.begin(), Nearest.end(), [codePoint](const auto& n) { return n.first == codePoint; });
  if (near == Nearest.end()) return Replacement;
  return near->second < 0x80 ? static_cast<int32_t>(near->second) : GlyphByte(near->second);
}
