/*
 * Remembers acceptance of the terms in the store, so that a later enabling of the pop-up reads the
 * flag and hides it again.
 */
#include "screens/TermsPanel.h"

#include "core/StoreKeys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace plimmo {

void TermsPanel::OnEnable() {
    if (Accepted()) gameObject().SetActive(false);
}

void TermsPanel::AcceptedTermsAndConditions() {
    if (auto* store = world().Service<engine::Store>()) {
        store->SetInt(StoreKeys::AcceptedTerms, 1);
        store->Save();
    }
    gameObject().SetActive(false);
}

bool TermsPanel::Accepted() const {
    const auto* store = world().Service<engine::Store>();
    // Without a store this is false and the pop-up stays up.
    return store && store->GetInt(StoreKeys::AcceptedTerms, 0) == 1;
}

} // namespace plimmo
