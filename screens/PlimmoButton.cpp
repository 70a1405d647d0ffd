/*
 * Fills a slime card, keeps its badges in step with the slime's cost and handles its tap. Init
 * finds the template's parts, sets picture, name and badges, and builds the record that a tap
 * later hands to the open callback. Follow then listens for purchases and watched ads, which
 * change the badges Init has set up, so Init comes first. The highlight lives in the scene object
 * itself and also decides whether the card can be tapped.
 */
#include "screens/PlimmoButton.h"

#include "core/PlimmoApp.h"
#include "core/PlimmoSpriteTable.h"
#include "economy/CostElement.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/AppUIManager.h"
#include "screens/HeaderPanel.h"
#include "screens/InGamePanel.h"
#include "screens/UILowerPanel.h"
#include "screens/detail/CatalogueOpenKeys.h"
#include "screens/detail/Prefs.h"

namespace plimmo {

namespace {

template <class T> T* Anywhere(engine::GameObject& card, const char* name) {
    engine::GameObject* found = AppUIManager::GetTransform(&card, name);
    return found ? found->GetComponent<T>() : nullptr;
}

void Remove(engine::GameObject* object) {
    if (object) object->Destroy();
}

} // namespace

// Brings the card to a blank state: picture and both badges hidden, record emptied. Init then
// turns on what this slime needs, so this has to run before anything is filled in.
void PlimmoButton::GetRef() {
    engine::GameObject& card = gameObject();
    _plimmoNameDisplay = Anywhere<engine::Text>(card, "Text");
    _plimmoCostDisplay = Anywhere<engine::Text>(card, "Cost");
    _plimmoAdsDisplay = AppUIManager::GetTransform(&card, "AdsHolder");
    _plimmoImage = Anywhere<engine::Image>(card, "PlimmoImage");
    // These are paths from the card's root, unlike the searches above. Once an "IconMask" exists,
    // only its own "Icon" child counts; there is no fall back to the other two.
    engine::GameObject* icon = card.Find("IconMask")      ? card.Find("IconMask/Icon")
                               : card.Find("PlimmoImage") ? card.Find("PlimmoImage")
                                                          : card.Find("Icon");
    _icon = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (_plimmoImage) _plimmoImage->gameObject().SetActive(false);
    if (_plimmoCostDisplay && _plimmoCostDisplay->gameObject().parent())
        _plimmoCostDisplay->gameObject().parent()->SetActive(false);
    if (_plimmoAdsDisplay) _plimmoAdsDisplay->SetActive(false);
    _infoJson = {};
}

void PlimmoButton::Init(const PlimmoInfo& info, Open open, engine::Color color, int cost, int adsCount,
                        int current, bool bought, const std::vector<PlimmoInfo>& plimmos) {
    _info = info;
    GetRef();
    if (_icon) {
        PlimmoApp* root = app();
        auto* sprites = root ? root->GetModel<PlimmoSpriteTable>() : nullptr;
        // Without a picture of its own the card keeps the template's and takes the row's colour.
        if (auto sprite = sprites ? sprites->GetSpecificPlimmoSprite(info.name) : nullptr)
            _icon->SetSprite(sprite);
        else
            _icon->SetColor(color);
        // Needed because the icon can be the very "PlimmoImage" object that GetRef has just
        // hidden.
        _icon->gameObject().SetActive(true);
    }
    if (_plimmoNameDisplay) _plimmoNameDisplay->SetText(info.name);

    engine::GameObject* costBadge = _plimmoCostDisplay ? _plimmoCostDisplay->gameObject().parent() : nullptr;
    // A price keeps the badge, hidden once bought; a cost of 0 destroys the badge with its text.
    if (cost != 0) {
        if (costBadge) costBadge->SetActive(!bought);
        if (_plimmoCostDisplay) _plimmoCostDisplay->SetText(std::to_string(cost));
    } else {
        Remove(costBadge);
    }
    if (adsCount != 0) {
        // With 3 ads needed the badge shows at 0 to 2 watched and hides at 3, or at once when the
        // slime is bought.
        if (_plimmoAdsDisplay) _plimmoAdsDisplay->SetActive(current < adsCount && !bought);
    } else {
        Remove(_plimmoAdsDisplay.get());
    }

    _infoJson = info.ToRecord();
    _infoJson.PlimmoColor = color;
    _infoJson.Locked = false;
    if (engine::Button* button = OwnButton()) {
        // Clears the listeners first, so a card set up twice does not open its slime twice per
        // tap.
        button->onClick.RemoveAllListeners();
        // The listener owns copies of the callback and the slime list, so it does not depend on
        // the caller's list staying alive.
        button->onClick.AddListener([this, open = std::move(open), plimmos] { Tap(open, plimmos); }, this);
    }
}

// Reacts to later events only; the state at this moment must already have gone through Init. Both
// event pointers of the element have to be set, as they are used directly.
void PlimmoButton::Follow(const CostElement& element) {
    unlocked_ = element.OnUnlocked->Subscribe([this](bool bought) { OnBoughtItem(bought); });
    watched_ =
        element.OnCustomAction->Subscribe([this](int current, int total) { OnWatchedAd(current, total); });
}

void PlimmoButton::Tap(const Open& open, const std::vector<PlimmoInfo>& plimmos) {
    PlimmoApp* root = app();
    AppUIManager* ui = root ? root->GetView<AppUIManager>() : nullptr;
    // The place among the siblings is the card's index in the strip, so it is read at tap time
    // rather than stored.
    const int index = gameObject().GetSiblingIndex();
    // Locked before the callback runs, so the lower panel is already unclickable while the slime
    // opens.
    if (ui && !ui->avoidError() && ui->_lowerPanel) ui->_lowerPanel->clickable = false;
    // The callback returns nothing, so the steps below run whatever it decided.
    if (open) open(_infoJson, plimmos, index);
    // Forgets the strip's highlighted ID before this card marks itself.
    if (ui && ui->_ingamePanel) ui->_ingamePanel->DeHighlightButtons();
    SetHighlight(true);
    const detail::Prefs prefs(world());
    if (ui && ui->_headerPanel) ui->_headerPanel->SetSaveIcon(false);
    detail::StoreCatalogueOpenKeys(prefs);
}

void PlimmoButton::OnBoughtItem(bool bought) {
    engine::GameObject* costBadge = _plimmoCostDisplay ? _plimmoCostDisplay->gameObject().parent() : nullptr;
    if (costBadge) costBadge->SetActive(!bought);
}

void PlimmoButton::OnWatchedAd(int current, int total) {
    // Reaching the total hides the badge; 2 of 3 changes nothing.
    if (current == total && _plimmoAdsDisplay) _plimmoAdsDisplay->SetActive(false);
}

void PlimmoButton::SetHighlight(bool state) {
    engine::GameObject* highlight = gameObject().Find(path);
    if (!highlight) return;
    highlight->SetActive(state);
    // A highlighted card cannot be tapped again until its highlight is taken off. Without a
    // highlight object the method has already returned and the button is untouched.
    if (engine::Button* button = OwnButton()) button->SetInteractable(!state);
}

bool PlimmoButton::GetHighlighted() const {
    engine::GameObject* highlight = gameObject().Find(path);
    return highlight && highlight->activeSelf();
}

engine::Button* PlimmoButton::OwnButton() const {
    return gameObject().GetComponent<engine::Button>();
}

} // namespace plimmo
