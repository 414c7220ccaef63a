#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ListNeighbour.h"

namespace {

// Names ending in .BAD cannot be opened; the piece's path is its name.
std::optional<ViewedPiece> OpenUnlessBad(std::string_view name) {
  if (name.ends_with(".BAD")) return std::nullopt;
  return ViewedPiece{name, name.ends_with(".ANS")};
}

TEST(ListNeighbour, StepsOverWhatCannotBeOpenedAndStopsAtTheEnds) {
  // B.BAD and D.BAD sit between the good names, so Next from A.ANS has to pass over B.BAD to reach
  // C.TXT.
  const std::vector<PString<12>> listed = {"A.ANS", "B.BAD", "C.TXT", "D.BAD", "E.ANS"};
  const struct {
    std::string_view Shown;
    PieceStep Step;
    std::string_view Beside;  // empty for none
  } cases[] = {
      {"A.ANS", PieceStep::Next, "C.TXT"},     {"C.TXT", PieceStep::Next, "E.ANS"},
      {"E.ANS", PieceStep::Next, ""},          {"E.ANS", PieceStep::Previous, "C.TXT"},
      {"C.TXT", PieceStep::Previous, "A.ANS"}, {"A.ANS", PieceStep::Previous, ""},
      {"B.BAD", PieceStep::Previous, "A.ANS"}, {"Z.ANS", PieceStep::Next, ""},
  };
  // The shown name need not open itself: B.BAD still steps back to A.ANS. Z.ANS, which is not in
  // the list, has no neighbour.
  for (const auto& c : cases) {
    const std::optional<ViewedPiece> beside = ListNeighbour(listed, c.Shown, c.Step, OpenUnlessBad);
    const std::string what = std::string(c.Shown) + (c.Step == PieceStep::Next ? " next" : " back");
    if (c.Beside.empty()) {
      EXPECT_FALSE(beside) << what;
      continue;
    }
    // Ends the test on an empty result, which the checks below would otherwise dereference.
    ASSERT_TRUE(beside) << what;
    EXPECT_EQ(beside->Path.View(), c.Beside) << what;
    EXPECT_EQ(beside->IsAnsi, c.Beside.ends_with(".ANS")) << what;
  }
}

TEST(ListNeighbour, AListWithNothingToOpenHasNoNeighbour) {
  const std::vector<PString<12>> bad = {"A.BAD", "B.BAD", "C.BAD"};
  EXPECT_FALSE(ListNeighbour(bad, "B.BAD", PieceStep::Next, OpenUnlessBad));
  EXPECT_FALSE(ListNeighbour(bad, "B.BAD", PieceStep::Previous, OpenUnlessBad));
  EXPECT_FALSE(ListNeighbour({}, "A.ANS", PieceStep::Next, OpenUnlessBad));
}

}  // namespace
