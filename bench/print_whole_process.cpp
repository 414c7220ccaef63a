// Printing as a person runs it, whole processes on both sides: `tessera
// --print` of 50 MB of plain text of every kind (ASCII lines, lines full of
// code page 437 graphics, and text made of Unicode's character data, names,
// classes and the characters themselves in UTF-8), the cells of 50 MB of
// real art and of the synthetic picture (`--format bin`, the converter's
// work), each beside iconv turning the same file from code page 437 into
// UTF-8, which reads and writes every byte once.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchPc.h"
#include "Corpus.h"
#include "Dice.h"
#include "Interleaved.h"
#include "SyntheticPieces.h"

namespace {

constexpr std::size_t TextSize = 50u << 20;

std::string GraphicsLines(std::size_t size) {
  Dice dice(0xB0B1B2);
  std::string text;
  text.reserve(size + 128);
  while (text.size() < size) {
    for (int n = 0; n < 78; ++n) text += static_cast<char>(0xB0 + dice.Roll(48));
    text += "\r\n";
  }
  return text;
}

// Unicode's character data as its files hold it, one record of fields a
// character and, for every third, a line with its glyph, repeated to `size`.
const char* const MakeUnicodeText = R"PY(
import sys, unicodedata
lines = []
for cp in range(0x20, 0x30000):
    ch = chr(cp)
    name = unicodedata.name(ch, None)
    if not name:
        continue
    lines.append("%04X;%s;%s;%d;%s;;;;;N;;;;;\n" % (cp, name, unicodedata.category(ch),
                                                    unicodedata.combining(ch),
                                                    unicodedata.bidirectional(ch)))
    if cp % 3 == 0:
        lines.append("%04X\t%s\n\t* %s %s\n" % (cp, ch, name.lower(), ch * 3))
data = "".join(lines).encode("utf-8", "surrogatepass")
size = int(sys.argv[2])
with open(sys.argv[1], "wb") as out:
    out.write((data * (size // len(data) + 1))[:size])
)PY";

bool MakeWithPython(const char* script, const std::string& file, std::size_t size) {
  FILE* python = popen(("python3 - " + file + " " + std::to_string(size)).c_str(), "w");
  if (python == nullptr) return false;
  std::fputs(script, python);
  return pclose(python) == 0;
}

}  // namespace

int main() {
  BenchFolder scratch;
  std::ofstream("ASCII.TXT", std::ios::binary) << PlainText(TextSize);
  std::ofstream("GRAPHICS.TXT", std::ios::binary) << GraphicsLines(TextSize);
  std::ofstream("PICTURE.ANS", std::ios::binary) << SyntheticArt(PictureSize);
  const std::string real = RealArt(TextSize);
  if (!real.empty()) std::ofstream("REAL.ANS", std::ios::binary) << real;
  if (!MakeWithPython(MakeUnicodeText, "UNICODE.TXT", TextSize)) return 1;

  struct Kind {
    const char* Name;
    const char* File;
    const char* Format;
  };
  std::vector<Kind> kinds = {{"ASCII lines, 50 MB", "ASCII.TXT", "utf8"},
                             {"code page 437 graphics, 50 MB", "GRAPHICS.TXT", "utf8"},
                             {"Unicode data, 50 MB", "UNICODE.TXT", "utf8"},
                             {"synthetic picture, 10 MB, cells", "PICTURE.ANS", "bin"}};
  if (!real.empty()) kinds.push_back({"real art, 50 MB, cells", "REAL.ANS", "bin"});
  else SkippedWithoutCorpus("printing real art");
  Interleaved runs;
  for (const Kind& kind : kinds) {
    const std::string printing = std::string("tessera --print/") + kind.Name;
    const std::string iconv = std::string("iconv/") + kind.Name;
    const std::string file = kind.File, format = kind.Format;
    runs.Add(printing, [=] {
      return SecondsToRun({TESSERA_BINARY, "--no-settings", "--print", "--format", format, file});
    });
    runs.Add(iconv, [=] { return SecondsToRun({"iconv", "-f", "CP437", "-t", "UTF-8", file}); });
    runs.Bound(printing, iconv, 1.0);
  }
  return runs.Run(11) && !real.empty() ? 0 : 1;
}
