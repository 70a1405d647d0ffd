#pragma once
// RModel: the app's data model. A plain scene component on the root's model object, reached through
// PlimmoApp::GetModel<RModel>(); it lives as long as the main scene. Sections:
//   the catalogue     the built-in slime list, read from its resource on every call
//   the own list      PlimmoProfile, the player's slimes (newest first), kept under "DevicePlimmo"
//   the saved list    slimes saved from the community, always read from and written to "SavedPlimmo"
//   upload queue      "unSave" and "Save-" + n, and the merge with the backend's own-slime list
//   under creation    the record the creation wizard fills, with its three sprinkle slots
//   statistics        openings and play time of catalogue slimes; "Stats" written at pause and quit
//   pictures          the preview picture read back through "file://" into a texture and Base64
//   tables            the creation wizard's buttons, the category colours and the sprite tables
//
// It reaches the engine's services through its World: engine::Store, engine::Clock, engine::Random,
// engine::DataFolder, engine::HttpClient and engine::Resources; a step whose service is absent is
// skipped with one log line. Backend calls go through the root's wrappers (PlimmoApp::SaveNewPlimmo...).
//
// Stored lists that do not parse read as empty: the text is first copied to the list's key +
// "Unreadable" (one log line), and the list key itself is written again only by the user's next
// change. An unreadable "Save-" + n slot is skipped and kept.
//
// The slime under creation is optional: none until the creation wizard starts one (ResetTempPlimmo).
// While there is none every operation on it does nothing and every getter answers 0, except
// SetBackground, which starts a record. It is held by shared_ptr so that a picture load that ends late
// writes into the record it was started for, never into a newer one.
//
// Sprinkle slots: three, indices 0 to 2, each with a record and a free flag. The current slot number
// designates one of them: 1 to 3 mean index 0 to 2; 0 and below (all freed) and -1 mean none.

#include "core/BackendRecords.h"
#include "core/ButtonInfo.h"
#include "core/CatalogueRecords.h"
#include "core/PlimmoJson.h"
#include "core/PlimmoModel.h"
#include "core/PlimmoSpriteTable.h"
#include "core/StatsRecords.h"
#include "core/StoreKeys.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Sprite;
class Store;
class Texture2D;
} // namespace engine

namespace plimmo {

class RModel : public PlimmoModel, public PlimmoSpriteTable {
public:
    static constexpr int MaxNumberOfSprinkles = 3;
    // The text resource of the built-in catalogue.
    static constexpr std::string_view kCatalogueResource = "plimmoApiSLimes_ALL_Sample 3";

    // ---- set on the scene
    // The landing's first frame reopens the login route when a catalogue slime opened before.
    bool hasLandingPage = true;
    std::string LandingPagePlimmoName = "Liquid1"; // not used
    float rateFirstTime = 30;                      // seconds in a slime before the first rate-us prompt
    float rateSecondTimeDay = 1;                   // not read
    float rateTimeAfterCreate = 5;                 // seconds after creating before the rate-us prompt
    std::vector<std::shared_ptr<engine::Sprite>> PlimmoSprites;
    std::vector<std::shared_ptr<engine::Sprite>> CategorySprites;            // "<category> Inactive"
    std::vector<std::shared_ptr<engine::Sprite>> CategorySpritesHighlighted; // "<category> Active"
    std::vector<std::shared_ptr<engine::Sprite>> EmojiSprites;
    std::vector<std::shared_ptr<engine::Sprite>> MessageSprites;
    std::vector<std::shared_ptr<engine::Sprite>> FingerActionSprites;
    std::string CategoryPlimmoPath = "CategorizedPlimmo"; // a stored catalogue reply; not read back
    std::string DevicePlimmoPath{StoreKeys::DevicePlimmo};
    std::string SavedPlimmoPath{StoreKeys::SavedPlimmo};
    std::string DevicePlimmoFavoritePath{StoreKeys::DeviceFavoritePlimmo};
    float variableSpeed = 0.5f; // recipe amount one pouring frame adds
    // Ask the backend for the featured items at start-up.
    bool featuredCategory = true;

    // ---- state the screens read
    // Slimes the last merge found missing on the backend; rebuilt by every merge.
    std::vector<PlimmoJsonOwnResponse> UnsavedPlimmosToServer;
    // The own list in memory, newest first.
    std::vector<PlimmoJsonOwnResponse> PlimmoProfile;

