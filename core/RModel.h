#pragma once
// RModel: the app's data model (catalogue, the player's slime lists, the slime under creation, usage
// statistics). A plain scene component on the root's model object, reached through
// PlimmoApp::GetModel<RModel>(); it lives as long as the main scene.
//
// The slime under creation is optional: none until the creation wizard starts one (ResetTempPlimmo).
// The operations on it do nothing while there is none, except SetBackground, which starts a record.
//
// Sprinkle slots: three, indices 0 to 2, each with a record and a free flag. The current slot number
// designates one of them: 1 to 3 mean index 0 to 2; 0 and below (all freed) and -1 mean none.
//
// Not kept yet, each saying so in one log line and changing nothing: the play-time statistics
// (AddTimeStats) and the own-slime list (AddCreatedPlimmo). The category colours come from a fixed
// palette until the colour table comes.

#include "core/CatalogueRecords.h"
#include "core/PlimmoJson.h"
#include "core/PlimmoModel.h"
#include "core/StatsRecords.h"
#include "engine/base/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace plimmo {

struct APIProfilePlimmo;

class RModel : public PlimmoModel {
public:
    static constexpr int MaxNumberOfSprinkles = 3;
    // The text resource of the built-in catalogue.
    static constexpr std::string_view kCatalogueResource = "plimmoApiSLimes_ALL_Sample 3";

    // ---- set on the scene
    // The landing's first frame reopens the login route when a catalogue slime opened before.
    bool hasLandingPage = true;
    // Ask the backend for the featured items at start-up.
    bool featuredCategory = true;

    // A slime is open and being played (set while the in-game screen shows one).
    bool GetIsInGame() const { return isInGame; }
    void SetIsInGame(bool inGame) { isInGame = inGame; }

    // ---- the catalogue
    // The built-in catalogue, read and parsed on every call; an empty holder (one log line) when the
    // resource is missing or does not parse.
    CategoryHolder GetMainMenu() const;
    // The colour of a category's row and cards: a palette colour picked by the name, the same one on
    // every call.
    engine::Color GetCategoryColor(const std::string& name) const;

    // ---- the own list
    // Finishes the slime under creation into the own list: not kept yet (one log line).
    void AddCreatedPlimmo();
    // Merges the backend's own-slime list into the own list.
    void SyncPlimmos(const APIProfilePlimmo& reply);

    // ---- the slime under creation
    // A new record with initial values.
    void ResetTempPlimmo() { _tempCreating.emplace(); }
    // The record; nullptr while no slime is under creation.
    PlimmoJsonOwnResponse* GetCreatePlimmo() { return _tempCreating ? &*_tempCreating : nullptr; }
    void SetShape(const std::string& shape);
    void SetType(const std::string& t);
    void SetColor(float r, float g, float b, float a);
    // Starts a record holding only the background when there is none.
    void SetBackground(const std::string& bg);
    // A value above 100 is first set back to 100, then the amount is added, so it can end up one amount
    // above 100 (a pouring frame that crossed the top is kept).
    void AddGlue(float glue);
    void AddBorax(float b);
    void AddWater(float s);

    // ---- sprinkle slots
    // No slot current, three empty records; the free flags are kept.
    void InitSprinkles();
    // The lowest free slot index, made current; MaxNumberOfSprinkles (and nothing changes) when none is free.
    int GetSprinkleID();
    // Above 3: ignored. 0 or below: every slot freed. 1 to 3: slot i - 1 taken and made current.
    void SetSprinklesID(int i);
    // On the current slot; ignored when no slot is current. SetSprinklesColor also clears MultiColors.
    void SetSprinklesType(const std::string& s);
    void SetSprinklesMulti(bool m);
    void SetSprinklesColor(float r, float g, float b, float a);
    // The current slot's record; nullptr when no slot is current.
    const SingleSprinkle* GetCurrentSingleSprinkle() const;
    bool IsSprinkleSlotFree(int index) const { return InSlots(index) && freeSpaces[index]; }
    int CurrentSprinkleSlotNumber() const { return _tempSprinklesID; }

    // ---- usage statistics
    // One opening of a catalogue slime; nothing for an empty identifier. A slime already counted in
    // the main holder is never added to the featured one.
    void AddClickStats(const std::string& id, bool featured);
    // The time played in a catalogue slime, in whole seconds: not kept yet (one log line).
    void AddTimeStats(const std::string& id, int secondSpent, bool featured);
    const std::optional<StatsHolder>& GetCategoryStats() const { return _categoryStats; }
    const std::optional<StatsHolder>& GetFeaturedStats() const { return _featuredStats; }

private:
    static bool InSlots(int index) { return index >= 0 && index < MaxNumberOfSprinkles; }
    SingleSprinkle* CurrentSlot();

    bool isInGame = false;
    std::optional<PlimmoJsonOwnResponse> _tempCreating;
    std::array<SingleSprinkle, MaxNumberOfSprinkles> _tempSprinkles{};
    std::array<bool, MaxNumberOfSprinkles> freeSpaces{true, true, true};
    int _tempSprinklesID = -1;
    std::optional<StatsHolder> _categoryStats;
    std::optional<StatsHolder> _featuredStats;
};

} // namespace plimmo
