/*
 * Clones a hierarchy in two passes: the first builds new objects and components and notes the twin
 * of each original, the second turns references between originals into references between twins.
 * All this happens outside any scene, so Attach starts nothing. Copy then puts the result under
 * its parent, places it and lets it enter the world.
 */
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace ebrin {

// Serves a single copy. Its map and list hold plain pointers; the objects belong to the hierarchy
// that CopyHierarchy returns.
class SceneObject::Copier {
public:
    std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy = CopyObject(original);
        const ReferenceVisitor redirect = [this](std::string_view, AnyRef& reference, bool) {
            // A reference to something outside the copied hierarchy has no twin and stays as it
            // is, so the clone shares that target with the original.
            if (const Referent* target = CopyOf(reference.Target())) reference = target;
        };
        // Waits until the whole tree is built, since a component may refer to an object that is
        // copied after it.
        for (Component* component : m_Components) component->Type().m_VisitReferences(*component, redirect);
        return copy;
    }

    Referent* CopyOf(const Referent* original) const {
        const auto found = m_Copies.find(original);
        return found == m_Copies.end() ? nullptr : found->second;
    }

private:
    std::unique_ptr<SceneObject> CopyObject(const SceneObject& original) {
        std::unique_ptr<SceneObject> copy(new SceneObject(original.m_Name));
        copy->m_Tag = original.m_Tag;
        copy->m_Layer = original.m_Layer;
        // Only the object's own switch is taken over. The doomed and dying flags keep their
        // defaults, so a copy of a doomed object is not doomed itself.
        copy->m_Active = original.m_Active;
        copy->m_LocalPosition = original.m_LocalPosition;
        copy->m_LocalRotation = original.m_LocalRotation;
        copy->m_LocalScale = original.m_LocalScale;
        m_Copies[&original] = copy.get();

        for (const auto& component : original.m_Components) {
            const ComponentType& type = component->Type();
            Component* const twin = copy->Attach(type.m_Create());
            type.m_CopyFields(*component, *twin);
            m_Copies[component.get()] = twin;
            m_Components.push_back(twin);
        }
        for (const auto& child : original.m_Children) copy->Adopt(CopyObject(*child));
        return copy;
    }

    std::unordered_map<const Referent*, Referent*> m_Copies;
    std::vector<Component*> m_Components;
};

Referent* SceneObject::Copy(const Referent& original, const Ref<SceneObject>& parent, const Pose* pose) {
    const auto* component = dynamic_cast<const Component*>(&original);
    // A component cannot be copied alone: its object is cloned with everything under it, and the
    // last line picks out the component's twin.
    const SceneObject& object = component ? component->Object() : static_cast<const SceneObject&>(original);

    Copier copier;
    SceneObject& holder = parent ? *parent : World::Current().Scenes().Active().Holder();
    SceneObject& copy = holder.Adopt(copier.CopyHierarchy(object));
    copy.m_Name += "(Clone)";
    // Comes after Adopt, because a world pose is converted through the parent, and before
    // EnterWorld, so that the first callbacks see the final place.
    if (pose) {
        copy.SetPosition(pose->m_Position);
        copy.SetRotation(pose->m_Rotation);
    }
    copy.EnterWorld();
    return copier.CopyOf(&original);
}

}  // namespace ebrin
