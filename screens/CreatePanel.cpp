/*
 * Keeps the wizard's start-up references and actions, and later opens the screen with the way back
 * already stored.
 */
#include "screens/CreatePanel.h"

#include "engine/ui/Canvas.h"
#include "screens/HeaderPanel.h"

namespace plimmo {

// Of the five button lists only recipe is kept; the unnamed ones are dropped when the routine
// ends.
engine::Routine CreatePanel::CustomInit(HeaderPanel* header, engine::Color inCreateColor,
                                        engine::Canvas* canvas, Action back, Action finish,
                                        std::vector<ButtonInfo>, std::vector<ButtonInfo> recipe,
                                        std::vector<ButtonInfo>, std::vector<ButtonInfo>,
                                        std::vector<ButtonInfo>) {
    _header = header;
    _inCreateColor = inCreateColor;
    _canvas = canvas;
    _back = std::move(back);
    _finish = std::move(finish);
    _recipeButtons = std::move(recipe);
    co_await engine::WaitEndOfFrame{};
}

void CreatePanel::StartCreating(Action returnTo) {
    // Replaces the way back left by the previous creation.
    _returnTo = std::move(returnTo);
    ForceOpen();
}

} // namespace plimmo
