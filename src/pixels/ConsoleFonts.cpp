#include "pixels/ConsoleFonts.h"

#include <array>
#include <span>
#include <vector>

#include "pixels/FontFile.h"

namespace pixels {
namespace {

// A glyph a font takes from another font of the same height and shapes.
struct BorrowedGlyph {
  uint8_t Byte;  // where it goes
  uint8_t From;  // where the lender has it
};

// Where a font's glyphs are read from: one file, and perhaps a few glyphs
// of a second.
struct FontRecipe {
  std::string File;
  std::string Lender;
  std::span<const BorrowedGlyph> Borrowed;
};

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

FontRecipe RecipeFor(std::string_view codePage, int glyphHeight) {
  const std::string size = SizeOf(glyphHeight);
  if (codePage == "850" || codePage == "857" || codePage == "865")
    return {"cp" + std::string(codePage) + "-" + size + ".psf.gz", {}, {}};
  // Its 14- and 8-pixel fonts are console-data's alternative Cyrillic code
  // page, 866 but for F0h to F7h.
  if (codePage == "866")
    return {glyphHeight == 16 ? "cp866-8x16.psf.gz" : "alt-" + size + ".psf.gz", {}, {}};
  if (codePage == "MIK" && glyphHeight == 16) return {"Mik_8x16.psf.gz", {}, {}};
  if (glyphHeight == 16) return {"default8x16.psf.gz", {}, {}};
  return {"cp865-" + size + ".psf.gz", "cp850-" + size + ".psf.gz", From850To437};
}

// The font with the lender's glyphs in their places.
BitmapFont WithBorrowed(const BitmapFont& font, const BitmapFont& lender,
                        std::span<const BorrowedGlyph> borrowed) {
  const int rowBytes = (font.Width() + 7) / 8;
  std::vector<uint8_t> bits;
  bits.reserve(static_cast<std::size_t>(font.GlyphCount() * font.Height() * rowBytes));
  for (int glyph = 0; glyph < font.GlyphCount(); ++glyph) {
    const BitmapFont* source = &font;
    int from = glyph;
    for (const BorrowedGlyph& taken : borrowed)
      if (taken.Byte == glyph) source = &lender, from = taken.From;
    for (int row = 0; row < font.Height(); ++row) {
      const uint8_t* bytes = source->Row(from, row);
      bits.insert(bits.end(), bytes, bytes + rowBytes);
    }
  }
  return BitmapFont(font.Width(), font.Height(), font.GlyphCount(), std::move(bits));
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
                                                               int glyphHeight) {
  glyphHeight = glyphHeight <= 8 ? 8 : glyphHeight <= 14 ? 14 : 16;
  const FontRecipe recipe = RecipeFor(PartsOf(fontName).CodePage, glyphHeight);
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
