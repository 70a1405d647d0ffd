#pragma once
// SlimeSession: every way into a slime and out of it. An open stores the slime as the current one
// ("NPlimmo"), has the slime scene rebuild it at once, and holds the open lock; then, in the middle of
// a 0.15 s black fade, switches to the in-game screen and asks the economy whether the slime is open
// (free), must be bought (a dialog) or needs rewarded ads (a dialog per ad). A cancelled gate closes
// the slime again. A close records the play time, fades back, returns to the screen the slime was
// opened from, and once the fade has ended runs the welcome step. One close per open.
//
// A part of the UI root (AppUIPart): on the UI root's object, added by the scene builder; every
// operation is reached through AppUIManager. Its fades are routines of this component. Per frame the
// UI root's handler calls CountPlayTime once the start-up has finished.

#include "core/CatalogueRecords.h"
#include "core/NotificationData.h"
#include "core/PlimmoJson.h"
#include "engine/routine/Routine.h"
#include "screens/AppUIPart.h"
#include "screens/ScreenFade.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace plimmo {

class PriceManager;

class SlimeSession : public AppUIPart {
public:
    using Action = std::function<void()>;

    static constexpr float kBlackFadeSeconds = 0.15f;  // each way, real time
    static constexpr float kActionFadeSeconds = 0.25f; // each way, real time

    // ---- the three opens; each ignored while the open lock is held
    // A single record (the profile's lists, a created slime): always fades to the in-game screen.
    void OpenGame(const PlimmoJsonOwnResponse& plimmoJson);
    // A community card: fades only while the tab bar shows and no community fade runs.
    void OpenGame(const PlimmoJsonOwnResponseCommunity& plimmoJson,
                  const std::vector<PlimmoJsonOwnResponseCommunity>& communities, int id);
    // A catalogue card (home rows, the in-game strip, the welcome slime): fades only while the tab
    // bar shows; otherwise the shown slime is replaced in place.
    void OpenGame(const PlimmoJsonOwnResponse& plimmoJson, const std::vector<PlimmoInfo>& plimmos, int id);
    // Stores the slime as the current one and rebuilds the slime scene, without a fade or a gate.
    void OpenWithoutAnimation(const PlimmoJsonOwnResponse& plimmoJson);
    // The slime is playable; "FirstGameOpen" = 1 the first time.
    void OpenGameIfUnlocked();
    void CreatedNewPlimmo();

    // ---- closing (the category text is not used); nothing while no slime is open
    void ClosePlimmo(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                     bool feature);
    void ClosePlimmoCommunity(const std::string& identifier, const std::string& category, bool defaultPlimmo,
                              bool feature);

    // Runs the action fade (kActionFadeSeconds each way) around `action`.
    void DoFadeRoutine(Action action);

    // ---- the ad and coin gates
    void RunAd(Action cancel);
    // The reward of one watched ad for the slime whose ad gate is open.
    void WatchedAd();
    void CheckBoughtSuccessful(const PlimmoJson& plimmoJson);

    // ---- state
    bool inGame() const { return _inGame; }
    // A slime is built (by an open, not yet closed).
    bool slimeOpen() const { return slimeOpen_; }
    float inGameTime() const { return _inGameTime; }
    // Per frame: the time played, and whether the slime is still playable (the in-game screen shown).
    void CountPlayTime();

private:
    enum class OpenForm { Single, Community, Catalogue };
    struct OpenRequest {
        OpenForm form = OpenForm::Single;
        PlimmoJsonOwnResponse record;
        std::string json; // the record as stored, in its own form
        std::vector<PlimmoJsonOwnResponseCommunity> communities;
        std::vector<PlimmoInfo> plimmos;
        int id = 0;
    };
    // The economy's answer for a slime when the screen is black.
    struct Gate {
        int state = 0; // a PriceManager::ElementState value
        int cost = 0;
    };

    // ---- opening (the screen changes while it is black)
    bool OpensHeld() const;
    void PrepareSlime(const PlimmoJson& record, const std::string& json, const NotificationData& payload);
    void BuildSlime(const PlimmoJson& record, const NotificationData& payload);
    void StoreCurrentSlime(const std::string& json, bool flush);
    bool TabBarShown() const;
    engine::RoutineHandle StartFade(float halfSeconds, Action action, Action after = nullptr);
    void LockButtons(bool unlocked);
    void FadeInOutFromHomeToPlimmo(const OpenRequest& request);
    void ShowInGameScreen(const OpenRequest& request);
    void FillInGameStrip(const OpenRequest& request);
    Action CloseCall(const PlimmoJson& record, bool community);

    // ---- closing
    void Close(const std::string& identifier, bool defaultPlimmo, bool feature, bool toCommunity);
    void FadeInOutFromPlimmoToHome();
    void FadeInOutFromPlimmoToCommunity();
    void ReturnBySaved(int saved, int profileBack);
    void ReturnToList(bool savedList);

    // ---- the gates
    Gate ReadGate(const std::string& id) const;
    void ApplyGate(const OpenRequest& request, const Gate& gate);
    void CostGate(const OpenRequest& request, int cost);
    void AdGate(const OpenRequest& request);
    void PlayAdInStrip(const PlimmoJson& record, engine::Button* close);
    void ReopenAdDialog();
    void OpenNotEnoughCoins(Action closeAction);
    void HighlightInStrip(const PlimmoJson& record);
    void LogBoughtItem(const std::string& id, int cost);

    ScreenFade fade_;
    engine::RoutineHandle fading; // the running fade of a community-list open
    float _inGameTime = 0;        // seconds in the slime now open
    bool _inGame = false;         // a slime is open and playable
    bool _openedRate = false;     // the rate-us timer is armed for this slime
    int _rateState = 0;           // "Rate" when the slime opened
    PlimmoJson _adsJson;          // the slime whose ad gate is open
    bool slimeOpen_ = false;
};

} // namespace plimmo
