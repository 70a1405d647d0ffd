/*
 * Holds the app's data: the catalogue from the resources, the slime lists kept in the key-value
 * store, the slime being made with its sprinkle slots, the usage counts and the tables behind the
 * buttons. Setters fill _tempCreating and the slots; AddCreatedPlimmo turns them into a listed
 * record, moves the preview, hands the slime to the PlimmoApp root and writes the list. The own
 * list is cached in PlimmoProfile and written back whole. Services are looked up when needed, and
 * a step whose service is missing does nothing. Picture loads, ratings and statistics uploads run
 * as routines across frames.
 */
#include "core/RModel.h"

#include "core/CategoryColors.h"
#include "core/ContentSprinklerRemoval.h"
#include "core/CreatedPlimmoId.h"
#include "core/OwnListMerge.h"
#include "core/PlimmoApp.h"
#include "core/PlimmoNotifications.h"
#include "core/StoredSlimeList.h"
#include "core/UIRoot.h"
#include "core/WModel.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/files/DataFolder.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpTexture.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"
#include "engine/time/Culture.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace plimmo {

namespace {

// The cap applies to the old value, before the amount is added: 95 plus 10 gives 105, and another
// 10 gives 110, not 115. GetBorax caps again when it reads.
void AddClamped(float& value, float amount) {
    value = std::min(value, 100.0f) + amount;
}

// The pointer leads into the vector and is good until the next entry is appended; CountIn uses it
// at once and appends only when it is null.
CategoryStats* FindStats(StatsHolder& stats, const std::string& id) {
    auto found = std::find_if(stats.holder.begin(), stats.holder.end(),
                              [&](const CategoryStats& s) { return s.identifier == id; });
    return found == stats.holder.end() ? nullptr : &*found;
}

// One event of a catalogue slime counted in a holder: an entry it knows gets `count`, an unknown one
// is appended as `fresh`.
template <class Count>
void CountIn(std::optional<StatsHolder>& holder, const std::string& id, const CategoryStats& fresh,
             Count count) {
    // The holder comes into being with the first event, and UploadStats reads a missing one as
    // nothing to write.
    if (!holder) holder.emplace();
    if (CategoryStats* known = FindStats(*holder, id))
        count(*known);
    else
        holder->holder.push_back(fresh);
}

// Empty entries are skipped, and of two sprites with the same name the earlier one wins.
std::shared_ptr<engine::Sprite> FindSprite(const std::vector<std::shared_ptr<engine::Sprite>>& table,
                                           const std::string& id) {
    auto found =
        std::find_if(table.begin(), table.end(), [&](const auto& s) { return s && s->name() == id; });
    return found == table.end() ? nullptr : *found;
}

// The write stays in the store either way; a failed flush is retried by the next one.
void Flush(engine::Store& store, std::string_view what) {
    if (const engine::SaveResult saved = store.Save(); !saved.ok)
        engine::Log::Error("RModel: " + std::string(what) + " reached the store but not its file (" +
                           saved.message + ")");
}

// The text a swatch button carries: a JSON object with r, g, b and a, each number written by
// Culture::FormatFloat.
std::string ColorText(const engine::Color& c) {
    using engine::Culture;
    return "{\"r\":" + Culture::FormatFloat(c.r) + ",\"g\":" + Culture::FormatFloat(c.g) +
           ",\"b\":" + Culture::FormatFloat(c.b) + ",\"a\":" + Culture::FormatFloat(c.a) + "}";
}

} // namespace

// ---- the catalogue

std::string RModel::GetInitLocalCategoriezedPlimmo() const {
    // A world made without resources (some tests) reads the default folders.
    const engine::Resources* resources = world().Service<engine::Resources>();
    const engine::Resources defaults(engine::Resources::DefaultRoots(engine::Environment::Process()));
    auto text = (resources ? *resources : defaults).LoadText(kCatalogueResource);
    if (!text) {
        engine::Log::Error("RModel: the built-in catalogue \"" + std::string(kCatalogueResource) +
                           "\" is missing; home shows no rows");
        return {};
    }
    return text->text;
}

