#pragma once
// The resource templates of the home screen: "Category" (one row: icon with its title, a see-all
// button and a horizontal strip of cards) and "PlimmoButton 4" (one catalogue card: picture, name,
// cost and ads badges). Registered with World::Templates(); each instance is built afresh.

#include <memory>

namespace plimmo::detail {

class UiKit;

inline constexpr float kRowHeight = 470.0f;
inline constexpr float kCardWidth = 270.0f;
inline constexpr float kCardHeight = 340.0f;
inline constexpr float kCardSpacing = 26.0f;

void RegisterHomeTemplates(const std::shared_ptr<const UiKit>& kit);

} // namespace plimmo::detail
