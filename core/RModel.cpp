#include "core/RModel.h"

#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace plimmo {

namespace {

void AddClamped(float& value, float amount) {
    value = std::min(value, 100.0f) + amount;
}

CategoryStats* FindStats(StatsHolder& stats, const std::string& id) {
    auto found = std::find_if(stats.holder.begin(), stats.holder.end(),
                              [&](const CategoryStats& s) { return s.identifier == id; });
    return found == stats.holder.end() ? nullptr : &*found;
}

} // namespace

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
    if (!_tempCreating) _tempCreating.emplace();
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

void RModel::InitSprinkles() {
    _tempSprinklesID = -1;
    _tempSprinkles = {};
}

int RModel::GetSprinkleID() {
    for (int i = 0; i < MaxNumberOfSprinkles; ++i)
        if (freeSpaces[i]) {
            _tempSprinklesID = i + 1;
            return i;
        }
    return MaxNumberOfSprinkles;
}

void RModel::SetSprinklesID(int i) {
    if (i > MaxNumberOfSprinkles) return;
    if (i <= 0)
        freeSpaces.fill(true);
    else
        freeSpaces[i - 1] = false;
    _tempSprinklesID = i;
}

SingleSprinkle* RModel::CurrentSlot() {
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
        slot->MultiColors = false;
    }
}

void RModel::AddClickStats(const std::string& id, bool featured) {
    if (id.empty()) return;
    if (!_categoryStats) _categoryStats.emplace();
    if (featured && !_featuredStats) _featuredStats.emplace();
    CategoryStats* inFeatured = featured ? FindStats(*_featuredStats, id) : nullptr;
    if (inFeatured) ++inFeatured->used_count;
    if (CategoryStats* known = FindStats(*_categoryStats, id)) {
        ++known->used_count;
        return;
    }
    _categoryStats->holder.push_back({.identifier = id, .used_count = 1});
    if (featured && !inFeatured) _featuredStats->holder.push_back({.identifier = id, .used_count = 1});
}

CategoryHolder RModel::GetMainMenu() const {
    // A world made without resources (some tests) reads the default folders.
    const engine::Resources* resources = world().Service<engine::Resources>();
    const engine::Resources defaults(engine::Resources::DefaultRoots(engine::Environment::Process()));
    auto text = (resources ? *resources : defaults).LoadText(kCatalogueResource);
    if (!text) {
        engine::Log::Error("RModel: the built-in catalogue \"" + std::string(kCatalogueResource) +
                           "\" is missing; home shows no rows");
        return {};
    }
    CategoryHolder holder;
    if (!engine::json::FromJson(text->text, holder, {.what = "the built-in catalogue"})) return {};
    return holder;
}

engine::Color RModel::GetCategoryColor(const std::string& name) const {
    static const engine::Color kPalette[] = {
        engine::Color::FromBytes(255, 138, 170), engine::Color::FromBytes(120, 196, 255),
        engine::Color::FromBytes(255, 196, 92),  engine::Color::FromBytes(150, 220, 140),
        engine::Color::FromBytes(190, 150, 255), engine::Color::FromBytes(255, 160, 110)};
    return kPalette[std::hash<std::string>{}(name) % std::size(kPalette)];
}

void RModel::AddCreatedPlimmo() {
    engine::Log::Info("RModel: the own-slime list is not kept yet; the new slime is not added to it");
}

void RModel::AddTimeStats(const std::string& id, int secondSpent, bool featured) {
    (void)featured;
    engine::Log::Info("RModel: play time is not kept yet (\"" + id + "\", " + std::to_string(secondSpent) +
                      " s)");
}

// replaced by the list merge
void RModel::SyncPlimmos(const APIProfilePlimmo&) {}

} // namespace plimmo
