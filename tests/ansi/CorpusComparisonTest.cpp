#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ansi/CellByCellModel.h"
#include "ansi/ConversionFixture.h"
#include "support/Corpus.h"

namespace {

// The real-world pieces beside the project, in name order; none when absent.
std::vector<std::filesystem::path> CorpusPieces() {
  const std::filesystem::path corpus = CorpusFolder();
  std::vector<std::filesystem::path> pieces;
  if (!std::filesystem::is_directory(corpus)) return pieces;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
    // The corpus's own description of itself sits at its top.
    if (entry.is_regular_file() && entry.path().parent_path() != corpus)
      pieces.push_back(entry.path());
  }
  std::sort(pieces.begin(), pieces.end());
  return pieces;
}

// Real art holds what random pictures rarely do: long sequences, deep cursor
// moves, pieces larger than the source window. Whatever shortcuts the
// converter takes, every piece must come out as converting cell by cell.
TEST_F(ConversionTest, EveryCorpusPieceConvertsAsCellByCell) {
  const std::vector<std::filesystem::path> pieces = CorpusPieces();
  if (pieces.empty()) GTEST_SKIP() << "the corpus is not there";
  const int16_t modes[] = {ViewerSettings::Normal, ViewerSettings::Grayscale};
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    std::ifstream in(pieces[k], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string piece = bytes.str();
    settings.ViewMode = modes[k % std::size(modes)];
    Convert(piece);
    const CellByCellModel model(piece, settings.ViewMode, settings.ExtendedColors);
    EXPECT_TRUE(cells == model.Cells) << pieces[k];
    EXPECT_EQ(conversion.CellCount, model.EndPos) << pieces[k];
  }
}

}  // namespace