// The catalogue is read and parsed again on every call, so callers own the result and may take it
// apart. A failed parse returns a fresh empty holder, not the one that may be half filled.
CategoryHolder RModel::GetMainMenu() const {
    const std::string text = GetInitLocalCategoriezedPlimmo();
    CategoryHolder holder;
    if (text.empty() || !engine::json::FromJson(text, holder, {.what = "the built-in catalogue"})) return {};
    return holder;
}

// An id the catalogue knows gives that slime; any other id gives a random one. The row is drawn
// first and then a slime within it, so the odds depend on the row: with rows of 2 and 10 slimes,
// an even draw gives each slime of the short row 1 in 4 and each of the long row 1 in 20.
std::optional<PlimmoInfo> RModel::GetPlimmoInfo(const std::string& id) const {
    const CategoryHolder catalogue = GetMainMenu();
    std::vector<const PlimmoCategories*> withSlimes;
    for (const PlimmoCategories& category : catalogue.data) {
        for (const PlimmoInfo& slime : category.slimes)
            if (slime.identifier == id) return slime;
        // Rows without slimes stay out of the draw, so the second Range below has at least one
        // index to choose from. The pointers lead into the local catalogue and are not used after
        // it is gone.
        if (!category.slimes.empty()) withSlimes.push_back(&category);
    }
    auto* random = world().Service<engine::Random>();
    if (withSlimes.empty() || !random) return std::nullopt;
    // The size is passed as the upper end, which therefore has to be exclusive: with 3 rows the
    // indices are 0 to 2.
    const PlimmoCategories& drawn = *withSlimes[random->Range(0, static_cast<int>(withSlimes.size()))];
    return drawn.slimes[random->Range(0, static_cast<int>(drawn.slimes.size()))];
}

std::optional<std::vector<PlimmoInfo>> RModel::GetCategoryFromSlime(const PlimmoJson& plimmo,
                                                                    int& index) const {
    // Zero stands both for the first slime and for a slime its row does not contain, so the index
    // alone does not prove a match.
    index = 0;
    // The part of the id before the first dash names the row: "a-1" looks in row "a". Without a
    // dash, find gives npos and substr takes the whole id.
    const std::string category = plimmo.ID.substr(0, plimmo.ID.find('-'));
    CategoryHolder catalogue = GetMainMenu();
    for (PlimmoCategories& row : catalogue.data) {
        if (row.identifier != category) continue;
        for (std::size_t i = 0; i < row.slimes.size(); ++i)
            if (row.slimes[i].identifier == plimmo.ID) index = static_cast<int>(i);
        // The catalogue is this call's own copy, so the row can be moved out of it.
        return std::move(row.slimes);
    }
    return std::nullopt;
}

// ---- the own list
// Every change of the own list starts from the stored one: a list not read yet this launch would
// otherwise be written over by the change.

engine::Store* RModel::StoreOrLog(std::string_view step) const {
    auto* store = world().Service<engine::Store>();
    if (!store) engine::Log::Error("RModel: no key-value store; " + std::string(step) + " keeps nothing");
    return store;
}

// When nothing can be read the result is empty, but PlimmoProfile keeps what it held; a successful
// read replaces it.
std::vector<PlimmoJsonOwnResponse> RModel::LoadLocalProfile() {
    engine::Store* store = StoreOrLog("reading the own list");
    auto stored = store ? StoredSlimeList::Read(*store, DevicePlimmoPath) : std::nullopt;
    if (!stored) return {};
    PlimmoProfile = std::move(*stored);
    return PlimmoProfile;
}

// An empty list counts as not read yet, so a player without slimes causes a read of the store on
// each call. The methods that change the list call this for its loading and ignore the result.
const std::vector<PlimmoJsonOwnResponse>& RModel::GetProfilePlimmo() {
    if (PlimmoProfile.empty()) LoadLocalProfile();
    return PlimmoProfile;
}

void RModel::WriteOwnList(engine::Store& store) {
    StoredSlimeList::Write(store, DevicePlimmoPath, PlimmoProfile);
    Flush(store, "the own list");
}

void RModel::SavePlimmoLocally() {
    if (engine::Store* store = StoreOrLog("saving the own list")) WriteOwnList(*store);
}

