#pragma once
// Brings a stored profile to the prices of the running build. All static; nothing to own.
//
// Entries are matched by identifier, never by position, so reordering or inserting slimes and items
// between builds moves no one's progress:
//   - a stored entry whose identifier the build's list has takes that entry's `cost` (and, for a
//     slime, its `customAction`); its identifier and progress (`bought`, `unlocked`, `currentAction`,
//     `showInfo`) stay as stored;
//   - entries of the build's list missing from the stored list are appended, in the build's order;
//   - stored entries the build does not know stay as they are;
//   - a negative balance or ad count (a damaged or edited store) reads as 0.
// The balance and the day records are the stored ones.

#include "economy/Profile.h"

namespace plimmo {

class ProfileMigration {
public:
    ProfileMigration() = delete;

    static void Apply(Profile& stored, const Profile& build);
};

} // namespace plimmo
