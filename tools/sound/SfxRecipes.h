#pragma once
// The recipes of the app's sound effects, one function per clip, each giving a finished mono Track.
// One-shots end in silence; loops (BB, liquiMain and the three pours) are seamless and start and end
// near zero. Every recipe seeds its own Noise, so each clip comes out the same on every run.

#include "tools/sound/Track.h"

namespace plimmo::tools {

Track MakeClick();          // a short soft click, for buttons
Track MakeLiquidOff();      // a wet blip as a finger leaves the slime
Track MakeBoing();          // a springy wobbling pitch sweep
Track MakeBB();             // loop: a bubbly gurgle
Track MakePourGlue();       // loop: a thick, slow, glopping pour
Track MakePourBorax();      // loop: a medium pour
Track MakePourWater();      // loop: a thin, bright trickle
Track MakeLiquiMain();      // loop: squishing, squelching liquid
Track MakeSprinklesSound(); // tinkling sprinkles
Track MakeCollect();        // a coin pickup chime
Track MakePlukh();          // a wet pop
Track MakePruchases();      // a purchase chime

} // namespace plimmo::tools
