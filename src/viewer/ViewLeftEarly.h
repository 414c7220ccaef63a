#pragma once

// Esc pressed while a search through a very long text line was under way:
// the view ends without finishing what it was doing.
struct ViewLeftEarly {};
