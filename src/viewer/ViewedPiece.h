#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Dos.h"

// One file the view shows, and how it reads it.
struct ViewedPiece {
  dos::PathStr Path;
  bool IsAnsi = false;
};

enum class PieceStep : int8_t { Previous = -1, Next = 1 };

// The piece beside the one shown, in the order its list gives them; none at
// either end of it, or where the view has no list to go by.
using PieceBeside = std::function<std::optional<ViewedPiece>(const ViewedPiece& shown, PieceStep)>;
