#pragma once
// The small pictures the themed patterns repeat: desserts, Christmas things, shapes, breads, planets,
// fruits and balls. A motif is drawn in its own unit space (about 1 unit across, centred on the
// origin, y up) as layers painted in order; Draw places it on a canvas at a size and a turn.

#include "tools/textures/TileCanvas.h"

#include <vector>

namespace plimmo::tools {

struct MotifLayer {
    Shape shape; // unit space, y up
    Rgb paint;
};
using Motif = std::vector<MotifLayer>;

// `size` in pixels for one unit; `degrees` turns it counter-clockwise on screen.
void Draw(TileCanvas& canvas, const Motif& motif, Point centre, float size, float degrees = 0.0f);

namespace motifs {

Motif Donut();
Motif Cupcake();
Motif IceCreamCone();
Motif Lollipop();
Motif WrappedCandy();
Motif Macaron();

Motif Snowflake(Rgb colour);
Motif Tree();
Motif CandyCane();
Motif Gift(Rgb box, Rgb ribbon);
Motif StarShape(Rgb colour);

Motif Disc(Rgb colour);
Motif TriangleShape(Rgb colour);
Motif SquareShape(Rgb colour);
Motif Heart(Rgb colour);
Motif RingShape(Rgb colour);
Motif DiamondShape(Rgb colour);
Motif HexagonShape(Rgb colour);

Motif BreadSlice();
Motif Croissant();
Motif Bagel();
Motif Baguette();
Motif Burger();

Motif RingedPlanet(Rgb body, Rgb ring);
Motif BandedPlanet(Rgb body, Rgb band);
Motif Moon();

Motif Cherries();
Motif Apple();
Motif OrangeSlice();
Motif WatermelonSlice();
Motif Strawberry();
Motif KiwiSlice();

Motif SoccerBall();
Motif BasketBall();
Motif TennisBall();

} // namespace motifs
} // namespace plimmo::tools
