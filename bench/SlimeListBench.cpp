// The own-slime list of a keen player: 100 slimes, each with a 40 KB preview picture kept as Base64 in
// its record (about 5.4 MB of stored text). Measures what the app does with it on the main thread:
//   SavePlimmoLocally  the list written to the SQLite-backed store and flushed (one slime renamed each
//                      time, so every flush writes)
//   LoadLocalProfile   the stored list read and parsed
//   SyncPlimmos        the merge against the same 100 slimes as the backend lists them (their server ids
//                      alternate between two sets, so every merge changes and writes the list)

#include "core/BackendCalls.h"
#include "core/BackendRecords.h"
#include "core/PlimmoApp.h"
#include "core/RModel.h"
#include "engine/crypto/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace {

using namespace plimmo;

constexpr int kSlimes = 100;
constexpr std::size_t kPictureBytes = 40 * 1024;

class SilentBackend : public engine::Component, public BackendCalls {
public:
    void CheckProfile() override {}
    void SaveNewPlimmo(const PlimmoJson&) override {}
    void DeletePlimmo(const std::string&) override {}
    void PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>&) override {}
    void RateTheApp(int, const std::string&) override {}
    void CheckDailyReward() override {}
    void PostFeaturedApp() override {}
    void MakeCommunitySlimes(const PlimmoJsonOwnResponse&, bool) override {}
    void LikeOrDislike(const PlimmoJsonOwnResponse&, bool) override {}
    void GetCommunitySlimes(int, int) override {}
    void ChangeUsername(const std::string&) override {}
    void SocialLogin(const std::string&, const std::string&) override {}
    void GetFBUserName(const std::string&, engine::GameObject*) override {}
    void ShareByMessage(engine::GameObject*) override {}
    void PostState(const StatsHolder&, std::function<void(bool)>) override {}
};

std::vector<PlimmoJsonOwnResponse> KeenPlayersList() {
    std::mt19937 random(7);
    std::vector<PlimmoJsonOwnResponse> slimes;
    for (int i = 0; i < kSlimes; ++i) {
        PlimmoJsonOwnResponse slime;
        slime.ID = std::to_string(i) + "-Star-47.5-3-4-2027 9-05-" + std::to_string(10 + i % 50) + " AM";
        slime.Name = "Slime " + std::to_string(i);
        slime.ShapeName = "Star";
        slime.Glue = 47.5f;
        slime.Borax = 20;
        slime.Water = 12;
        slime.Icon = "/Prev_" + std::to_string(i) + ".jpg";
        slime.Sprinkle = std::make_shared<Sprinkles>();
        slime.Sprinkle->PerSprinkle.push_back({.Type = "Hearts", .MultiColors = true});
        std::string picture(kPictureBytes, '\0');
        for (char& byte : picture)
            byte = static_cast<char>(random());
        slime.Image = engine::crypto::Base64Encode(picture);
        slimes.push_back(std::move(slime));
    }
    return slimes;
}

// A world holding the data model on a root, over a store file of its own.
class ListWorld {
public:
    ListWorld() : folder_(MakeFolder()) {
        world_.MakeCurrent();
        store_ = std::make_shared<engine::Store>(folder_ / "store.db");
        world_.SetService(store_);
        engine::GameObject& root = world_.CreateObject("PlimmoApp");
        root.SetActive(false);
        model_ = &world_.CreateObject("Model", &root).AddComponent<RModel>();
        root.AddComponent<SilentBackend>();
        root.AddComponent<PlimmoApp>().model = model_;
        root.SetActive(true);
        model_->PlimmoProfile = KeenPlayersList();
        model_->SavePlimmoLocally();
    }
    ~ListWorld() {
        world_.Shutdown();
        std::filesystem::remove_all(folder_);
    }

    RModel& model() { return *model_; }
    engine::Store& store() { return *store_; }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "plimmo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }

    std::filesystem::path folder_;
    engine::World world_;
    std::shared_ptr<engine::Store> store_;
    RModel* model_ = nullptr;
};

void BM_SavePlimmoLocally(benchmark::State& state) {
    ListWorld lists;
    int renames = 0;
    for (auto _ : state) {
        lists.model().PlimmoProfile[0].Name = "Renamed " + std::to_string(++renames);
        lists.model().SavePlimmoLocally();
    }
    state.counters["stored_MB"] = static_cast<double>(lists.store().GetString("DevicePlimmo").size()) / 1e6;
}
BENCHMARK(BM_SavePlimmoLocally)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLocalProfile(benchmark::State& state) {
    ListWorld lists;
    for (auto _ : state) {
        auto loaded = lists.model().LoadLocalProfile();
        benchmark::DoNotOptimize(loaded.data());
        if (loaded.size() != kSlimes) state.SkipWithError("the list did not load whole");
    }
}
BENCHMARK(BM_LoadLocalProfile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SyncPlimmos(benchmark::State& state) {
    ListWorld lists;
    APIProfilePlimmo replies[2];
    for (int set = 0; set < 2; ++set) {
        replies[set].status = 200;
        replies[set].data = lists.model().PlimmoProfile;
        for (int i = 0; i < kSlimes; ++i)
            replies[set].data[i]._id = "srv-" + std::to_string(set) + "-" + std::to_string(i);
    }
    int merges = 0;
    for (auto _ : state)
        lists.model().SyncPlimmos(replies[merges++ % 2]);
    if (lists.model().PlimmoProfile.size() != kSlimes) state.SkipWithError("the merge grew the list");
}
BENCHMARK(BM_SyncPlimmos)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
