#pragma once
// Hears what a Simple2DAnimator on the same object plays ("Animatoin" is spelled so).
#include <string>

class ISimple2DAnimator {
public:
    virtual ~ISimple2DAnimator() = default;
    virtual void OnAnimatoinEvent(const std::string& animatoinName, int animatoinID,
                                  const std::string& eventString, float eventFloat, int eventInt) = 0;
    virtual void OnAnimatoinEnd(const std::string& animatoinName, int animatoinID) = 0;
};
