/*
 * Picks the language at scene start from the store, with the device's language as the default, and
 * hands it to the LocalizationManager beside it.
 */
#include "core/initializelocalization.h"

#include "core/LocalizationManager.h"
#include "core/StoreKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/Device.h"
#include "engine/store/Store.h"

namespace plimmo {

void initializelocalization::Awake() {
    auto* manager = gameObject().GetComponent<LocalizationManager>();
    if (!manager) {
        engine::Log::Error("initializelocalization on \"" + gameObject().name() +
                           "\" needs a LocalizationManager on the same object");
        return;
    }
    const auto* device = world().Service<engine::Device>();
    const std::string systemLanguage =
        device ? device->systemLanguage : LocalizationManager::kFallbackLanguage;
    std::string language = systemLanguage;
    if (auto* store = world().Service<engine::Store>()) {
        language = store->GetString(StoreKeys::Language, systemLanguage);
        // Writing the value back pins the first language chosen: a later change of the device's
        // language no longer alters the game's.
        store->SetString(StoreKeys::Language, language);
    } else {
        engine::Log::Error("initializelocalization: no key-value store; loading the system language \"" +
                           systemLanguage + "\"");
    }
    // Both tests are needed, since a matching name on a manager that is not ready does not mean
    // its table is loaded.
    if (manager->GetIsReady() && manager->LanguageName == language) return;
    manager->LoadLocalizedText(language);
}

} // namespace plimmo
