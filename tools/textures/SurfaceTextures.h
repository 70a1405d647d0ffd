#pragma once
// The texture recipes that are surfaces rather than patterns of motifs: leather, marble, grass and
// concrete behind the shape slimes, and the looks of the textured full-screen slimes (flowing marbling,
// scales, a tufted sofa, dirt, gravel, a wall, dunes, sand). Each returns a finished 512 x 512
// seamless tile.

#include "tools/textures/TileCanvas.h"

namespace plimmo::tools {

inline constexpr int kTextureSize = 512;

TileCanvas MakeLeather();
TileCanvas MakeMarble();
TileCanvas MakeGrass();
TileCanvas MakeConcrete();

// Marbled flows of three colours; `variant` 0..5 picks the colours and the flow.
TileCanvas MakeFlowy(int variant);
TileCanvas MakeBlueScales();
TileCanvas MakeBlueSofa();
TileCanvas MakeDirt();
TileCanvas MakeOrangeGravel();
TileCanvas MakePurpleWall();
TileCanvas MakeRedDune();
TileCanvas MakeYellowSand();

} // namespace plimmo::tools