void RModel::AddCreatedPlimmo() {
    if (!_tempCreating) {
        engine::Log::Warning("RModel: no slime is under creation; nothing is added to the own list");
        return;
    }
    engine::Store* store = StoreOrLog("adding the created slime");
    auto* clock = world().Service<engine::Clock>();
    if (!store || !clock) return;
    PlimmoJsonOwnResponse& created = *_tempCreating;
    // A new list, because copies of a record share their sprinkles by pointer: filling the old one
    // could change a slime already listed.
    created.Sprinkle = std::make_shared<Sprinkles>();
    // Slots without a type are left out and the rest close up: with slots 1 and 3 filled, the
    // record gets two entries.
    for (const SingleSprinkle& slot : _tempSprinkles)
        if (!slot.Type.empty()) created.Sprinkle->PerSprinkle.push_back(slot);

    // The id takes the current counter and the next one is stored: 7 goes into this id and 8 is
    // kept for the slime after it. The new counter is set before WriteOwnList, so the flush there
    // covers both the counter and the list.
    const int counter = store->GetInt(StoreKeys::NextPlimmoId);
    created.ID = CreatedPlimmoId::Make(counter, created.ShapeName, created.Glue, clock->LocalNow());
    store->SetInt(StoreKeys::NextPlimmoId, counter + 1);

    // Copied after the id and the sprinkles are set, since both the listed record and the one
    // handed to the root come from this copy.
    PlimmoJsonOwnResponse copy = PlimmoJsonOwnResponse::CopyOf(created);
    GetProfilePlimmo();
    PlimmoProfile.insert(PlimmoProfile.begin(), copy);
    MovePreview(created.Icon, created.ID);
    if (PlimmoApp* root = app()) root->SaveNewPlimmo(copy.ConvertTo());
    WriteOwnList(*store);
}

void RModel::MovePreview(const std::string& icon, const std::string& id) const {
    // The slime is kept whatever happens to its picture: a lost picture only leaves its card blank.
    auto* data = world().Service<engine::DataFolder>();
    // The picture takes the slime's id as its file name, with nothing appended. The checks below
    // run in order and the first that fails ends the attempt; the test for an existing target
    // comes before the move, so another slime's picture is not replaced.
    const std::string target = "/" + id;
    if (!data) {
        engine::Log::Error("RModel: no data folder; the preview of \"" + id + "\" stays where it is");
    } else if (!engine::DataFolder::IsSafeFileName(target) || !engine::DataFolder::IsSafeFileName(icon)) {
        engine::Log::Error("RModel: the preview \"" + icon + "\" or the id \"" + id +
                           "\" cannot name a file; the picture is not moved");
    } else if (data->Exists(target)) {
        engine::Log::Error("RModel: a picture named \"" + id + "\" exists already; the preview is not moved");
    } else if (!data->Move(icon, target)) {
        engine::Log::Error("RModel: the preview \"" + icon + "\" could not be moved to \"" + target + "\"");
    }
}

// Keeps the id the slime came with and does not look for a duplicate: adding the same id twice
// lists it twice, the newer one in front. The argument must not be an element of PlimmoProfile,
// because it is read again after the insert has shifted the elements.
void RModel::AddNewPlimmo(const PlimmoJsonOwnResponse& plimmo) {
    GetProfilePlimmo();
    PlimmoProfile.insert(PlimmoProfile.begin(), PlimmoJsonOwnResponse::CopyOf(plimmo));
    if (PlimmoApp* root = app()) root->SaveNewPlimmo(plimmo.ConvertTo());
    SavePlimmoLocally();
}

void RModel::DeleteCreatedPlimmo(const std::string& id) {
    GetProfilePlimmo();
    // Removes all records with the id, not just the first. An unknown id removes nothing, yet the
    // list is still written and the root is still asked to delete.
    std::erase_if(PlimmoProfile, [&](const PlimmoJsonOwnResponse& p) { return p.ID == id; });
    SavePlimmoLocally();
    if (PlimmoApp* root = app()) root->DeletePlimmo(id);
}

