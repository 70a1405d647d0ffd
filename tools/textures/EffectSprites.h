#pragma once
// The sprites of the finger effects, 128 x 128 RGBA with clear corners: a soft glow, a leaf and a maple
// leaf (white, for the effect to tint), a music note, an eye, a lightning bolt, a bomb, a butterfly, a
// star, a snowflake, a puff of smoke, a piece of watermelon, a missile, a pop, a handful of sprinkles,
// and the soft band the finger trail is drawn with. The tinted ones are white; the rest carry their
// own colours.

#include "tools/sprites/Canvas.h"

namespace plimmo::tools {

inline constexpr int kEffectSpriteSize = 128;

Canvas MakeGlowSprite();
Canvas MakeLeafSprite();
Canvas MakeNoteSprite();
Canvas MakeEyeSprite();
Canvas MakeBoltSprite();
Canvas MakeBombSprite();
Canvas MakeButterflySprite();
Canvas MakeStarSprite();
Canvas MakeSnowflakeSprite();
Canvas MakeSmokeSprite();
Canvas MakeMelonPieceSprite();
Canvas MakeMissileSprite();
Canvas MakePopSprite();
Canvas MakeMapleSprite();
Canvas MakeSprinklesSprite();
Canvas MakeTrailSprite();

} // namespace plimmo::tools
