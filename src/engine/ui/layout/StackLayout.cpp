/*
 * Lays children out in a row or a column. Measure adds up their demands along the stack and takes
 * the largest across it. Arrange treats the two directions apart: along the stack, Division turns
 * the room into a length for each child, and across it, each child is sized and aligned alone.
 * These lengths include margins, which UiRect::Place takes off again.
 */
#include "engine/ui/layout/StackLayout.h"

#include "engine/scene/Register.h"
#include "engine/ui/layout/UiRect.h"

namespace ebrin {
namespace {

/// How a length is divided among the children of a stack.
class Division {
public:
    /// Everyone gets what it wants.
    explicit Division(Axis axis) : m_Axis(axis) {}

    Division(Axis axis, LayoutGroup::Flow children, float length) : m_Axis(axis), m_Grows(true) {
        Demand steady;
        float leastOfGrowing = 0;
        for (const UiRect* child : children) {
            if (child->Grow() > 0) {
                leastOfGrowing += child->GetDemand(axis).m_Least;
            } else {
                steady = steady + child->GetDemand(axis);
            }
        }

        const float shortage = steady.m_Wanted + leastOfGrowing - length;
        if (shortage > 0) {
            // Growing children keep their least and the others give way in proportion. If the
            // others want 300 and need 150, beside a growing least of 30 in a length of 255, the
            // shortage is 75 and the squeeze 75 / 150 = 0.5.
            m_Squeeze = Clamp01(shortage / (steady.m_Wanted - steady.m_Least));
        } else {
            ShareOut(children, length - steady.m_Wanted);
        }
    }

    float LengthOf(const UiRect& child) const {
        const Demand demand = child.GetDemand(m_Axis);
        // m_Share stays 0 when room is short, which leaves a growing child its least.
        if (m_Grows && child.Grow() > 0) return std::max(demand.m_Least, child.Grow() * m_Share);
        return Lerp(demand.m_Wanted, demand.m_Least, m_Squeeze);
    }

private:
    /// A child that cannot be as small as its share takes more, which lessens the shares of the others.
    void ShareOut(LayoutGroup::Flow children, float spare) {
        // The infinite start counts every growing child in the first share. With 300 spare and
        // three children of grow 1 that need 150, 80 and 0, the share goes 100, 75, 70 as the
        // first and then the second are held at their least. The share only falls, so a child once
        // held stays held and the loop ends.
        for (m_Share = std::numeric_limits<float>::infinity();;) {
            float rest = spare;
            float shares = 0;
            for (const UiRect* child : children) {
                if (child->Grow() <= 0) continue;
                const float least = child->GetDemand(m_Axis).m_Least;
                if (least > child->Grow() * m_Share) {
                    rest -= least;
                } else {
                    shares += child->Grow();
                }
            }
            if (shares == 0 || !(rest / shares < m_Share)) return;
            m_Share = rest / shares;
        }
    }

    Axis m_Axis;
    bool m_Grows = false;
    float m_Share = 0;
    float m_Squeeze = 0;
};

}  // namespace

REGISTER_COMPONENT(StackLayout);

Demand StackLayout::Measure(Axis axis, Flow children, float) const {
    Demand total;
    for (const UiRect* child : children) {
        total = RunsAlong(axis) ? total + child->GetDemand(axis) : total.Max(child->GetDemand(axis));
    }
    // Without control nothing gives way along the stack, so the least equals what is wanted.
    if (!Controls(axis)) total.m_Least = total.m_Wanted;
    return total + m_Padding.Total(axis) + (RunsAlong(axis) ? Gaps(children) : 0);
}

void StackLayout::Arrange(Axis axis, Flow children, const Rect& area) {
    RunsAlong(axis) ? ArrangeAlong(axis, children, Padded(area, axis))
                    : ArrangeAcross(axis, children, Padded(area, axis));
}

float StackLayout::Alignment(Axis axis) const {
    const Vec2 usual = m_Direction == StackDirection::Row ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    return (m_Align ? m_Align->Center() : usual)[axis];
}

void StackLayout::ArrangeAlong(Axis axis, Flow children, Interval room) const {
    const Division division =
        Controls(axis) ? Division(axis, children, room.m_Length - Gaps(children)) : Division(axis);
    float total = Gaps(children);
    for (const UiRect* child : children) total += division.LengthOf(*child);

    const Interval run = room.Aligned(total, Alignment(axis));
    float passed = 0;
    for (UiRect* child : children) {
        const float length = division.LengthOf(*child);
        // A row is filled from its low end, a column from its high end down. In a column run from
        // 30 to 100, two children of 30 with a spacing of 10 start at 70 and 30.
        child->Place(axis, {axis == kAxisX ? run.At(0) + passed : run.At(1) - passed - length, length});
        passed += length + m_Spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis, Flow children, Interval room) const {
    for (UiRect* child : children) {
        const float stretched = child->StretchedLength(axis, room.m_Length);
        const float length = Controls(axis) ? stretched : std::min(stretched, child->GetDemand(axis).m_Wanted);
        child->Place(axis, room.Aligned(length, Alignment(axis)));
    }
}

}  // namespace ebrin