void RModel::SetPlimmoUploaded(const std::string& id) {
    GetProfilePlimmo();
    // Searches from the back, so of two records with the same id the one nearer the end of the
    // list is marked.
    auto last = std::find_if(PlimmoProfile.rbegin(), PlimmoProfile.rend(),
                             [&](const PlimmoJsonOwnResponse& p) { return p.ID == id; });
    if (last != PlimmoProfile.rend()) last->uploaded = true;
    SavePlimmoLocally();
}

// ---- the saved list

std::vector<PlimmoJsonOwnResponse> RModel::LoadSavedProfile() const {
    engine::Store* store = StoreOrLog("reading the saved list");
    auto stored = store ? StoredSlimeList::Read(*store, SavedPlimmoPath) : std::nullopt;
    return stored ? std::move(*stored) : std::vector<PlimmoJsonOwnResponse>{};
}

void RModel::SaveFromCommunity(const PlimmoJsonOwnResponse& plimmo) {
    engine::Store* store = StoreOrLog("saving a community slime");
    if (!store) return;
    // The saved list has no copy in memory: each change reads the stored list, edits it and writes
    // it back whole.
    std::vector<PlimmoJsonOwnResponse> saved = LoadSavedProfile();
    saved.insert(saved.begin(), PlimmoJsonOwnResponse::CopyOf(plimmo));
    StoredSlimeList::Write(*store, SavedPlimmoPath, saved);
    Flush(*store, "the saved list");
}

void RModel::DeleteSavedPlimmo(const std::string& id) {
    engine::Store* store = StoreOrLog("deleting a saved slime");
    if (!store) return;
    std::vector<PlimmoJsonOwnResponse> saved = LoadSavedProfile();
    std::erase_if(saved, [&](const PlimmoJsonOwnResponse& p) { return p.ID == id; });
    StoredSlimeList::Write(*store, SavedPlimmoPath, saved);
}

const PlimmoCategories& RModel::GetFavoritePlimmo() {
    // The cached row is reused only while it has slimes; an empty one is rebuilt from the store on
    // the next call, which ends any reference to it handed out before.
    if (_favoritePlimmo && !_favoritePlimmo->slimes.empty()) return *_favoritePlimmo;
    _favoritePlimmo.emplace();
    engine::Store* store = StoreOrLog("reading the favourites");
    if (!store) return *_favoritePlimmo;
    const std::string text = store->GetString(DevicePlimmoFavoritePath);
    std::string why;
    if (text.empty()) {
        // First use: a named row without slimes is stored, so later reads find text to parse.
        _favoritePlimmo->name = "Favorite";
        store->SetString(DevicePlimmoFavoritePath, engine::json::ToJson(*_favoritePlimmo));
    } else if (PlimmoCategories read; StoredSlimeList::Parse(text, read, why)) {
        *_favoritePlimmo = std::move(read);
    } else {
        // The row returned here is empty and unnamed, and the text that failed to parse is handed
        // over with the reason.
        StoredSlimeList::KeepUnreadable(*store, DevicePlimmoFavoritePath, text, why);
    }
    return *_favoritePlimmo;
}

// ---- upload queue and merge

void RModel::SaveCurrentPlimmoTolocal(const PlimmoJson& t) {
    engine::Store* store = StoreOrLog("queueing a slime");
    if (!store) return;
    const int n = store->GetInt(StoreKeys::UnsavedCount);
    // The slot is written before the count is raised, so the count does not cover a slot still to
    // be filled. With a count of 2 the slime goes into slot 2 and the count becomes 3.
    store->SetString(std::string(StoreKeys::UnsavedSlotPrefix) + std::to_string(n), engine::json::ToJson(t));
    store->SetInt(StoreKeys::UnsavedCount, n + 1);
}

void RModel::SyncPlimmos(const APIProfilePlimmo& data) {
    engine::Store* store = StoreOrLog("merging the own list");
    if (!store) return;
    auto stored = StoredSlimeList::Read(*store, DevicePlimmoPath);
    // Without a readable stored list the merge starts from the one in memory, and Run is told so
    // by has_value.
    if (stored) PlimmoProfile = std::move(*stored);
    UnsavedPlimmosToServer = OwnListMerge::Run(*store, PlimmoProfile, stored.has_value(), data);
    store->SetInt(StoreKeys::Preview, static_cast<int>(PlimmoProfile.size()));
    // The merged list is stored before the root is asked to post, so it is already kept when the
    // posting begins.
    WriteOwnList(*store);
    if (PlimmoApp* root = app()) root->PostUnsavedPlimmos(UnsavedPlimmosToServer);
}

