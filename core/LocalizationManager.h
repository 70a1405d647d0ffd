#pragma once
// LocalizationManager: the language table in use, a map from localisation key to text, and the one
// scene-wide manager that labels (LocalizedText) read it from. It sits on the controller's object; the
// app root loads the stored language into it at creation, and the controller's "App.Language" path
// loads another one.
//
//   Awake   the first manager to wake becomes `instance`; a later one destroys its own object, so a
//           scene that comes back does not bring a second manager.
//
// Tables are text resources "Languages/<name>" (see LocalizationData.h), looked up through the world's
// engine::Resources service when there is one, else through the default resource roots. A load replaces
// the whole map. A table that is missing, is not a JSON object, holds a key twice, or whose name is
// not a plain file name (empty, with '/', '\\' or "..") is refused whole: "English" is loaded
// instead and one line starting "Cannot find file!" is logged. When "English" fails too, the map stays
// empty (every label keeps its text) and that same one line says so; nothing retries.

#include "core/LanguageLoader.h"
#include "core/PlimmoElement.h"
#include "engine/scene/Ref.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace plimmo {

class LocalizationManager : public PlimmoElement, public LanguageLoader {
public:
    static constexpr const char* kFallbackLanguage = "English";
    static constexpr const char* kNotInitialized = "Not Initialized";

    // The scene's manager; empty before one woke and once it is destroyed.
    static inline engine::Ref<LocalizationManager> instance;

    // The loaded language is "Arabic": clocks show Arabic-Indic digits.
    bool useHindu = false;
    std::unordered_map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";
    // The language loaded last ("English" after a fallback); "" before the first load.
    std::string LanguageName;

    void LoadLocalizedText(const std::string& fileName) override;
    // kNotInitialized before the first load; the text of the key; otherwise missingTextString.
    std::string GetLocalizedValue(const std::string& key) const;
    bool GetIsReady() const { return isReady; }

    // A name that can only mean a file directly in the languages folder.
    static bool IsPlainName(const std::string& name);

protected:
    void Awake() override;

private:
    using Table = std::unordered_map<std::string, std::string>;
    // The table of that language; none with the reason in `why` (out).
    std::optional<Table> ReadTable(const std::string& name, std::string& why) const;

    bool loadedOnce_ = false;
};

} // namespace plimmo
