#pragma once
// Mesh makers of the slimes that are not shape bodies: the full-screen sheets (plain, for a colour or a
// texture, and the three of swirled colours) and the clay blobs (six forms, each in a plain and a
// rainbow "magic" paint). Sheets are SlimeView::kSheetWidth x kSheetHeight, facing -z, with a vertex on
// every particle of the soft sheet (SlimeView::kSheetColumns x kSheetRows, row by row); clay is
// SlimeView::kClayWidth across, a closed mesh fine enough to sculpt. Each call returns a new mesh.

#include "engine/render/Mesh.h"

#include <memory>

namespace plimmo {

class SlimeShapes {
public:
    // A white sheet: the template's colour and texture give its look.
    static std::shared_ptr<engine::Mesh> Sheet();
    // Sheets in swirls of three colours each.
    static std::shared_ptr<engine::Mesh> MultiSheet1();
    static std::shared_ptr<engine::Mesh> MultiSheet2();
    static std::shared_ptr<engine::Mesh> MultiSheet3();

    static constexpr int kClayForms = 6;
    // Form 0..kClayForms-1 (a puck, a ball, an egg, a lumpy blob, a soft cushion, a pebble); white, for
    // the template's colour.
    static std::shared_ptr<engine::Mesh> Clay(int form);
    // The same forms in rainbow swirls.
    static std::shared_ptr<engine::Mesh> MagicClay(int form);
};

} // namespace plimmo
