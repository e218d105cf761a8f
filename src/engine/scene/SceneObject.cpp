/*
 * Keeps a tree in which each parent owns its children, so a move takes the owner out of one list
 * with Orphan and hands it on through Adopt. A new parent or a flipped switch leads to
 * RefreshActivity, which first settles the flags of the hierarchy and then lets the affected
 * components react. Those reactions may destroy objects, so DestroyNow, SetParent and StartLife
 * hold Refs and test them before going on. Top-level objects hang under a scene's unseen holder,
 * which Parent, Root and Path leave out.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace ebrin {
namespace {

template <class T>
auto PlaceOf(std::vector<std::unique_ptr<T>>& owners, const T* element) {
    return std::ranges::find(owners, element, &std::unique_ptr<T>::get);
}

// The element must be in the list, since the place found is used without a test for the end. The
// order of the others is kept.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* element) {
    const auto place = PlaceOf(owners, element);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& holder = parent ? *parent : World::Current().Scenes().Active().Holder();
    // The constructor is private, which rules out std::make_unique here.
    const Ref object = &holder.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object->EnterWorld();
    return object;
}

std::string SceneObject::Path() const {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Path() + '/' + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    // Setting the value it already has ends here, so no callback runs twice for one change.
    if (std::exchange(m_Active, active) != active) RefreshActivity();
}

void SceneObject::Destroy() {
    if (!std::exchange(m_Doomed, true)) World::Current().Doom(*this);
}

void SceneObject::DestroyNow() {
    // A callback further down may ask for the same destruction again, and this ends that second
    // call. SpreadActivity reads the flag too, so the refresh below switches the whole hierarchy
    // off.
    if (std::exchange(m_Dying, true)) return;
    const Ref self = this;
    RefreshActivity();
    // The components are gathered as Refs beforehand because NotifyDestroyed may remove some of
    // them or change the hierarchy.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) component->NotifyDestroyed();
    }
    if (!self) return;  // One of those calls destroyed an ancestor.

    Retire();
    // Orphan clears m_Parent, so the parent is noted first. It hears of the change once the child
    // has left its list.
    SceneObject* const parent = m_Parent;
    World::Current().Bury(Orphan());
    parent->NotifyHierarchyChanged();
}

// Marks the whole hierarchy as dying, components and children before the object itself, so that a
// later DestroyNow on any object in it returns at once.
void SceneObject::Retire() {
    m_Dying = true;
    for (const auto& component : m_Components) component->Retire();
    for (const auto& child : m_Children) child->Retire();
    Expire();
}

void SceneObject::KeepAcrossLoads() {
    // The whole hierarchy moves, not just this object, and SetParent's default keeps its place in
    // the world.
    Root()->SetParent(World::Current().Scenes().Persistent().Holder());
}

Scene* SceneObject::GetScene() const {
    // The climb ends at the object without a parent. In a scene that is the holder, which knows
    // its scene; in a template it knows none and the answer is null.
    return m_Parent ? m_Parent->GetScene() : m_HeldScene;
}

Ref<SceneObject> SceneObject::Parent() const {
    // A parent that has no parent itself is a holder, so a top-level object reports none.
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

Ref<SceneObject> SceneObject::Root() {
    const Ref<SceneObject> parent = Parent();
    return parent ? parent->Root() : Ref(this);
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
    if (!GetScene() || (parent && !parent->GetScene())) throw std::logic_error("a template cannot be rearranged");
    // IsUnder is true for the object itself, so this refuses that case too. A cycle would leave
    // the recursive climbs without an end.
    if (parent && parent->IsUnder(*this)) throw std::logic_error("an object cannot be put under itself");

    const Ref self = this;
    const Ref oldHolder = m_Parent;
    const Ref<SceneObject> holder = parent ? parent : GetScene()->Holder();
    // The world placement is read while the old parent is still in place, because these getters
    // work through m_Parent.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = Scale();

    holder->Adopt(Orphan());
    if (keep == Keep::World) {
        SetPosition(pose.m_Position);
        SetRotation(pose.m_Rotation);
        const Vec3 outer = holder->Scale();
        // A world scale of 6 under an outer scale of 2 becomes a local 3. On an axis where the
        // outer scale is 0 the division has no finite result, so the old local value is kept
        // there; otherwise SetLocalScale would ignore the change.
        SetLocalScale(glm::mix(scale / outer, m_LocalScale, glm::equal(outer, Vec3(0))));
    }

    // Callbacks start here, after the placement is final. They may destroy any of the three
    // objects notified below, hence the Refs.
    RefreshActivity();
    for (const Ref<SceneObject>& object : {oldHolder, holder, self}) {
        if (object) object->NotifyHierarchyChanged();
    }
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index].get() : nullptr;
}

// Never answers with the object itself. A child's whole subtree is searched before the next
// sibling, so a deeper match under the first child wins over the second child.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) return child.get();
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(PlaceOf(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // With four siblings, 9 becomes 3 and -1 becomes 0. This object is counted among them, so the
    // upper bound is never below 0.
    index = std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto& siblings = m_Parent->m_Children;
    std::unique_ptr<SceneObject> self = TakeOut(siblings, this);
    // The index is the final one, as the object is already out of the list: moving A to 2 in A B C
    // D leaves B C D and gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    m_Parent->NotifyHierarchyChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(m_Parent->ChildCount() - 1);
}

void SceneObject::SendMessage(std::string_view name, const std::any& argument) {
    // Works on a list of Refs taken beforehand, so a handler may add or destroy components. One
    // added meanwhile gets no call.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        const Handler* handler = component ? component->Type().FindHandler(name) : nullptr;
        if (handler) Guarded(component.Get(), [&] { handler->m_Call(*component, argument); });
    }
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    ++s_ArrangementRevision;
    Component& attached = *m_Components.emplace_back(std::move(component));
    attached.m_Object = this;
    // Outside a scene, as in a template or a copy still being built, the component is only stored.
    // EnterWorld indexes it later.
    if (GetScene()) {
        World::Current().Index(attached);
        attached.RefreshActivity();
    }
    return &attached;
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) {
    ++s_ArrangementRevision;
    return TakeOut(m_Components, &component);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    ++s_ArrangementRevision;
    child->m_Parent = this;
    // The cached placement was worked out under the former parent.
    child->InvalidatePlacement();
    return *m_Children.emplace_back(std::move(child));
}

// The caller gets the only owner, so dropping the result deletes the object. Until Adopt runs it
// has no parent.
std::unique_ptr<SceneObject> SceneObject::Orphan() {
    ++s_ArrangementRevision;
    return TakeOut(std::exchange(m_Parent, nullptr)->m_Children, this);
}

void SceneObject::NotifyHierarchyChanged() {
    // Goes by index and reads the size anew each time, since a callback may add components and
    // move the list's storage.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (component.m_Created && !component.m_Destroyed) Guarded(&component, [&] { component.OnHierarchyChanged(); });
    }
}

void SceneObject::EnterWorld() {
    Search(Inactive::Include, [](const SceneObject& object) {
        for (const auto& component : object.m_Components) World::Current().Index(*component);
        // Answering false keeps the search going through the whole hierarchy. All components are
        // indexed before StartLife, so the first callback can already find the others through the
        // world.
        return false;
    });
    StartLife();
}

void SceneObject::StartLife() {
    const Ref parent = m_Parent;
    RefreshActivity();
    if (parent) parent->NotifyHierarchyChanged();
}

void SceneObject::RefreshActivity() {
    // All the flags change before any callback runs, so each callback sees the whole new state and may change it again.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component && !component->Object().m_ActiveInHierarchy) component->StopRoutines();
        // Tested a second time because stopping the routines may have destroyed the component.
        if (component) component->RefreshActivity();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    // The holder of a scene has no parent and is active by its scene. A template's holder has
    // neither, so nothing under it becomes active.
    const bool active = m_Active && !m_Dying && (m_Parent ? m_Parent->m_ActiveInHierarchy : m_HeldScene != nullptr);
    // The flags below depend on this one and on their own switches, so if it stays the same the
    // descent can stop.
    if (std::exchange(m_ActiveInHierarchy, active) == active) return;
    for (const auto& component : m_Components) affected.emplace_back(component.get());
    for (const auto& child : m_Children) child->SpreadActivity(affected);
}

}  // namespace ebrin
