#pragma once
// How to make a SoftSheet: the grid and the material. Start from the defaults; Solver::CreateSheet
// checks every field and refuses a def with a value out of range (one log line naming the field).

#include "engine/base/Math.h"

namespace engine {

struct SoftSheetDef {
    // Particles per row (along the sheet's x) and per column (along its y); at least 2 each.
    int columns = 64;
    int rows = 64;
    // World width and height of the sheet; the grid is centred on `position` in the sheet's own xy
    // plane, facing +z before `rotation`.
    Vector2 size{4.0f, 4.0f};
    Vector3 position{0.0f};
    Quaternion rotation = glm::identity<Quaternion>();
    float particleMass = 1.0f;
    // Stiffness values are the share of an error removed per 1/240 s, in [0, 1]:
    // against stretching along the grid lines (above 0; 1 keeps the lengths as close as substeps allow),
    float stretchStiffness = 0.8f;
    // against shearing (across each cell's diagonals; 0 lets cells squash flat and turn over),
    float shearStiffness = 0.5f;
    // against folding (constraints across two cells; 0 folds freely),
    float bendStiffness = 0.1f;
    // and back towards the made shape, for sheets that must return to rest by themselves (0 = none).
    float restPull = 0.0f;
    // Tethers: while a handle holds the sheet, no particle gets further from the handle's grip than
    // this many times their distance across the made sheet (0 = no tethers; else at least 1, such as
    // 1.1). However many rows hang from the grip, the sheet then stretches no more than that, with no
    // more substeps.
    float tetherStretch = 0.0f;
    // Border particles get inverse mass 0 and stay where they are, as a full-screen slime's edge.
    bool pinBorder = false;
};

} // namespace engine