// ---- the slime under creation

void RModel::ResetTempPlimmoVariables() {
    if (!_tempCreating) return;
    // Clears just the three recipe values; name, shape, colour and background stay as chosen.
    _tempCreating->Water = _tempCreating->Borax = _tempCreating->Glue = 0;
}

void RModel::SetName(const std::string& name) {
    if (_tempCreating) _tempCreating->Name = name;
}

void RModel::SetShape(const std::string& shape) {
    if (_tempCreating) _tempCreating->ShapeName = shape;
}

void RModel::SetType(const std::string& t) {
    if (_tempCreating) _tempCreating->Type = t;
}

void RModel::SetColor(float r, float g, float b, float a) {
    if (_tempCreating) _tempCreating->PlimmoColor = engine::Color(r, g, b, a);
}

void RModel::SetBackground(const std::string& bg) {
    // The other setters ignore a call when no slime is under creation, but this one starts a slime
    // first. The next line relies on ResetTempPlimmo having made the record.
    if (!_tempCreating) ResetTempPlimmo();
    _tempCreating->Background = bg;
}

void RModel::AddGlue(float glue) {
    if (_tempCreating) AddClamped(_tempCreating->Glue, glue);
}

void RModel::AddBorax(float b) {
    if (_tempCreating) AddClamped(_tempCreating->Borax, b);
}

void RModel::AddWater(float s) {
    if (_tempCreating) AddClamped(_tempCreating->Water, s);
}

void RModel::SetGlue(float v) {
    if (_tempCreating) _tempCreating->Glue = v;
}

void RModel::SetBorax(float v) {
    if (_tempCreating) _tempCreating->Borax = v;
}

void RModel::SetWater(float v) {
    if (_tempCreating) _tempCreating->Water = v;
}

float RModel::GetGlue() const {
    return _tempCreating ? _tempCreating->Glue : 0;
}

float RModel::GetWater() const {
    return _tempCreating ? _tempCreating->Water : 0;
}

// Writes the cap back as well as returning it, which is why it is not const: a value of 105 reads
// as 100 and is 100 from then on.
float RModel::GetBorax() {
    if (!_tempCreating) return 0;
    _tempCreating->Borax = std::min(_tempCreating->Borax, 100.0f);
    return _tempCreating->Borax;
}

// Raises values that are too low and leaves higher ones alone, with no upper limit: glue of 12
// becomes 30, glue of 45 stays 45.
void RModel::FixIngredientsLimits() {
    if (!_tempCreating) return;
    _tempCreating->Glue = std::max(30.0f, _tempCreating->Glue);
    _tempCreating->Water = std::max(8.0f, _tempCreating->Water);
    _tempCreating->Borax = std::max(8.0f, _tempCreating->Borax);
}

void RModel::SetTempIconPath(const std::string& path) {
    if (!_tempCreating) return;
    _tempCreating->Icon = path;
    // The path is set at once, but Image is filled when the routine has read the picture, so the
    // two can disagree for a while.
    StartRoutine(LoadTexture(path));
}

void RModel::SetSpriteToImage(engine::Image* image) {
    if (!_tempCreating) return;
    StartRoutine(LoadTextureForImage(_tempCreating->Icon, image));
}

// ---- pictures

namespace {

// Reads a picture of the data folder through its "file://" address; nullptr (logged) when there is no
// folder or HTTP client, the name is refused or the bytes are no picture.
struct PictureRead {
    // Kept as a member so that the operation lives in the calling routine's frame for as long as
    // it waits.
    engine::HttpOperation op;

