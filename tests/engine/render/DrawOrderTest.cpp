/*
 * Checks the order in which the render system draws against a reference that is worked out from
 * nothing at every step. Probes append themselves to one static list as they are drawn, and the
 * fixture clears that list, composes a picture and hands back what was gathered. The reference
 * walks the world's renderers, drops those the camera doesn't show and sorts the rest. The tests
 * change the scene between comparisons, at random or in a set pattern, so an order or a set of
 * visible renderers kept from earlier shows up as a mismatch.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderSystem.h"
#include "engine/render/world/SortingGroup.h"
#include "engine/scene/Register.h"
#include "tests/support/WorldTest.h"

namespace ebrin {
namespace {

/// Says when it is drawn, and has whatever bounds the test gives it.
class OrderProbe : public Renderer {
public:
    COMPONENT(OrderProbe, Renderer)

    Rect LocalBounds() const override { return m_Shape; }
    void Draw(DrawList&, const Affine&) override { s_Drawn.push_back(this); }

    Rect m_Shape{Vec2(-0.5f), Vec2(0.5f)};
    static inline std::vector<const Renderer*> s_Drawn;
};

REGISTER_COMPONENT(OrderProbe);

/// What the camera should draw, found the plain way: every renderer there is, tested and sorted afresh.
std::vector<const Renderer*> EveryRendererInOrder(const Camera& camera) {
    // The defaulted comparison goes through the fields as they are declared, so their order is the
    // sorting rule. Height and z are negated to sort downwards: at equal order, y = 3 gives -3 and
    // comes before y = 1 with -1, so the lower one is drawn later, over the other.
    struct Depth {
        int m_Order;
        float m_Lowness;
        float m_Nearness;
        std::uint32_t m_Age;
        auto operator<=>(const Depth&) const = default;
    };
    const auto depthOf = [](int order, const Component& component) {
        const Vec3 position = component.Object().Position();
        return Depth{order, -position.y, -position.z, component.InstanceId()};
    };
    // Climbs from the renderer's own object to the root and takes the nearest active group on the
    // renderer's sorting layer. A group on another layer is passed over and the climb goes on.
    const auto groupOf = [](const Renderer& renderer) -> const SortingGroup* {
        for (const SceneObject* object = &renderer.Object(); object; object = object->Parent().Get()) {
            const Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
            if (group && group->IsActiveAndEnabled() && group->m_SortingLayer == renderer.GetSortingLayer())
                return group.Get();
        }
        return nullptr;
    };
    std::vector<std::tuple<SortingLayer, Depth, Depth, const Renderer*>> seen;
    for (const Ref<Component>& handle : World::Current().Instances(Renderer::StaticType())) {
        const auto* renderer = static_cast<const Renderer*>(handle.Get());
        if (!renderer || !renderer->IsActiveAndEnabled() || !camera.Layers().Contains(renderer->Object().GetLayer()) ||
            !renderer->Bounds().Overlaps(camera.ViewBounds()))
            continue;
        const Depth own = depthOf(renderer->SortingOrder(), *renderer);
        const SortingGroup* group = groupOf(*renderer);
        // A group's parts share the first depth, so they stay together and only the second orders
        // them among themselves. Beside a lone renderer of order 1, a part of order 2 in a group
        // of order 0 is still drawn first. A lone renderer gives its own depth twice.
        seen.emplace_back(renderer->GetSortingLayer(), group ? depthOf(group->m_SortingOrder, *group) : own, own,
                          renderer);
    }
    std::ranges::sort(seen);
    std::vector<const Renderer*> order;
    order.reserve(seen.size());
    for (const auto& entry : seen) order.push_back(std::get<3>(entry));
    return order;
}

/// A screen of 40 x 20 pixels that shows the world from (-10, -5) to (10, 5), among figures that stand within and
/// around it.
class DrawOrder : public WorldTest {
protected:
    DrawOrder() {
        Screen::SetSize({40, 20});
        m_Camera = Spawn(R"(<object><Camera orthographicSize="5" layers="*,-Hidden"/></object>)");
        for (int index = 0; index < 8; ++index) AddFigure();
    }

    // The list is static and outlives the test, so it would otherwise keep pointers to renderers
    // of a world that is gone.
    ~DrawOrder() override { OrderProbe::s_Drawn.clear(); }

    float Coordinate(float reach) { return std::uniform_real_distribution(-reach, reach)(m_Random); }
    // Gives 0 to count - 1, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(m_Random); }
    // Reaches beyond the 10 x 5 half extents of the view, so some places lie outside it. Two in
    // three have z = 0, which leaves y and age to decide.
    Vec3 SomePlace() { return {Coordinate(14), Coordinate(8), Pick(3) == 0 ? Coordinate(1) : 0}; }

    /// A figure is an object with a group, whose parts are renderers on layers of their own, some of them further down.
    void AddFigure() {
        const Ref<SceneObject> figure = SceneObject::Create("figure");
        figure->SetPosition(SomePlace());
        if (Pick(2) == 0) figure->AddComponent<SortingGroup>()->m_SortingOrder = Pick(3) - 1;
        for (int part = 0; part < 4; ++part) {
            // The last part hangs under the first, so the search for its group has to climb two
            // levels.
            const Ref<SceneObject> under = part == 3 && figure->ChildCount() > 0 ? figure->Child(0) : figure;
            const Ref<SceneObject> object = SceneObject::Create("part", under);
            object->SetLocalPosition(Vec3(Coordinate(1), Coordinate(1), 0));
            const Ref<OrderProbe> probe = object->AddComponent<OrderProbe>();
            probe->SetSortingLayer(part == 2 ? SortingLayer::Labels : SortingLayer::Default);
            probe->SetSortingOrder(Pick(3));
        }
        m_Figures.push_back(figure);
    }

    // Figures that were destroyed stay in m_Figures as empty handles, which are skipped here.
    static void Gather(const Ref<SceneObject>& object, std::vector<Ref<SceneObject>>& objects) {
        if (!object) return;
        objects.push_back(object);
        for (int index = 0; index < object->ChildCount(); ++index) Gather(object->Child(index), objects);
    }

    Ref<SceneObject> SomeObject() {
        std::vector<Ref<SceneObject>> objects;
        for (const Ref<SceneObject>& figure : m_Figures) Gather(figure, objects);
        return objects.empty() ? Ref<SceneObject>() : objects[static_cast<std::size_t>(Pick(int(objects.size())))];
    }

    // A figure's own object has no probe, so a pick can miss and is tried again. The result is
    // empty if ten picks miss.
    Ref<OrderProbe> SomeProbe() {
        for (int tries = 0; tries < 10; ++tries) {
            if (const Ref<SceneObject> object = SomeObject()) {
                if (const Ref<OrderProbe> probe = object->GetComponent<OrderProbe>()) return probe;
            }
        }
        return {};
    }

    /// One of the things that players and the game do to what is drawn.
    void ChangeSomething() {
        const Ref<SceneObject> object = SomeObject();
        const Ref<OrderProbe> probe = SomeProbe();
        // Also fills the world again once everything in it has been destroyed.
        if (!object || !probe) return AddFigure();
        switch (Pick(12)) {
            case 0: return object->SetPosition(SomePlace());
            case 1: return object->SetLocalPosition(object->LocalPosition() + Vec3(Coordinate(2), Coordinate(2), 0));
            case 2: return object->SetActive(!object->IsActive());
            case 3: return probe->SetEnabled(!probe->IsEnabled());
            case 4: return Pick(2) == 0 ? object->DestroyNow() : object->Destroy();
            case 5: return AddFigure();
            case 6: {
                // The factor lies between about 0.14 and 7.4, never zero or negative, so the
                // minimum stays below the maximum. The shape is written without any call that
                // would announce it.
                const float grown = std::exp(Coordinate(2));
                probe->m_Shape = {probe->m_Shape.m_Min * grown, probe->m_Shape.m_Max * grown};
                return;
            }
            case 7: return object->SetLocalScale(Vec3(std::exp(Coordinate(1)), std::exp(Coordinate(1)), 1));
            case 8: {
                Ref<SceneObject> parent = Pick(3) == 0 ? Ref<SceneObject>() : SomeObject();
                // A parent from beneath the object itself would close a loop, so the object goes
                // to the root instead.
                if (parent && parent->IsUnder(*object)) parent = {};
                return object->SetParent(parent, Pick(2) == 0 ? Keep::World : Keep::Local);
            }
            case 9: return probe->SetSortingOrder(Pick(3));
            case 10: return object->SetLayer(Layer::Named(Pick(4) == 0 ? "Hidden" : "Default"));
            default: {
                const Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
                if (group) return group->SetEnabled(!group->IsEnabled());
                object->AddComponent<SortingGroup>()->m_SortingLayer =
                    Pick(2) == 0 ? SortingLayer::Default : SortingLayer::Labels;
                return;
            }
        }
    }

    // Composes without running a frame, so changes made since the last one must already count. The
    // list is returned as a copy, which the next call doesn't clear.
    std::vector<const Renderer*> Drawn() {
        OrderProbe::s_Drawn.clear();
        World::Get<RenderSystem>().Compose();
        return OrderProbe::s_Drawn;
    }

    // The fixed seed repeats the same changes on each run with the same standard library, so a
    // failing step can be reached again.
    std::mt19937 m_Random{7};
    Ref<SceneObject> m_Camera;
    std::vector<Ref<SceneObject>> m_Figures;
};

TEST_F(DrawOrder, IsThatOfEveryRendererSortedAfreshWhateverChangesBetweenFrames) {
    for (int step = 0; step < 600; ++step) {
        // Counts down to zero inclusive, which makes one to four changes.
        for (int change = Pick(4); change >= 0; --change) ChangeSomething();
        if (Pick(3) == 0) m_Camera->SetPosition(Vec2(Coordinate(6), Coordinate(4)));
        // Frames run in about one step of four, so changes are compared both with and without a
        // frame in between.
        if (Pick(4) == 0) RunFrames();
        ASSERT_EQ(Drawn(), EveryRendererInOrder(*m_Camera->GetComponent<Camera>())) << "at step " << step;
    }
}

TEST_F(DrawOrder, FollowsAFigureThatWalksPastOthersAndStandsStillBetween) {
    const Ref<SceneObject> walker = m_Figures.front();
    for (int step = 0; step < 200; ++step) {
        // Walks for ten steps and stands for ten. Since x follows the step, it leaps on after each
        // rest, from -10.92 at step 9 to -9.6 at step 20.
        if (step % 20 < 10) walker->SetPosition(Vec2(-12 + static_cast<float>(step) * 0.12f, 0.3f));
        m_Camera->SetPosition(Vec2(static_cast<float>(step % 50) * 0.1f, 0));
        RunFrames();
        ASSERT_EQ(Drawn(), EveryRendererInOrder(*m_Camera->GetComponent<Camera>())) << "at step " << step;
    }
}

// Nothing starts or stops running meanwhile, which would have the renderers on the camera's layers gathered again.
TEST_F(DrawOrder, FollowsRenderersOntoTheCamerasLayersAndOffThem) {
    for (int step = 0; step < 40; ++step) {
        SceneObject& object = SomeProbe()->Object();
        // Switches the object between a layer the camera leaves out and one it shows.
        object.SetLayer(Layer::Named(object.GetLayer() == Layer() ? "Hidden" : "Default"));
        ASSERT_EQ(Drawn(), EveryRendererInOrder(*m_Camera->GetComponent<Camera>())) << "at step " << step;
    }
}

}  // namespace
}  // namespace ebrin