    // A slime is open and playable: the UI root says so; a scene without one reads the flag set here.
    bool GetIsInGame() const;
    void SetIsInGame(bool inGame) { isInGame = inGame; }

    // ---- the catalogue
    // The text of the built-in catalogue resource; "" (one log line) when it is missing.
    std::string GetInitLocalCategoriezedPlimmo() const;
    // The built-in catalogue, read and parsed on every call; an empty holder when nothing parses.
    CategoryHolder GetMainMenu() const;
    // The first catalogue slime with that identifier; else one drawn at random among the categories
    // that hold slimes; none when no category holds any.
    std::optional<PlimmoInfo> GetPlimmoInfo(const std::string& id) const;
    // The slimes of the category named by the part of plimmo.ID before its first '-', with index (out)
    // the last position of plimmo.ID in it (0 when absent); none (index 0) when no category matches.
    std::optional<std::vector<PlimmoInfo>> GetCategoryFromSlime(const PlimmoJson& plimmo, int& index) const;

    // ---- the own list
    // Reads "DevicePlimmo": empty (or unreadable) gives an empty list and leaves PlimmoProfile as it is;
    // otherwise PlimmoProfile := the stored records, returned.
    std::vector<PlimmoJsonOwnResponse> LoadLocalProfile();
    // PlimmoProfile, loaded first when it is empty.
    const std::vector<PlimmoJsonOwnResponse>& GetProfilePlimmo();
    // Writes PlimmoProfile to "DevicePlimmo" and flushes the store.
    void SavePlimmoLocally();
    // Finishes the slime under creation: the non-empty sprinkle slots, a new id from the counter, the
    // shape, the glue and the local date and time; a copy first in the own list, the preview picture
    // moved to "/" + id, the upload, the store. Nothing while no slime is under creation.
    void AddCreatedPlimmo();
    // A copy first in the own list, uploaded, stored (a community slime taken into the own list).
    void AddNewPlimmo(const PlimmoJsonOwnResponse& plimmo);
    // Removes every own slime with that id, stores, asks the backend to delete it.
    void DeleteCreatedPlimmo(const std::string& id);
    // Marks the last own slime with that id as shared, then stores (also when none has it).
    void SetPlimmoUploaded(const std::string& id);

    // ---- the saved list (never cached)
    std::vector<PlimmoJsonOwnResponse> LoadSavedProfile() const;
    std::vector<PlimmoJsonOwnResponse> GetSavedPlimmo() const { return LoadSavedProfile(); }
    // A copy first in the saved list, written and flushed; the same slime twice is listed twice.
    void SaveFromCommunity(const PlimmoJsonOwnResponse& plimmo);
    // Removes every saved slime with that id and writes the list (no flush, no backend call).
    void DeleteSavedPlimmo(const std::string& id);

    // The favourites category: made and stored as "Favorite" when the key is empty.
    const PlimmoCategories& GetFavoritePlimmo();

    // ---- upload queue and merge
    // Keeps the slime in the next queue slot "Save-" + n and counts "unSave" up.
    void SaveCurrentPlimmoTolocal(const PlimmoJson& t);
    // Merges the backend's own-slime list into the own list (backend ids, slimes only the backend has),
    // collects the slimes the backend lacks, sets "Preview" to the own count, stores, and hands the
    // collected slimes to the root's PostUnsavedPlimmos.
    void SyncPlimmos(const APIProfilePlimmo& data);

    // ---- the slime under creation
    // A new record with initial values.
    void ResetTempPlimmo() { _tempCreating = std::make_shared<PlimmoJsonOwnResponse>(); }
    // The recipe back to 0 (the wizard enters or leaves the recipe step).
    void ResetTempPlimmoVariables();
    // The record; nullptr while no slime is under creation.
    PlimmoJsonOwnResponse* GetCreatePlimmo() { return _tempCreating.get(); }
    void SetName(const std::string& name);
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
    void SetGlue(float v);
    void SetBorax(float v);
    void SetWater(float v);
    float GetGlue() const;
    float GetWater() const;
    // Borax above 100 is first set back to 100.
    float GetBorax();
    // Glue at least 30, water and borax at least 8 (the naming step opens).
    void FixIngredientsLimits();
    // Icon := path (relative to the data folder, "/Prev_3.jpg"), then its picture is read into Image.
    void SetTempIconPath(const std::string& path);
    // Shows the record's Icon picture in the image and keeps it in Image.
    void SetSpriteToImage(engine::Image* image);

