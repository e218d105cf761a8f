#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace ebrin {

class Component;
class Scene;

/// A place in the world. The rotation is in degrees about x, y and z.
struct Pose {
    Vec3 m_Position;
    Vec3 m_Rotation;
};

/// Whether a search goes into objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// A node of a scene: a name, a placement, components and children. Its parent owns it.
///
/// Placement is two-dimensional. The z of a position is a depth that adds up along the hierarchy; rotations about x and
/// y are stored and otherwise ignored. Non-finite values are ignored.
class SceneObject final : public Referent {
public:
    /// An empty, active object under `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer) {
        if (layer != m_Layer) ++s_LayerRevision;
        m_Layer = layer;
    }

    /// "Interface/Bag/Slots".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    /// The object's own switch.
    bool IsActive() const { return m_Active; }
    /// That of all its ancestors too. Never true in a template.
    bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// OnCreate, OnEnable and OnDisable run inside this call.
    void SetActive(bool active);

    /// At the end of the frame; until then it keeps its place among its siblings.
    void Destroy();
    void DestroyNow();
    /// Destroy was called and the frame has not ended yet.
    bool IsDoomed() const { return m_Doomed; }

    /// Moves the top of this object's hierarchy out of its scene, so that loading another does not destroy it.
    void KeepAcrossLoads();
    /// Null in a template.
    Scene* GetScene() const;

    // Hierarchy

    Ref<SceneObject> Parent() const;
    Ref<SceneObject> Root();
    /// Becomes the last child of `parent`, or goes to the top of its scene.
    void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    /// None for an index out of range.
    Ref<SceneObject> Child(int index) const;
    /// For walks that change nothing in the hierarchy.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
    /// Depth first, inactive ones included.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Calls `visit(object)` for this object and, depth first, those under it, until a call answers true.
    template <class Visit>
    bool Search(Inactive inactive, Visit&& visit) const {
        if (visit(*this)) return true;
        for (const auto& child : m_Children) {
            if ((child->m_Active || inactive == Inactive::Include) && child->Search(inactive, visit)) return true;
        }
        return false;
    }

    // Placement

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Vec3 LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_LocalPosition.z)); }
    void SetLocalRotation(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    Vec2 Position2D() const { return LocalToWorld().m_Origin; }
    Vec3 Rotation() const;
    /// The product of the scales along the hierarchy.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    /// Keeps the depth.
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    void SetRotation(Vec3 degrees);

    const Affine& LocalToWorld() const {
        if (m_PlacementStale) RefreshPlacement();
        return m_LocalToWorld;
    }

    // Components. T is a component class or, where a plain pointer comes back, any interface.

    /// Its OnCreate runs inside this call when the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }

    /// For walks that add and remove none.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    template <class T>
    T* FindInterface() const {
        for (const auto& component : ComponentsFor<T>()) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return FindInterface<T>();
    }

    /// On this object or the nearest ancestor.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !m_Parent ? own : m_Parent->GetComponentInParents<T>();
    }

    /// On this object, whatever its switch, and then depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        Search(inactive, [&](const SceneObject& object) { return (found = object.FindInterface<T>()) != nullptr; });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(inactive, [&](const SceneObject& object) {
            object.Collect(found);
            return false;
        });
        return found;
    }

    /// Calls the handler of that name on each component that lists one. No receiver is needed.
    void SendMessage(std::string_view name, const std::any& argument = {});

    /// Changes whenever any object gains or loses a component or a parent, for what is worked out from the hierarchy
    /// and kept.
    static std::uint64_t ArrangementRevision() { return s_ArrangementRevision; }
    /// Changes whenever any object changes layer.
    static std::uint64_t LayerRevision() { return s_LayerRevision; }

    /// The body of Instantiate. `original` is an object or a component.
    static Referent* Copy(const Referent& original, const Ref<SceneObject>& parent, const Pose* pose);

private:
    friend class Component;
    friend class Scene;
    friend class SceneReader;
    class Copier;

    explicit SceneObject(std::string name);

    // Naming T defers the look at Component, which is incomplete here, to where a search is used.
    template <class T>
    const auto& ComponentsFor() const {
        return m_Components;
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : ComponentsFor<T>()) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Orphan();
    void NotifyHierarchyChanged();

    /// Makes a hierarchy that was built on the side known to the world, and starts its life.
    void EnterWorld();
    /// Of a hierarchy whose components the world knows already: its activity follows its parent's, which hears of it.
    void StartLife();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void Retire();

    void InvalidatePlacement();
    void RefreshPlacement() const;

    static inline std::uint64_t s_ArrangementRevision = 0;
    static inline std::uint64_t s_LayerRevision = 0;

    std::string m_Name;
    std::string m_Tag;
    SceneObject* m_Parent = nullptr;
    /// Set only on the unseen object that holds a scene's top-level objects.
    Scene* m_HeldScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition;
    Vec3 m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Affine m_LocalToWorld;
    mutable float m_Depth = 0;
    mutable bool m_PlacementStale = true;

    Layer m_Layer;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_Doomed = false;
    bool m_Dying = false;
};

}  // namespace ebrin
