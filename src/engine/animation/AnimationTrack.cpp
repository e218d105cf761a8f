/*
 * Reads the keys of one animated property from text, samples them at a share of the clip, and lays
 * the result over what the object had at rest. Binding guarantees at least one key, in order of
 * time, and sampling relies on both. A TrackPlayer notes the resting value when it is made, then
 * compares each reading with its own last write to notice changes by other code. Every property
 * travels in the same four-number value, with unused places at zero.
 */
#include "engine/animation/AnimationTrack.h"

#include <span>

#include "engine/scene/format/Bind.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {
namespace {

/// "2", "1,0.5" or "#rrggbb". One number stands for all.
AnimationTrack::Value ReadKeyValue(std::string_view text, BindContext& context) {
    if (const auto color = Color::Parse(text)) return {color->r, color->g, color->b, 0};
    std::vector<float> numbers;
    const DataNode node{.m_Text = ReplaceAll(std::string(text), ",", " ")};
    Bind(numbers, node, context);
    if (numbers.empty() || numbers.size() > 2) detail::RefuseValue(node, "one or two numbers, or a colour");
    // "2" becomes (2, 2, 2, 0), so one number scales both axes or gives an even colour; "1,0.5"
    // becomes (1, 0.5, 1, 0).
    return {numbers.front(), numbers.back(), numbers.front(), 0};
}

}  // namespace

void AnimationTrack::Bind(const DataNode& node, BindContext& context) {
    const std::vector<std::string_view> words = Words(node.m_Text);
    if (words.size() < 2) detail::RefuseValue(node, "a property and its keys");
    const std::size_t dot = words[0].rfind('.');
    if (dot != std::string_view::npos) m_Target = words[0].substr(0, dot);
    // Without a dot, npos + 1 wraps to 0 and the whole word is the property. With several, the
    // last one divides, so "A.B.alpha" targets "A.B".
    ebrin::Bind(m_Property, {.m_Text = std::string(words[0].substr(dot + 1))}, context);
    m_IsSmooth = words[1] == "smooth";

    m_Keys.clear();
    for (const std::string_view word : std::span(words).subspan(m_IsSmooth ? 2 : 1)) {
        const auto halves = Split(word, ':');
        const auto time = ParseNumber<float>(halves.front());
        const float earliest = m_Keys.empty() ? 0 : m_Keys.back().m_Time;
        // Equal times are allowed and make a jump, as in "0.5:0 0.5:1". The negated range test
        // also refuses a NaN, which fails every comparison.
        if (halves.size() != 2 || !time || !(*time >= earliest && *time <= 1)) {
            detail::RefuseValue(node, "a track whose keys are \"time:value\", in order from 0 to 1");
        }
        m_Keys.push_back({*time, ReadKeyValue(halves.back(), context)});
    }
    if (m_Keys.empty()) detail::RefuseValue(node, "a track with keys");
}

AnimationTrack::Value AnimationTrack::Sample(float time) const {
    // Finds the first key strictly later than `time`. Among keys of equal time the last one
    // therefore counts as reached, and the division below never has a zero divisor.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::m_Time);
    if (next == m_Keys.begin()) return next->m_Value;
    const Key& last = next[-1];
    if (next == m_Keys.end() || m_Property == Property::Active) return last.m_Value;
    // With keys 0:1 and 0.3:1.2, time 0.15 gives a share of 0.5 and a value of 1.1. Smoothing
    // would turn a share of 0.25 into about 0.156.
    const float share = (time - last.m_Time) / (next->m_Time - last.m_Time);
    return Lerp(last.m_Value, next->m_Value, m_IsSmooth ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

// Read() uses the track, object, rect and picture, so these must stay declared before m_Rest in
// the class.
TrackPlayer::TrackPlayer(const AnimationTrack& track, SceneObject& root)
    : m_Track(&track),
      m_Object(FindAnimated(root, track.m_Target)),
      m_Rect(m_Object->GetComponent<UiRect>()),
      m_Picture(*m_Object),
      m_Rest(Read()),
      m_Written(m_Rest) {}

void TrackPlayer::Apply(float time) {
    using enum AnimationTrack::Property;
    if (!m_Object) return;
    // Rest at x 10 with a key of 5 writes 15. If 15 is read back, the rest stays 10; if other code
    // has set 20, that becomes the rest and 25 is written. Without this, offsets would pile up or
    // foreign changes be lost.
    if (const Value current = Read(); current != m_Written) m_Rest = current;

    const Value key = m_Track->Sample(time);
    switch (m_Track->m_Property) {
        case Position: m_Written = m_Rest + Value(key.x, key.y, 0, 0); break;
        case Scale: m_Written = m_Rest * key; break;
        case Rotation: m_Written = m_Rest + Value(key.x, 0, 0, 0); break;
        case Color: m_Written = key; break;
        case Alpha: m_Written = {Clamp01(key.x), 0, 0, 0}; break;
        case Active: m_Written = {key.x != 0, 0, 0, 0}; break;
    }
    Write(m_Written);
}

void TrackPlayer::Restore() {
    // If the property no longer holds the last write, other code has taken it over and its value
    // stands.
    if (m_Object && Read() == m_Written) Write(m_Written = m_Rest);
}

// Fills the places that a property does not use with zero, so that whole values can be compared
// with m_Written.
TrackPlayer::Value TrackPlayer::Read() const {
    using enum AnimationTrack::Property;
    switch (m_Track->m_Property) {
        case Position: return {m_Rect ? m_Rect->Offset() : Vec2(m_Object->LocalPosition()), 0, 0};
        case Scale: return {Vec2(m_Object->LocalScale()), 0, 0};
        case Rotation: return {m_Object->LocalRotation().z, 0, 0, 0};
        case Alpha: return {m_Picture.Alpha(), 0, 0, 0};
        case Active: return {m_Object->IsActive(), 0, 0, 0};
        case Color: break;
    }
    const ebrin::Color color = m_Picture.GetColor();
    return {color.r, color.g, color.b, 0};
}

void TrackPlayer::Write(const Value& value) const {
    using enum AnimationTrack::Property;
    switch (m_Track->m_Property) {
        case Position: return m_Rect ? m_Rect->SetOffset(Vec2(value)) : m_Object->SetLocalPosition(Vec2(value));
        case Scale: return m_Object->SetLocalScale({Vec2(value), m_Object->LocalScale().z});
        case Rotation: return m_Object->SetLocalRotation({Vec2(m_Object->LocalRotation()), value.x});
        // Takes the present alpha from the picture, so that a colour track does not undo an alpha
        // track on the same object.
        case Color: return m_Picture.SetColor({value.r, value.g, value.b, m_Picture.GetColor().a});
        case Alpha: return m_Picture.SetAlpha(value.x);
        case Active: return m_Object->SetActive(value.x != 0);
    }
}

}  // namespace ebrin
