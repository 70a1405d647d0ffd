/*
 * Rewrites the stored profile in place and only reads the build's. Each list gets two passes:
 * known entries are repriced, then missing ones are appended, already carrying the build's prices.
 */
#include "economy/ProfileMigration.h"

#include <algorithm>
#include <string>

namespace plimmo {

namespace {

// The first match wins when identifiers repeat. The pointer is good until the list changes.
template <class Entry> const Entry* FindById(const std::vector<Entry>& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.identifier == id; });
    return it == list.end() ? nullptr : &*it;
}

// The search covers entries appended so far, so an identifier listed twice in the build is added
// once.
template <class Entry> void AppendMissing(std::vector<Entry>& stored, const std::vector<Entry>& build) {
    for (const Entry& entry : build)
        if (!FindById(stored, entry.identifier)) stored.push_back(entry);
}

void MigrateElements(std::vector<CostElement>& stored, const std::vector<CostElement>& build) {
    for (CostElement& element : stored) {
        // Runs before the look-up, so slimes unknown to the build are clamped too. There is no
        // upper clamp: 4 stays 4 when customAction drops from 5 to 3.
        element.currentAction = std::max(element.currentAction, 0);
        if (const CostElement* priced = FindById(build, element.identifier)) {
            element.cost = priced->cost;
            element.customAction = priced->customAction;
        }
    }
    AppendMissing(stored, build);
}

void MigrateItems(std::vector<CostItem>& stored, const std::vector<CostItem>& build) {
    for (CostItem& item : stored)
        if (const CostItem* priced = FindById(build, item.identifier)) item.cost = priced->cost;
    AppendMissing(stored, build);
}

} // namespace

void ProfileMigration::Apply(Profile& stored, const Profile& build) {
    stored.coins = std::max(stored.coins, 0);
    MigrateElements(stored.elements, build.elements);
    MigrateItems(stored.avatars, build.avatars);
    MigrateItems(stored.emojis, build.emojis);
    MigrateItems(stored.fingerActions, build.fingerActions);
    MigrateItems(stored.messages, build.messages);
}

} // namespace plimmo