    // False means that no request was sent, and the caller must not wait on op.
    bool Start(const engine::World& world, const std::string& path) {
        auto* data = world.Service<engine::DataFolder>();
        auto* http = world.Service<engine::HttpClient>();
        if (!data || !http) {
            engine::Log::Error("RModel: no data folder or HTTP client; the picture \"" + path +
                               "\" is not read");
            return false;
        }
        auto url = data->FileUrl(path);
        if (!url) return false;
        op = http->Send(engine::HttpRequest::Get(*url));
        return true;
    }
};

} // namespace

// Whatever format the file had, the picture is encoded again as JPEG. Without a record, the case
// when no slime was under creation as the load began, nothing is kept.
void RModel::KeepPicture(const std::shared_ptr<engine::Texture2D>& texture,
                         const std::shared_ptr<PlimmoJsonOwnResponse>& record) const {
    if (!record) return;
    const std::vector<std::uint8_t> jpeg = texture->EncodeToJPG();
    record->Image = engine::crypto::Base64Encode(
        std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size()));
}

// The same load without a picture on screen to fill; only the record receives the result.
engine::Routine RModel::LoadTexture(std::string path) {
    return LoadTextureForImage(std::move(path), nullptr);
}

engine::Routine RModel::LoadTextureForImage(std::string path, engine::Ref<engine::Image> image) {
    // The record is held from the start: a load that ends after a new slime was started writes into
    // the one it was started for.
    std::shared_ptr<PlimmoJsonOwnResponse> record = _tempCreating;
    PictureRead read;
    if (!read.Start(world(), path)) co_return;
    co_await read.op.Completion();
    auto texture = engine::TextureFromResponse(read.op.response());
    // A failed read ends here, so the image on screen and the record keep what they had.
    if (!texture) co_return;
    // An image destroyed meanwhile reads as empty.
    if (image) image->SetSprite(engine::Sprite::Create(texture));
    KeepPicture(texture, record);
}

// ---- sprinkle slots

void RModel::InitSprinkles() {
    // With -1 no slot is chosen, so the slot setters do nothing. The marks in freeSpaces are left
    // alone; SetSprinklesID with 0 or less frees them all.
    _tempSprinklesID = -1;
    _tempSprinkles = {};
}

// Returns the index of the first free slot, counted from 0, but selects it by an id counted from
// 1: with slot 0 taken it returns 1 and selects 2. The slot is not marked as taken here;
// SetSprinklesID does that. When all are taken it returns MaxNumberOfSprinkles and the selection
// stays.
int RModel::GetSprinkleID() {
    for (int i = 0; i < MaxNumberOfSprinkles; ++i)
        if (freeSpaces[i]) {
            _tempSprinklesID = i + 1;
            return i;
        }
    return MaxNumberOfSprinkles;
}

void RModel::SetSprinklesID(int i) {
    // Ids run from 1 to MaxNumberOfSprinkles: 2 takes freeSpaces[1]. A higher id changes nothing,
    // while 0 or less frees all slots and leaves none selected.
    if (i > MaxNumberOfSprinkles) return;
    if (i <= 0)
        freeSpaces.fill(true);
    else
        freeSpaces[i - 1] = false;
    _tempSprinklesID = i;
}

SingleSprinkle* RModel::CurrentSlot() {
    // Turns the id into an index. The unselected values 0 and -1 give negative indices, which
    // InSlots has to refuse before the array is read.
    const int index = _tempSprinklesID - 1;
    return InSlots(index) ? &_tempSprinkles[index] : nullptr;
}

const SingleSprinkle* RModel::GetCurrentSingleSprinkle() const {
    const int index = _tempSprinklesID - 1;
    return InSlots(index) ? &_tempSprinkles[index] : nullptr;
}

void RModel::SetSprinklesType(const std::string& s) {
    if (SingleSprinkle* slot = CurrentSlot()) slot->Type = s;
}

void RModel::SetSprinklesMulti(bool m) {
    if (SingleSprinkle* slot = CurrentSlot()) slot->MultiColors = m;
}

void RModel::SetSprinklesColor(float r, float g, float b, float a) {
    if (SingleSprinkle* slot = CurrentSlot()) {
        slot->SprinkleColor = engine::Color(r, g, b, a);
        // The chosen colour counts only while MultiColors is false, so picking one switches the
        // mixed colours off.
        slot->MultiColors = false;
    }
}

