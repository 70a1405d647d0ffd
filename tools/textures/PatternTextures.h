#pragma once
// The themed pattern recipes: desserts, Christmas, shapes, breads, planets, fruits and sports, each a
// tinted ground with its motifs scattered over it. Each returns a finished 512 x 512 seamless tile.

#include "tools/textures/TileCanvas.h"

namespace plimmo::tools {

TileCanvas MakeDessertsA();  // donuts, cupcakes, cones on pink
TileCanvas MakeDessertsB();  // lollipops, candies, macarons on mint
TileCanvas MakeChristmasA(); // snowflakes and trees on red
TileCanvas MakeChristmasB(); // candy canes, gifts and stars on green
TileCanvas MakeShapesA();    // bright discs, triangles, squares, stars on cream
TileCanvas MakeShapesB();    // pastel hearts, rings, diamonds, hexagons on navy
TileCanvas MakeBreadA();     // bread slices and croissants on pale blue
TileCanvas MakeBreadB();     // bagels and baguettes on warm yellow
TileCanvas MakeBurgers();    // burgers on orange
TileCanvas MakeCroissants(); // croissants on cream
TileCanvas MakePlanetsA();   // ringed planets, moons and stars on navy
TileCanvas MakePlanetsB();   // banded planets and stars on purple
TileCanvas MakeFruitsA();    // cherries, apples and orange slices on light yellow
TileCanvas MakeFruitsB();    // watermelon slices, strawberries and kiwis on light green
TileCanvas MakeSportsA();    // footballs, basketballs and tennis balls on green
TileCanvas MakeSportsB();    // the same balls on blue

} // namespace plimmo::tools
