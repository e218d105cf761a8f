/*
 * Shows the frame rate, the delay to the server and the battery level. The frame rate is worked
 * out in every update, the other two by repeating calls set up in OnStart.
 */
#include "hud/status/DeviceStatus.h"

#include <cmath>

#include "engine/net/Network.h"
#include "engine/platform/Device.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "world/Lookups.h"

namespace ebrin {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kPingSeconds = 1;
constexpr float kBatterySeconds = 30;

}  // namespace

REGISTER_COMPONENT(UIFps);
REGISTER_COMPONENT(UIPing);
REGISTER_COMPONENT(UIBattery);

void UIFps::OnUpdate() {
    m_Panel->SetActive(static_cast<bool>(Utils::ClientLocalPlayer()));
    if (!m_Panel->IsActive()) return;
    // Moves a tenth of the way to the newest frame time, so one slow frame hardly shows: 0.020
    // followed by 0.030 gives 0.021, which reads as 48 fps.
    m_DeltaTime += (Time::UnscaledDelta() - m_DeltaTime) * kFrameTimeSmoothing;
    m_FpsText->SetText(std::to_string(TruncateToInt(std::ceil(1 / m_DeltaTime))) + "fps");
}

void UIPing::OnStart() {
    CallEvery(0, kPingSeconds, [this] { UpdatePing(); });
}

void UIPing::UpdatePing() {
    m_Panel->SetActive(static_cast<bool>(Utils::ClientLocalPlayer()));
    // Seconds become milliseconds: a round trip of 0.08 reads "40ms".
    if (m_Panel->IsActive()) m_Text->SetText(std::to_string(TruncateToInt(Network::RoundTripTime() / 2 * 1000)) + "ms");
}

void UIBattery::OnStart() {
    CallEvery(0, kBatterySeconds, [this] { UpdateBatteryPct(); });
}

void UIBattery::UpdateBatteryPct() {
    const float level = Device::BatteryLevel();
    // A negative level hides the panel and so never reaches the fill.
    m_Panel->SetActive(Utils::ClientLocalPlayer() && level >= 0);
    if (!m_Panel->IsActive()) return;
    // A level equal to the warning level counts as low. One of the two images is active at a time,
    // and only that one is filled.
    const bool isLow = level <= m_WarningLevel;
    m_Battery->Object().SetActive(!isLow);
    m_BatteryWarning->Object().SetActive(isLow);
    (isLow ? m_BatteryWarning : m_Battery)->SetFill(level);
}

}  // namespace ebrin
