#pragma once
// StartUpSequence: the UI root's start-up routine, the choice of the landing screen and the welcome
// step. Init finds the screens and tab buttons by object name, sets every screen up in a fixed order
// (each step waits for the previous screen's own set-up routine), lands on the screen the stored keys
// name, binds the tabs, hides the loading panel and switches the UI root's per-frame handler on.
// The welcome step opens the first slime of the welcome category once per launch.
//
// A part of the UI root (AppUIPart): on the UI root's object, added by the scene builder; every
// operation is reached through AppUIManager. Lifecycle:
//   Awake    the default current slime ("NPlimmo") when the store holds none
//   Init     (the UI root's Init waits for it) the set-up above; it can run again (a backend reply
//            asks for a new start-up): a start while one runs waits for that one and adds nothing
//   per frame (the UI root's handler, once Init has finished) the first frame's landing check
//   quit     "MultiBack" = -1

#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "screens/AppUIPart.h"
#include "screens/CatalogueSplit.h"

#include <vector>

namespace plimmo {

class PriceManager;
struct ButtonInfo;

class StartUpSequence : public AppUIPart {
public:
    engine::Routine Init();
    // The landing pop-up route: home, with the terms over it or the welcome step after it.
    void OpenLogin();
    // Opens the welcome slime unless it opened this launch; changes nothing while opens are held.
    void OpenWelcomeSlime();

    // Init has finished: the UI root's per-frame handler runs from now on.
    bool perFrameOn() const { return perFrame_; }
    // The landing is complete (false: the first frame after Init runs the landing check).
    bool landingPage() const { return _landingPage; }
    // Per frame, until the landing is complete.
    void FirstFrameLandingCheck();

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    engine::Routine RunInit();
    void FindScreens();
    void FollowCoins();
    std::vector<ButtonInfo> RecipeButtons() const;
    float CanvasWidth() const;
    engine::Routine SetUpScreens();
    void Land();
    void LandAfterMatch(int multiBack);
    void FinishLandingKeys(bool resetMultiBack);
    void StoreDefaultCurrentSlime();
    void CheckDailyReward();

    CatalogueSplit catalogue_;
    float canvasWidth_ = 0;
    bool perFrame_ = false;
    bool initRunning_ = false;
    bool _landingPage = false;
    engine::Subscription coinsChanged_;
};

} // namespace plimmo
