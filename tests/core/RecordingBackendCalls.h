/*
 * Turns each backend call into one line of text, the method's name followed by selected arguments,
 * and appends it to a single list, so a test can check which calls came and in what order.
 * Uploaded slimes are also kept whole for tests that look at their fields. Nothing is reset
 * between calls; a test that wants a fresh count clears the list itself.
 */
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
        // The text holds just the number of slimes; their content goes into the separate list
        // below.
        calls.push_back("PostUnsavedPlimmos " + std::to_string(slimes.size()));
        unsaved.push_back(slimes);
    }
    void RateTheApp(int stars, const std::string& comment) override {
        calls.push_back("RateTheApp " + std::to_string(stars) + " " + comment);
    }
    void CheckDailyReward() override { calls.push_back("CheckDailyReward"); }
    void PostFeaturedApp() override { calls.push_back("PostFeaturedApp"); }
    void MakeCommunitySlimes(const PlimmoJsonOwnResponse& slime, bool isCommunity) override {
        calls.push_back("MakeCommunitySlimes " + slime.ID + (isCommunity ? " on" : " off"));
    }
    void LikeOrDislike(const PlimmoJsonOwnResponse& slime, bool like) override {
        calls.push_back("LikeOrDislike " + slime.ID + (like ? " like" : " dislike"));
    }
    void GetCommunitySlimes(int page, int editors) override {
        calls.push_back("GetCommunitySlimes " + std::to_string(page) + " " + std::to_string(editors));
    }
    void ChangeUsername(const std::string& name) override { calls.push_back("ChangeUsername " + name); }
    // The second argument is left unnamed and out of the record, so a test can check only the
    // identifier.
    void SocialLogin(const std::string& fbID, const std::string&) override {
        calls.push_back("SocialLogin " + fbID);
    }
    // The object passed in is ignored, so a caller waiting for a name gets none from this double.
    void GetFBUserName(const std::string& fbID, engine::GameObject*) override {
        calls.push_back("GetFBUserName " + fbID);
    }
    void ShareByMessage(engine::GameObject*) override { calls.push_back("ShareByMessage"); }
    // Answers at once with `statsAccepted`.
    void PostState(const StatsHolder& stats, std::function<void(bool)> answered) override {
        calls.push_back("PostState " + std::to_string(stats.holder.size()));
        // The callback runs before PostState returns, so a caller sees its answer within the same
        // call. An empty function is skipped because calling one throws.
        if (answered) answered(statsAccepted);
    }

    // Read at the moment of each PostState, so a test must set it before the upload starts.
    bool statsAccepted = true;

    std::vector<std::string> calls;
    std::vector<PlimmoJson> uploads;
    std::vector<std::vector<PlimmoJsonOwnResponse>> unsaved; // one list per PostUnsavedPlimmos
};

} // namespace plimmo::test
