#pragma once
// The recipes of the app's music: gentle stereo loops of chords, a plucked arpeggio, a soft bass and a
// few bells, each rendered around its loop so that its end flows into its start.

#include "tools/sound/Track.h"

namespace plimmo::tools {

Track MakeMainTheme(); // C major, 96 beats a minute, 12 bars (30 s)
Track MakeCalmLoop();  // D major sevenths, 70 beats a minute, 8 bars (about 27 s)

} // namespace plimmo::tools
