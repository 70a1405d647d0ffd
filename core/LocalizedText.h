#pragma once
// LocalizedText: shows the text of its `key` in the current language on the engine::Text of its own
// object, followed by `extraText`, and refreshes itself whenever the language changes while it is shown.
// It derives from the controller contract only to reach PlimmoControllerBase::OnLanguageChanged.
//
//   OnEnable    subscribes to the language-changed event and localises at once
//   OnDisable   ends the subscription (a hidden label refreshes when it is shown again)
//
// Labels are made by the scene (key set there) or by code, which sets `key` and calls LocalizeText().
// In Arabic the text, `extraText` included, is fixed for left-to-right drawing (ArabicFixer) and the line
// spacing turns negative, so the fixed lines stack upwards into reading order; in any other language it
// is positive.
//
// A key the table lacks leaves the label's base text (what it showed before `extraText`, or what other
// code wrote into it since) and appends `extraText` to that, so refreshing never grows the label.

#include "core/PlimmoControllerBase.h"
#include "engine/base/Event.h"

#include <string>

namespace engine {
class Text;
}

namespace plimmo {

class LocalizedText : public PlimmoControllerBase {
public:
    std::string key;
    std::string extraText;

    // Sets the label from the manager's table; nothing while there is no manager.
    void LocalizeText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The base text the label shows now: the one kept, unless other code replaced the label's text.
    std::string CurrentBaseText(const engine::Text& label) const;
    // base: the text without extraText; shown: the label's whole text.
    void Show(engine::Text& label, std::string base, std::string shown);

    engine::Subscription languageChanged_;
    std::string baseText_;  // the label's text without extraText, as last set here
    std::string shownText_; // the full text last set here
    bool shownOnce_ = false;
};

} // namespace plimmo
