#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RunningList.h"

namespace ebrin {

class AnimatorController;
class LayerPlayer;
struct AnimatorParameter;

/// Plays an AnimatorController on its object, after every OnLateUpdate. Disabling the component pauses it; its object
/// becoming active starts it over. Values can be set at any time and outlast both; an unknown name is ignored.
class Animator : public Component {
public:
    COMPONENT(Animator, Component, m_Controller)
    HANDLERS(SetTrigger)

    const AssetRef<AnimatorController>& Controller() const { return m_Controller; }
    /// Another controller, or none, starts over with its default values.
    void SetController(AssetRef<AnimatorController> controller);

    /// In AnimatorController.h.
    const std::vector<AnimatorParameter>& Parameters() const;
    bool HasParameter(std::string_view name) const;

    void SetBool(std::string_view name, bool value) { SetValue(name, value); }
    void SetFloat(std::string_view name, float value) { SetValue(name, value); }
    void SetInteger(std::string_view name, int value) { SetValue(name, value); }
    /// It stays set until a transition takes it.
    void SetTrigger(const std::string& name);

    bool GetBool(std::string_view name) const { return Value(name) != 0; }
    float GetFloat(std::string_view name) const { return static_cast<float>(Value(name)); }
    int GetInteger(std::string_view name) const { return TruncateToInt(Value(name)); }

    /// "WalkLeft". Empty for a layer that plays nothing.
    const std::string& CurrentClipName(int layer = 0) const;
    /// How many times the current state has played through: it goes on growing past 1.
    float NormalizedTime(int layer = 0) const;

    ~Animator() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    double Value(std::string_view name) const;
    void SetValue(std::string_view name, double value);
    void PrepareValues();
    void Rewind();
    void Begin();
    void Advance(float seconds);

    AssetRef<AnimatorController> m_Controller;
    /// By parameter. Empty while all have their defaults.
    std::vector<double> m_Values;
    /// Shared with the step that is running, since an event may start the animator over.
    std::vector<std::shared_ptr<LayerPlayer>> m_Layers;
    bool m_StartsOver = true;
    /// In the animation system's list of those running.
    std::size_t m_RunningAt = kNotRunning;
};

}  // namespace ebrin
