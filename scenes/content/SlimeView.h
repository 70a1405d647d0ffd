#pragma once
// SlimeView: the sizes the slime content is made for, in world units of the main scene's slime view.
// The camera at (0, 0, -10) looks along +z at the slime in the plane z = 0 and shows kViewHeight from
// the bottom of the screen to its top (a portrait screen of the reference canvas, 1125 x 2436, is
// kViewHeight x kViewAspect wide). Plain constants.

namespace plimmo {

struct SlimeView {
    static constexpr float kViewHeight = 10.0f;
    static constexpr float kViewAspect = 1125.0f / 2436.0f;

    // A full-screen sheet overfills the view a little, so that its pinned border stays out of sight.
    static constexpr float kSheetWidth = 5.4f;
    static constexpr float kSheetHeight = 11.0f;
    // Particles of the soft sheet along its width and its height. The sheet mesh has one vertex on each
    // particle, in the sheet's order, so the drawn grid keeps its uvs and colours as it follows them.
    static constexpr int kSheetColumns = 28;
    static constexpr int kSheetRows = 56;
    // The gentle relief a sheet is drawn with, so that at rest it reads as glossy slime, not as a flat
    // colour: its largest height and the typical distance between its folds.
    static constexpr float kSheetReliefHeight = 0.2f;
    static constexpr float kSheetReliefSpacing = 1.0f;

    // Shape bodies are made 1 unit across; their templates are scaled by this.
    static constexpr float kBodyScale = 3.6f;
    // Clay is made at the size it is shown at (its template is not scaled), because the sculpting brush
    // measures its radius in the mesh's own units: a radius of 1 is then a fingertip, not the whole slime.
    static constexpr float kClayWidth = 3.6f;

    // How near the camera and how far back a slime may go: its walls in depth. Pushing a slime in takes
    // it to +1.2; the far limit stays clear of the background plane.
    static constexpr float kNearLimit = -2.5f;
    static constexpr float kFarLimit = 3.5f;
    // The background plane behind shape bodies: far enough back that a pushed slime does not cut it.
    static constexpr float kBackgroundDepth = 4.0f;
    static constexpr float kBackgroundWidth = 7.0f;
    static constexpr float kBackgroundHeight = 14.0f;
    // Repeats of a (square) background texture across and down the plane, so its motifs stay round.
    static constexpr float kBackgroundRepeatsAcross = 1.0f;
    static constexpr float kBackgroundRepeatsDown = 2.0f;
};

} // namespace plimmo
