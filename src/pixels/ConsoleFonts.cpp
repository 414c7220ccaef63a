#include "pixels/ConsoleFonts.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pixels/FontFile.h"

namespace pixels {

// Where a font's glyphs are read from: one file, and perhaps a few glyphs
// of a second.
struct ConsoleFonts::FontRecipe {
  std::string File;
  std::string Lender;
  std::span<const BorrowedGlyph> Borrowed;
};

namespace {

using FontRecipe = ConsoleFonts::FontRecipe;

// console-data has code page 437 at 8x16 only. Its code page 865 is 437
// in the same shapes but for three glyphs (ø, Ø and ¤ where 437 has ¢, ¥
// and »), and its code page 850 has those three: together they are 437 in
// the 14- and 8-pixel heights.
constexpr std::array<BorrowedGlyph, 3> From850To437 = {{{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}}};

std::string_view Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The name's two parts after `IBM `: the screen it is for and the code
// page, which may be missing.
struct FontNameParts {
  std::string_view Screen;
  std::string_view CodePage;
};

FontNameParts PartsOf(std::string_view name) {
  name = Trimmed(name);
  constexpr std::string_view Maker = "IBM ";
  if (!name.starts_with(Maker)) return {};
  name = Trimmed(name.substr(Maker.size()));
  const std::size_t space = name.find(' ');
  if (space == std::string_view::npos) return {name, {}};
  return {name.substr(0, space), Trimmed(name.substr(space + 1))};
}

std::string SizeOf(int glyphHeight) { return "8x" + std::to_string(glyphHeight); }

// The files of a code page console-data has fonts of, where it has this
// height.
std::optional<FontRecipe> OwnRecipeFor(std::string_view codePage, int glyphHeight) {
  const std::string size = SizeOf(glyphHeight);
  if (codePage == "850" || codePage == "857" || codePage == "865")
    return FontRecipe{"cp" + std::string(codePage) + "-" + size + ".psf.gz", {}, {}};
  // Its 14- and 8-pixel fonts are console-data's alternative Cyrillic code
  // page, 866 but for a few signs among F0h to FFh (≥ and ≤ where 866 has
  // Є and є, and so on).
  if (codePage == "866")
    return FontRecipe{glyphHeight == 16 ? "cp866-8x16.psf.gz" : "alt-" + size + ".psf.gz", {}, {}};
  if (codePage == "MIK" && glyphHeight == 16) return FontRecipe{"Mik_8x16.psf.gz", {}, {}};
  return std::nullopt;
}

FontRecipe Cp437RecipeFor(int glyphHeight) {
  if (glyphHeight == 16) return {"default8x16.psf.gz", {}, {}};
  const std::string size = SizeOf(glyphHeight);
  return {"cp865-" + size + ".psf.gz", "cp850-" + size + ".psf.gz", From850To437};
}

// The fonts with Unicode tables that draw, in the PC's shapes, the letters
// of the other code pages that 437 lacks: Latin, Cyrillic, Hebrew and
// Arabic, then Greek.
std::array<std::string, 2> LendersFor(int glyphHeight) {
  const std::string rows = glyphHeight == 8 ? "08" : std::to_string(glyphHeight);
  return {"LatArCyrHeb-" + rows + ".psf.gz", "iso07.f" + rows + ".psf.gz"};
}

// A font of the base's size whose glyph g is pick(g)'s glyph of its font.
using GlyphSource = std::pair<const BitmapFont*, int>;
BitmapFont Assembled(const BitmapFont& base, const std::function<GlyphSource(int)>& pick) {
  const int rowBytes = (base.Width() + 7) / 8;
  std::vector<uint8_t> bits;
  bits.reserve(static_cast<std::size_t>(base.GlyphCount() * base.Height() * rowBytes));
  for (int glyph = 0; glyph < base.GlyphCount(); ++glyph) {
    const auto [font, from] = pick(glyph);
    for (int row = 0; row < base.Height(); ++row) {
      const uint8_t* bytes = font->Row(from, row);
      bits.insert(bits.end(), bytes, bytes + rowBytes);
    }
  }
  return BitmapFont(base.Width(), base.Height(), base.GlyphCount(), std::move(bits));
}

// The font with the lender's glyphs in their places.
BitmapFont WithBorrowed(const BitmapFont& font, const BitmapFont& lender,
                        std::span<const BorrowedGlyph> borrowed) {
  return Assembled(font, [&](int glyph) {
    for (const BorrowedGlyph& taken : borrowed)
      if (taken.Byte == glyph) return GlyphSource{&lender, taken.From};
    return GlyphSource{&font, glyph};
  });
}

// Each byte of a code page in the glyph that draws its character: code page
// 437's where it has the character, else the first lender's that has it in
// the same size, else 437's glyph of that byte, so that every byte shows.
BitmapFont ForCharacters(const BitmapFont& cp437, CodePageCharacters characters,
                         std::span<const UnicodeFont* const> lenders) {
  std::unordered_map<char32_t, int> in437;
  for (int byte = 0; byte < 256; ++byte)
    in437.try_emplace(characters.Cp437[static_cast<std::size_t>(byte)], byte);
  return Assembled(cp437, [&](int byte) {
    if (byte >= 256) return GlyphSource{&cp437, byte};
    const char32_t character = characters.Page[static_cast<std::size_t>(byte)];
    if (characters.Cp437[static_cast<std::size_t>(byte)] == character)
      return GlyphSource{&cp437, byte};
    if (const auto found = in437.find(character); found != in437.end())
      return GlyphSource{&cp437, found->second};
    for (const UnicodeFont* lender : lenders) {
      const BitmapFont& font = lender->Font;
      const auto found = lender->GlyphOf.find(character);
      if (font.Width() == cp437.Width() && font.Height() == cp437.Height() &&
          found != lender->GlyphOf.end())
        return GlyphSource{&font, found->second};
    }
    return GlyphSource{&cp437, byte};
  });
}

}  // namespace

int GlyphHeightForRows(int rows) {
  if (rows >= 43) return 8;
  return rows > 25 ? 14 : 16;
}

int GlyphHeightOfFontName(std::string_view fontName) {
  const std::string_view screen = PartsOf(fontName).Screen;
  if (screen == "EGA") return 14;
  if (screen == "VGA50" || screen == "EGA43") return 8;
  return 16;
}

std::variant<const BitmapFont*, std::string> ConsoleFonts::For(std::string_view fontName,
                                                               int glyphHeight,
                                                               CodePageCharacters characters) {
  glyphHeight = glyphHeight <= 8 ? 8 : glyphHeight <= 14 ? 14 : 16;
  if (const auto own = OwnRecipeFor(PartsOf(fontName).CodePage, glyphHeight)) return Load(*own);
  auto cp437 = Load(Cp437RecipeFor(glyphHeight));
  const auto* base = std::get_if<const BitmapFont*>(&cp437);
  if (base == nullptr || characters.Page.size() != 256 || characters.Cp437.size() != 256 ||
      characters.Page == characters.Cp437)
    return cp437;
  auto key = std::pair(std::u32string(characters.Page), glyphHeight);
  if (const auto found = composed_.find(key); found != composed_.end()) return &found->second;
  std::vector<const UnicodeFont*> lenders;
  for (const std::string& file : LendersFor(glyphHeight)) {
    auto found = lenders_.find(file);
    if (found == lenders_.end()) {
      auto loaded = LoadUnicodeFontFile(folder_ + "/" + file);
      // A lender that cannot be read leaves its characters to the others.
      if (auto* font = std::get_if<UnicodeFont>(&loaded))
        found = lenders_.emplace(file, std::move(*font)).first;
    }
    if (found != lenders_.end()) lenders.push_back(&found->second);
  }
  return &composed_.emplace(std::move(key), ForCharacters(**base, characters, lenders))
              .first->second;
}

std::variant<const BitmapFont*, std::string> ConsoleFonts::Load(const FontRecipe& recipe) {
  const std::string key = recipe.File + "+" + recipe.Lender;
  if (const auto found = loaded_.find(key); found != loaded_.end()) return &found->second;
  const auto load = [this](const std::string& file) { return LoadFontFile(folder_ + "/" + file); };
  auto font = load(recipe.File);
  if (const std::string* why = std::get_if<std::string>(&font)) return recipe.File + ": " + *why;
  if (!recipe.Lender.empty()) {
    auto lender = load(recipe.Lender);
    if (const std::string* why = std::get_if<std::string>(&lender))
      return recipe.Lender + ": " + *why;
    font = WithBorrowed(std::get<BitmapFont>(font), std::get<BitmapFont>(lender), recipe.Borrowed);
  }
  return &loaded_.emplace(key, std::move(std::get<BitmapFont>(font))).first->second;
}

}  // namespace pixels
