/*
 * Keeps one label in step with the language table. Each refresh looks the key up and writes base
 * text plus extraText through Show, which remembers both, so that a later refresh can tell its own
 * text from one written by other code.
 */
#include "core/LocalizedText.h"

#include "core/ArabicFixer.h"
#include "core/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace plimmo {

namespace {
// Compared with the manager's answer by value, so it has to match missingTextString there for a
// missing key to be recognised.
constexpr const char* kMissingText = "Localized text not found";
}

void LocalizedText::OnEnable() {
    languageChanged_ = OnLanguageChanged().Subscribe([this] { LocalizeText(); });
    LocalizeText();
}

void LocalizedText::OnDisable() {
    languageChanged_.Reset();
}

std::string LocalizedText::CurrentBaseText(const engine::Text& label) const {
    // With base "Buy" and extra " 5" the label reads "Buy 5"; the next refresh recognises that
    // text and starts from "Buy" again, not giving "Buy 5 5".
    return shownOnce_ && label.text() == shownText_ ? baseText_ : label.text();
}

void LocalizedText::Show(engine::Text& label, std::string base, std::string shown) {
    baseText_ = std::move(base);
    shownText_ = std::move(shown);
    shownOnce_ = true;
    label.SetText(shownText_);
}

void LocalizedText::LocalizeText() {
    const LocalizationManager* manager = LocalizationManager::instance.get();
    if (!manager) return;
    auto* label = gameObject().GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Error("LocalizedText on \"" + gameObject().name() +
                           "\" needs a Text on the same object");
        return;
    }
    if (key.empty()) {
        baseText_ = shownText_ = "";
        shownOnce_ = true;
        label->SetText("");
        return;
    }
    const std::string value = manager->GetLocalizedValue(key);
    if (value == kMissingText) {
        std::string base = CurrentBaseText(*label);
        Show(*label, base, base + extraText);
        return;
    }
    // An earlier Arabic refresh may have left the spacing negative. From the absolute value, -1.2
    // stays -1.2 on a second Arabic refresh and becomes 1.2 in another language.
    const float spacing = std::fabs(label->lineSpacing());
    if (manager->LanguageName == "Arabic") {
        label->SetLineSpacing(-spacing);
        // The extra text (a price) belongs to the sentence: fixed with it, it takes its place in the
        // right-to-left line instead of trailing after the sentence's left end.
        Show(*label, ArabicFixer::Fix(value), ArabicFixer::Fix(value + extraText));
    } else {
        label->SetLineSpacing(spacing);
        Show(*label, value, value + extraText);
    }
}

} // namespace plimmo
