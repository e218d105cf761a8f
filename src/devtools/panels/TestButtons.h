/*
 * Declares the components behind the developer buttons, each with a single handler without
 * arguments that it names in HANDLERS. Only UITestItemReward keeps anything between presses.
 */
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

// One button each. None does anything without a local player.

namespace ebrin {

// Needs a UIAchivement in the scene as well as the player.
class UITestAchivement : public Component {
public:
    COMPONENT(UITestAchivement, Component)
    HANDLERS(TestUIAchiement)
    void TestUIAchiement();
};

class UITestBerserk : public Component {
public:
    COMPONENT(UITestBerserk, Component)
    HANDLERS(TestBersek)
    void TestBersek();
};

class UITestEndDungeon : public Component {
public:
    COMPONENT(UITestEndDungeon, Component)
    HANDLERS(EndDungeon)
    void EndDungeon();
};

class UITestItemReward : public Component {
public:
    COMPONENT(UITestItemReward, Component)
    HANDLERS(TestReward)
    void TestReward();

private:
    // The argument of the next command. It belongs to this component alone, so a new one starts
    // again at 0.
    std::int32_t index = 0;
};

class UITestNovaPoint : public Component {
public:
    COMPONENT(UITestNovaPoint, Component)
    HANDLERS(NovaPoint)
    void NovaPoint();
};

class UITestSpawnMoney : public Component {
public:
    COMPONENT(UITestSpawnMoney, Component)
    HANDLERS(TestUISpawnMoney)
    void TestUISpawnMoney();
};

// Sends the same two fixed numbers at every press.
class UITestSpell : public Component {
public:
    COMPONENT(UITestSpell, Component)
    HANDLERS(TestSpell)
    void TestSpell();
};

// Picks one of the network manager's three feedbacks at random and plays it at the player's
// position with a random number.
class UITestFloatingText : public Component {
public:
    COMPONENT(UITestFloatingText, Component)
    HANDLERS(TestFloatingText)
    void TestFloatingText();
};

}  // namespace ebrin
