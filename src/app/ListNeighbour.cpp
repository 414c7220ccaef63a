/*
 * Finds the shown name in the list, then tries the names after or before it in turn until one
 * opens.
 */
#include "app/ListNeighbour.h"

#include <algorithm>

std::optional<ViewedPiece> ListNeighbour(
    std::span<const PString<12>> listed, std::string_view shown, PieceStep step,
    const std::function<std::optional<ViewedPiece>(std::string_view name)>& open) {
  const auto found =
      std::ranges::find_if(listed, [shown](const auto& name) { return name == shown; });
  if (found == listed.end()) return std::nullopt;
  const auto at = static_cast<std::size_t>(found - listed.begin());
  if (step == PieceStep::Next) {
    for (std::size_t i = at + 1; i < listed.size(); ++i)
      if (std::optional<ViewedPiece> piece = open(listed[i])) return piece;
  } else {
    // The test comes before the decrement: from 2 it tries 1, then 0, and from 0 nothing.
    for (std::size_t i = at; i-- > 0;)
      if (std::optional<ViewedPiece> piece = open(listed[i])) return piece;
  }
  return std::nullopt;
}
