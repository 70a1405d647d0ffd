#pragma once
// The rectangles live in engine/base, since input (the safe area) needs them too.
#include "engine/base/Rect.h"
