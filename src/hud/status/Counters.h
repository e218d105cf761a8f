#pragma once

#include "engine/scene/Component.h"

// Widgets that show one number about the local player. Without a player they keep their text.

namespace ebrin {

class Text;

/// Crystal coins.
class UITotalCrystalNb : public Component {
public:
    COMPONENT(UITotalCrystalNb, Component, m_Text)
    void OnUpdate() override;

private:
    Ref<Text> m_Text;
};

/// Premium coins.
class UITotalDiamond : public Component {
public:
    COMPONENT(UITotalDiamond, Component, m_Text)
    void OnUpdate() override;

private:
    Ref<Text> m_Text;
};

class UICrystalNb : public Component {
public:
    COMPONENT(UICrystalNb, Component, m_Text)
    void OnUpdate() override;

private:
    Ref<Text> m_Text;
};

class UIDeathRefusal : public Component {
public:
    COMPONENT(UIDeathRefusal, Component, m_TextDeathRefusal)
    void OnUpdate() override;

private:
    Ref<Text> m_TextDeathRefusal;
    std::int64_t cacheDeathRefusal = -1;
};

class UINextBonusTimer : public Component {
public:
    COMPONENT(UINextBonusTimer, Component, m_TextTimer, formatShort)

    /// The short form is the largest field alone: "02m".
    static std::string Countdown(double seconds, bool isShort);

    void OnUpdate() override;

private:
    Ref<Text> m_TextTimer;
    bool formatShort = false;
};

/// How many of a dungeon's bosses have fallen.
class UIMobKillCounter : public Component {
public:
    COMPONENT(UIMobKillCounter, Component, m_TextMiniBoss)

    void SetMobKill(std::uint8_t type, std::uint16_t number, std::uint16_t total);

    void OnCreate() override;

private:
    Ref<Text> m_TextMiniBoss;
};

}  // namespace ebrin
