#pragma once
// RecordingBackendCalls: the test double of the backend client. Put it on the root's object (beside
// PlimmoApp) and the root's wrappers hand it every call; it sends nothing and keeps what it was given.

#include "core/BackendCalls.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plimmo::test {

class RecordingBackendCalls : public engine::Component, public BackendCalls {
public:
    void CheckProfile() override { calls.push_back("CheckProfile"); }
    void SaveNewPlimmo(const PlimmoJson& slime) override {
        calls.push_back("SaveNewPlimmo " + slime.ID);
        uploads.push_back(slime);
    }
    void DeletePlimmo(const std::string& id) override { calls.push_back("DeletePlimmo " + id); }
    void PostUnsavedPlimmos(const std::vector<PlimmoJsonOwnResponse>& slimes) override {
        calls.push_back("PostUnsavedPlimmos " + std::to_string(slimes.size()));
        unsaved.push_back(slimes);
    }
    void RateTheApp(int stars, const std::string& comment) override {
        calls.push_back("RateTheApp " + std::to_string(stars) + " " + comment);
    }
    void CheckDailyReward() override { calls.push_back("CheckDailyReward"); }
    void PostFeaturedApp() override { calls.push_back("PostFeaturedApp"); }

    std::vector<std::string> calls;
    std::vector<PlimmoJson> uploads;
    std::vector<std::vector<PlimmoJsonOwnResponse>> unsaved; // one list per PostUnsavedPlimmos
};

} // namespace plimmo::test