    // ---- pictures (routines on this component; they end with it)
    // Reads "file://" + data folder + path; a picture becomes Image (Base64 JPEG) of the record under
    // creation at the start.
    engine::Routine LoadTexture(std::string path);
    // The same, and the image (when still there) shows the whole picture, pivot at its centre.
    engine::Routine LoadTextureForImage(std::string path, engine::Ref<engine::Image> image);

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
    // Takes group id (0 to 2; others ignored) out of the mixing bowl and frees its slot with an empty
    // record; the other slots keep theirs.
    void RemoveSprinkle(int id);
    bool IsSprinkleSlotFree(int index) const { return InSlots(index) && freeSpaces[index]; }
    int CurrentSprinkleSlotNumber() const { return _tempSprinklesID; }

    // ---- usage statistics
    // One opening of a catalogue slime; nothing for an empty identifier. Each holder counts on its own:
    // a featured opening counts in the featured holder even when the main one knows the slime already.
    void AddClickStats(const std::string& id, bool featured);
    // The time played in a catalogue slime, in whole seconds; a new entry also counts one opening.
    void AddTimeStats(const std::string& id, int secondSpent, bool featured);
    // "Stats" := the main holder; flush.
    void SaveStatsLocaly();
    // The same when the main holder exists.
    void UploadStats();
    void UploadingStates(bool connected);
    // Sends the main holder to the backend (nothing in the app starts it): taken, "Stats" is cleared;
    // refused or failed, it tries again while `count` is below 3, then keeps them with SaveStatsLocaly.
    engine::Routine UploadStatsToServer(int count);
    const std::optional<StatsHolder>& GetCategoryStats() const { return _categoryStats; }
    std::optional<StatsHolder>& GetFeaturedStats() { return _featuredStats; }

    // ---- rating: one frame later the root's RateTheApp, unless the device is not registered
    void PostRating(int stars, const std::string& comment);

    // ---- tables
    // The picker button, then ten colour swatches.
    std::vector<ButtonInfo> GetColors() const;
    // One "Temp.BG" button per background texture of the scene model.
    std::vector<ButtonInfo> GetBackgrounds() const;
    // One "Temp.Set.Sprikles.Type" button per sprinkle template of the scene model.
    std::vector<ButtonInfo> GetSprinkles() const;
    // The row colour of a category; any other name gets a new random colour on every call.
    engine::Color GetCategoryColor(const std::string& name) const;
    // First sprite of that exact name in its table, or nullptr.
    std::shared_ptr<engine::Sprite> GetSpecificPlimmoSprite(const std::string& id) const override;
    std::shared_ptr<engine::Sprite> GetCategorySprite(const std::string& id) const;
    std::shared_ptr<engine::Sprite> GetCategorySpriteHighlighted(const std::string& id) const;
    std::shared_ptr<engine::Sprite> GetEmojiSprite(const std::string& id) const;

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static bool InSlots(int index) { return index >= 0 && index < MaxNumberOfSprinkles; }
    SingleSprinkle* CurrentSlot();
    engine::Store* StoreOrLog(std::string_view step) const;
    void WriteOwnList(engine::Store& store);
    void MovePreview(const std::string& icon, const std::string& id) const;
    void KeepPicture(const std::shared_ptr<engine::Texture2D>& texture,
                     const std::shared_ptr<PlimmoJsonOwnResponse>& record) const;
    engine::Routine Posting(int stars, std::string comment);

    bool isInGame = false;
    std::shared_ptr<PlimmoJsonOwnResponse> _tempCreating;
    std::array<SingleSprinkle, MaxNumberOfSprinkles> _tempSprinkles{};
    std::array<bool, MaxNumberOfSprinkles> freeSpaces{true, true, true};
    int _tempSprinklesID = -1;
    std::optional<StatsHolder> _categoryStats;
    std::optional<StatsHolder> _featuredStats;
    std::optional<PlimmoCategories> _favoritePlimmo;
};

} // namespace plimmo