// The id is an index from 0 here, unlike in SetSprinklesID: RemoveSprinkle(1) frees the slot that
// SetSprinklesID(2) took.
void RModel::RemoveSprinkle(int id) {
    if (!InSlots(id)) return;
    // The bowl's type lives above the data model, so the one bowl of the scene is found by what it does.
    auto* bowl = world().FindObjectOfType<ContentSprinklerRemoval>(true);
    if (bowl)
        bowl->RemoveSprinkleAt(id);
    else
        engine::Log::Info("RModel: no bowl takes sprinkles out; the pieces of group " + std::to_string(id) +
                          " stay, their slot is freed");
    freeSpaces[id] = true;
    _tempSprinkles[id] = {};
}

// ---- usage statistics

void RModel::AddClickStats(const std::string& id, bool featured) {
    if (id.empty()) return;
    const CategoryStats fresh{.identifier = id, .used_count = 1};
    const auto opened = [](CategoryStats& s) { ++s.used_count; };
    // A slime opened from the featured row counts in both holders, so the category counts include
    // the featured ones.
    if (featured) CountIn(_featuredStats, id, fresh, opened);
    CountIn(_categoryStats, id, fresh, opened);
}

void RModel::AddTimeStats(const std::string& id, int secondSpent, bool featured) {
    // The first event of a slime starts its use count at 1; later ones add time alone. Thirty
    // seconds and then twenty leave a count of 1 and a time of 50.
    const CategoryStats fresh{.identifier = id, .used_count = 1, .time_spent = secondSpent};
    const auto played = [secondSpent](CategoryStats& s) { s.time_spent += secondSpent; };
    if (featured) CountIn(_featuredStats, id, fresh, played);
    CountIn(_categoryStats, id, fresh, played);
}

void RModel::SaveStatsLocaly() {
    engine::Store* store = StoreOrLog("saving the statistics");
    if (!store) return;
    // Without any event this stores an empty holder over the earlier one; the test in UploadStats
    // prevents that on pause and on quit.
    store->SetString(StoreKeys::Stats, engine::json::ToJson(_categoryStats.value_or(StatsHolder{})));
    Flush(*store, "the statistics");
}

void RModel::UploadStats() {
    if (_categoryStats) SaveStatsLocaly();
}

// The argument is the number of the attempt. Started with 1, it posts up to three times: refusals
// of 1 and 2 start the next attempt at once, and a refusal of 3 saves the counts locally.
engine::Routine RModel::UploadStatsToServer(int count) {
    PlimmoApp* root = app();
    if (!root) co_return;
    // Shared with the callback, which may answer after this frame or, without a client, at once.
    auto accepted = std::make_shared<std::optional<bool>>();
    root->PostState(_categoryStats.value_or(StatsHolder{}), [accepted](bool taken) { *accepted = taken; });
    // The wait holds a plain pointer: this compiler destroys a co_await's temporaries twice, which a
    // captured shared_ptr does not survive.
    const std::optional<bool>* answer = accepted.get();
    // Ends only when the callback has run, so PostState must answer on failure too. The pointer
    // stays good because this routine still holds the shared answer.
    co_await engine::WaitUntil{[answer] { return answer->has_value(); }};
    if (**accepted) {
        if (engine::Store* store = StoreOrLog("clearing the sent statistics")) {
            store->DeleteKey(StoreKeys::Stats);
            Flush(*store, "the statistics");
        }
    } else if (count < 3) {
        StartRoutine(UploadStatsToServer(count + 1));
    } else {
        SaveStatsLocaly();
    }
}

void RModel::UploadingStates(bool connected) {
    (void)connected;
    SaveStatsLocaly();
}

void RModel::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without a quit call, so the counts are stored here as
    // well. Resuming does nothing.
    if (paused) UploadStats();
}

void RModel::OnApplicationQuit() {
    UploadStats();
}

// ---- rating

void RModel::PostRating(int stars, const std::string& comment) {
    StartRoutine(Posting(stars, comment));
}

