#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/LayerPlayer.h"
#include "engine/core/Guard.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"

namespace ebrin {

class AnimationSystem : public System {
public:
    void Step(Phase phase) override {
        if (phase != Phase::Animation) return;
        // Oldest first, since an animator's events may act on others.
        const std::span<const Ref<Animator>> running = m_Running.OldestFirst();
        m_Animators.assign(running.begin(), running.end());
        for (const Ref<Animator>& animator : m_Animators) {
            Animator* const live = animator.Get();
            if (live && live->IsActiveAndEnabled()) Guarded(live, [live] { live->Advance(Time::Delta()); });
        }
    }

    RunningList<Animator, &Animator::m_RunningAt> m_Running;

private:
    /// Those of this step: what an animator makes or wakes meanwhile waits for the next.
    std::vector<Ref<Animator>> m_Animators;
};

REGISTER_COMPONENT(Animator);

void Animator::SetController(AssetRef<AnimatorController> controller) {
    if (controller == m_Controller) return;
    Rewind();
    m_Controller = std::move(controller);
    m_Values.clear();
    if (IsActiveAndEnabled()) Begin();
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    static const std::vector<AnimatorParameter> none;
    return m_Controller ? m_Controller->Parameters() : none;
}

bool Animator::HasParameter(std::string_view name) const {
    return m_Controller && m_Controller->FindParameter(name) >= 0;
}

void Animator::SetTrigger(const std::string& name) {
    // The name may come from a peer, and nothing would ever clear a bool again.
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index >= 0 && Parameters()[index].m_Type == AnimatorParameterType::Trigger) SetValue(name, 1);
}

double Animator::Value(std::string_view name) const {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index < 0) return 0;
    return m_Values.empty() ? Parameters()[index].m_Default : m_Values[index];
}

void Animator::SetValue(std::string_view name, double value) {
    const int index = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (index < 0 || !std::isfinite(value)) return;
    PrepareValues();
    m_Values[index] = value;
}

void Animator::PrepareValues() {
    if (!m_Values.empty()) return;
    for (const AnimatorParameter& parameter : Parameters()) m_Values.push_back(parameter.m_Default);
}

const std::string& Animator::CurrentClipName(int layer) const {
    static const std::string none;
    const auto* clip = layer >= 0 && layer < std::ssize(m_Layers) ? m_Layers[layer]->Clip() : nullptr;
    return clip ? clip->m_Name : none;
}

float Animator::NormalizedTime(int layer) const {
    return layer >= 0 && layer < std::ssize(m_Layers) ? static_cast<float>(m_Layers[layer]->Time()) : 0;
}

// One that stops running is struck off already; this is for one that would die without stopping.
Animator::~Animator() {
    if (m_RunningAt != kNotRunning && World::Exists()) World::Get<AnimationSystem>().m_Running.Leave(*this);
}

void Animator::OnEnable() {
    World::Get<AnimationSystem>().m_Running.Join(*this);
    if (!m_StartsOver) return;
    Rewind();
    Begin();
}

void Animator::OnDisable() {
    World::Get<AnimationSystem>().m_Running.Leave(*this);
    if (!Object().IsActiveInHierarchy()) m_StartsOver = true;
}

void Animator::Rewind() {
    for (const auto& layer : std::exchange(m_Layers, {})) layer->Stop();
    m_StartsOver = true;
}

void Animator::Begin() {
    m_StartsOver = false;
    if (!m_Controller) return;
    PrepareValues();
    for (const AnimatorLayer& layer : m_Controller->Layers()) {
        m_Layers.push_back(std::make_shared<LayerPlayer>(m_Controller, layer, Object(), m_Values));
    }
    // What is activated late in a frame must not be drawn unposed.
    for (std::size_t i = 0; i < m_Layers.size(); ++i) std::shared_ptr(m_Layers[i])->Pose();
}

void Animator::Advance(float seconds) {
    // Every layer sees a trigger before it is cleared.
    std::vector<int> usedTriggers;
    for (std::size_t i = 0; i < m_Layers.size() && IsActiveAndEnabled(); ++i) {
        std::shared_ptr(m_Layers[i])->Advance(seconds, usedTriggers);
    }
    for (const int trigger : usedTriggers) {
        if (trigger < std::ssize(m_Values)) m_Values[trigger] = 0;
    }
}

}  // namespace ebrin
