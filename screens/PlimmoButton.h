#pragma once
// PlimmoButton: the slime card: a tappable tile with the slime's picture and name and its cost and
// ads badges. The home rows make catalogue cards (from the template "PlimmoButton 4"): a tap opens the
// slime through the UI root's catalogue open, which runs the coin and ad gates.
//
// A scene component on the card's root, beside its engine::Button; owned by the card. The template's
// children, found by name anywhere under the card unless a path: "Text" (name), "Cost" (the price;
// its parent is the cost badge), "AdsHolder" (the ads badge), "PlimmoImage" (required: the picture),
// the icon at "IconMask/Icon", else "PlimmoImage", else "Icon" (paths). The badges follow the cost
// element's events through subscriptions the card keeps, so they end with it.

#include "core/CatalogueRecords.h"
#include "core/PlimmoElement.h"
#include "core/PlimmoJson.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace plimmo {

struct CostElement;

class PlimmoButton : public PlimmoElement {
public:
    using Open = std::function<void(const PlimmoJsonOwnResponse&, const std::vector<PlimmoInfo>&, int)>;

    PlimmoInfo _info;
    PlimmoJsonOwnResponse _infoJson; // what a tap opens
    engine::Ref<engine::Text> _plimmoNameDisplay;
    engine::Ref<engine::Text> _plimmoCostDisplay;
    engine::Ref<engine::GameObject> _plimmoAdsDisplay;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _plimmoImage;
    std::string path = "Icon/Highlight";

    // The catalogue card: `cost` coins, `adsCount` ads needed, `current` ads watched, `bought` paid.
    // A tap opens the record through `open` with the row's slimes and this card's place in its strip.
    void Init(const PlimmoInfo& info, Open open, engine::Color color, int cost, int adsCount, int current,
              bool bought, const std::vector<PlimmoInfo>& plimmos);
    // The badges follow the slime's cost element from now on.
    void Follow(const CostElement& element);

    void OnBoughtItem(bool bought);
    void OnWatchedAd(int current, int total);
    void SetHighlight(bool state);
    bool GetHighlighted() const;
    const PlimmoJsonOwnResponse& GetPlimmoJson() const { return _infoJson; }

private:
    void GetRef();
    void Tap(const Open& open, const std::vector<PlimmoInfo>& plimmos);
    engine::Button* OwnButton() const;

    engine::Subscription unlocked_;
    engine::Subscription watched_;
};

} // namespace plimmo
