#pragma once
// The generic button templates of the resource folder "UI" and the pop-ups' close clips.
//
// RegisterUiTemplates(world) registers, with World::Templates():
//   "UI/BackgroundButton"  a picture button (backgrounds, sprinkles, shapes)
//   "UI/VariableButton"    an ingredient button with a label; its picture sits in "Holder", the part a
//                          drag carries away
//   "UI/ColorButton"       a colour swatch ("ImageColor" rim, "Extra Color" bar)
//   "UI/CatButton"         a category tab: "Icon", "Highlight" (hidden), "Name" (a best-fit label)
// The first three carry a toolkit Button and a UIClickButton on their root, the named children
// UIClickButton::Init looks for ("Highlight", "FullHighlight", "Inactive", "Image", "Locked", and
// "Text" on the ingredient button) and a transparent root image that takes the pointer; the children
// are decoration and let the pointer through. Sizes are canvas units for a 200-unit cell; a grid
// layout gives each button its cell's size and the children follow.
// Each instance is built afresh (engine::Template), so changing one never changes another.
//
// The close clips are for an engine::Animation on a pop-up's object; they shrink its child "Panel".

#include "engine/anim/AnimationClip.h"

#include <memory>

namespace engine {
class World;
}

namespace plimmo {

inline constexpr const char* kBackgroundButtonTemplate = "UI/BackgroundButton";
inline constexpr const char* kVariableButtonTemplate = "UI/VariableButton";
inline constexpr const char* kColorButtonTemplate = "UI/ColorButton";
inline constexpr const char* kCatButtonTemplate = "UI/CatButton";

void RegisterUiTemplates(engine::World& world);

// "PopUpClose": the panel shrinks from 1 to 0 over 0.2 s.
std::shared_ptr<const engine::AnimationClip> PopUpCloseClip();
// "PopUp2Close": the panel swells to 1.08, then shrinks to 0, over 0.25 s.
std::shared_ptr<const engine::AnimationClip> PopUp2CloseClip();

} // namespace plimmo