engine::Routine RModel::Posting(int stars, std::string comment) {
    const auto* store = world().Service<engine::Store>();
    // On a device not yet registered the rating is dropped, not queued.
    if (!store || store->GetInt(StoreKeys::DeviceRegistered) == 0) co_return;
    co_await engine::NextFrame{};
    // The root is looked up after the wait, because it may have changed during that frame.
    if (PlimmoApp* root = app()) root->RateTheApp(stars, comment);
}

bool RModel::GetIsInGame() const {
    PlimmoApp* root = app();
    const UIRoot* ui = root ? root->GetView<UIRoot>() : nullptr;
    // The UI root's own state wins; the isInGame field answers only when there is no root or no
    // UI.
    return ui ? ui->inGame() : isInGame;
}

// ---- tables

std::vector<ButtonInfo> RModel::GetColors() const {
    static constexpr engine::Color kSwatches[] = {
        {1, 0, 0, 1},    {0, 0, 1, 1}, {0.917f, 0.705f, 0.176f, 1}, {0.5f, 0.5f, 0.5f, 1},
        {0, 1, 1, 1},    {1, 0, 1, 1}, {0.976f, 0.482f, 0.501f, 1}, {1, 0.9215686f, 0.0156863f, 1},
        {1, 0.7f, 0, 1}, {0, 1, 0, 1},
    };
    std::vector<ButtonInfo> buttons;
    // The mixed-colours button comes first and has a picture but no colour text; the ten swatches
    // after it have a colour text but no picture, which makes eleven buttons.
    buttons.emplace_back(std::string(PlimmoNotifications::SetTempColorMulti),
                         GetSpecificPlimmoSprite("Color Picker_0"), "", false);
    for (const engine::Color& swatch : kSwatches)
        buttons.emplace_back(std::string(PlimmoNotifications::SetTempColor), nullptr, ColorText(swatch),
                             true);
    return buttons;
}

std::vector<ButtonInfo> RModel::GetBackgrounds() const {
    std::vector<ButtonInfo> buttons;
    // The scene's model is expected on the same object; without it the result is empty. Textures
    // left unset are skipped, and a new sprite is made for the others on each call.
    if (const WModel* scene = gameObject().GetComponent<WModel>())
        for (const auto& texture : scene->BackgroundTextures)
            if (texture)
                buttons.emplace_back(std::string(PlimmoNotifications::SetTempBackground),
                                     engine::Sprite::Create(texture), texture->name(), false);
    return buttons;
}

std::vector<ButtonInfo> RModel::GetSprinkles() const {
    std::vector<ButtonInfo> buttons;
    // The template's name serves twice: it finds the button's picture and is the text the button
    // carries, the same kind of name that SingleSprinkle::Type holds.
    if (const WModel* scene = gameObject().GetComponent<WModel>())
        for (const engine::Template& sprinkle : scene->SprinklesArray)
            buttons.emplace_back(std::string(PlimmoNotifications::SetTempSprinklesType),
                                 GetSpecificPlimmoSprite(sprinkle.name()), sprinkle.name(), false);
    return buttons;
}

engine::Color RModel::GetCategoryColor(const std::string& name) const {
    if (auto* random = world().Service<engine::Random>()) return CategoryColors::Of(name, *random);
    // Static, so that without the service repeated calls go on drawing from one generator instead
    // of starting a new one each time.
    static engine::Random fallback;
    return CategoryColors::Of(name, fallback);
}

// Searches PlimmoSprites alone; the category, highlighted and emoji pictures have tables of their
// own, so the same name can give a different sprite in each.
std::shared_ptr<engine::Sprite> RModel::GetSpecificPlimmoSprite(const std::string& id) const {
    return FindSprite(PlimmoSprites, id);
}

std::shared_ptr<engine::Sprite> RModel::GetCategorySprite(const std::string& id) const {
    return FindSprite(CategorySprites, id);
}

std::shared_ptr<engine::Sprite> RModel::GetCategorySpriteHighlighted(const std::string& id) const {
    return FindSprite(CategorySpritesHighlighted, id);
}

std::shared_ptr<engine::Sprite> RModel::GetEmojiSprite(const std::string& id) const {
    return FindSprite(EmojiSprites, id);
}

} // namespace plimmo
