#pragma once
// What the backend client asks of the daily-reward pop-up: show the coins just granted. Implemented
// by the pop-up's component; the client finds the first one in the scene (inactive ones too). None:
// one log line.

namespace plimmo {

class DailyPopUpCalls {
public:
    virtual ~DailyPopUpCalls() = default;
    virtual void SetDailyReward(int freeCoins) = 0;
};

} // namespace plimmo
