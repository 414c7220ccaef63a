#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/PString.h"
#include "viewer/ViewedPiece.h"

// The piece beside the one named `shown` in a list of file names: the first
// name, a step at a time the way `step` goes, that `open` makes a piece of.
// None when the list does not hold `shown` or no name is left that way.
std::optional<ViewedPiece> ListNeighbour(
    std::span<const PString<12>> listed, std::string_view shown, PieceStep step,
    const std::function<std::optional<ViewedPiece>(std::string_view name)>& open);
