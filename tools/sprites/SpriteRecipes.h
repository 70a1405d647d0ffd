#pragma once
// The recipes of the app's first sprites, one function per sprite, each giving a finished Canvas. All
// are white (so the UI can tint them) except the coin, which is gold.

#include "tools/sprites/Canvas.h"

namespace plimmo::tools {

// The 9-slice panel's border in pixels, the same on all four sides: exactly its rounded corners.
inline constexpr int kPanelBorder = 32;

Canvas MakePanel();       // 96 x 96 rounded rectangle filling the sprite, for 9-slicing
Canvas MakeRoundButton(); // 128 x 128 disc on a darker lip, so it reads as raised
Canvas MakeCircle();      // 128 x 128 filled disc
Canvas MakeSoftDot();     // 64 x 64 soft round glow for particles
Canvas MakeCoin();        // 128 x 128 gold coin with a star
Canvas MakeBack();        // 128 x 128 chevron pointing left
Canvas MakeNext();        // 128 x 128 chevron pointing right
Canvas MakeClose();       // 128 x 128 cross
Canvas MakeLock();        // 128 x 128 padlock
Canvas MakeSound();       // 128 x 128 speaker with sound waves
Canvas MakeMute();        // 128 x 128 speaker with a cross

} // namespace plimmo::tools
