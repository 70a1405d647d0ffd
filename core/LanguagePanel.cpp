/*
 * Runs the language drop-down. Each showing looks the parts up again and resets label, list and
 * click listener from the store; a click then toggles the list, and a choice goes to the store,
 * the app root's bus and the label before the list is toggled again.
 */
#include "core/LanguagePanel.h"

#include "core/ArabicFixer.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/StoreKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace plimmo {

namespace {

constexpr std::string_view kLanguageKey = StoreKeys::Language;

// Returns null both when no object has that name and when the object lacks a T; the log line is
// the same for both, so callers only test the pointer.
template <class T> T* FindPart(engine::GameObject& panel, const char* name) {
    engine::GameObject* part = panel.FindDeep(name);
    T* found = part ? part->GetComponent<T>() : nullptr;
    if (!found)
        engine::Log::Error("LanguagePanel: no \"" + std::string(name) + "\" below \"" + panel.name() + "\"");
    return found;
}

} // namespace

std::string LanguagePanel::DisplayName(const std::string& language) {
    // Other names pass through unchanged, so the label shows them exactly as they are stored.
    return language == "Arabic" ? ArabicFixer::Fix("العربية") : language;
}

void LanguagePanel::OnEnable() {
    Ref();
}

void LanguagePanel::Ref() {
    openClose = FindPart<engine::Button>(gameObject(), "MainButton");
    engine::GameObject* list = gameObject().FindDeep("SelectLangaugePanle");
    if (!list)
        engine::Log::Error("LanguagePanel: no \"SelectLangaugePanle\" below \"" + gameObject().name() + "\"");
    listOfLanguage = list;
    arrow = gameObject().FindDeep("Arrow");
    if (!arrow) engine::Log::Error("LanguagePanel: no \"Arrow\" below \"" + gameObject().name() + "\"");
    selectedText = FindPart<engine::Text>(gameObject(), "SelectedText");

    const auto* store = world().Service<engine::Store>();
    const std::string language = store ? store->GetString(kLanguageKey, "English") : "English";
    if (selectedText) selectedText->SetText(DisplayName(language));
    if (listOfLanguage) listOfLanguage->SetActive(false);
    if (openClose) {
        // Ref runs at every showing. Without clearing first, listeners would pile up, and two
        // toggles in one click would leave the list as it was.
        openClose->onClick.RemoveAllListeners();
        openClose->onClick.AddListener([this] { TriggerSelect(); }, this);
    }
}

void LanguagePanel::TriggerSelect() {
    if (!listOfLanguage) return;
    const bool open = !listOfLanguage->activeSelf();
    listOfLanguage->SetActive(open);
    if (arrow) arrow->transform().SetLocalScale(open ? engine::Vector3(1, 1, 1) : engine::Vector3(1, -1, 1));
}

void LanguagePanel::SelectLanguage(const std::string& l) {
    // Stored first, so the choice is kept even when there is no app root to load it.
    if (auto* store = world().Service<engine::Store>()) store->SetString(kLanguageKey, l);
    if (PlimmoApp* root = app())
        root->Notify(std::string(PlimmoNotifications::ChangeLanguage), &gameObject(), {l});
    else
        engine::Log::Warning("LanguagePanel: no app root to load \"" + l + "\"");
    if (selectedText) selectedText->SetText(DisplayName(l));
    // This toggles rather than closes: called while the list is hidden, SelectLanguage opens it.
    TriggerSelect();
}

} // namespace plimmo
