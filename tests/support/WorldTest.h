#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace ebrin {

/// Scene sources and assets that a test writes in place. A file "theme.xml" is the theme; any other file is both a
/// scene and, without its ".xml", a template.
class InlineContent : public SceneSource {
public:
    std::map<std::string, std::string> m_Files;
    std::map<std::string, AssetRef<Asset>, std::less<>> m_Assets;
    /// Where any other asset is looked for.
    AssetSource* m_Fallback = nullptr;

    AssetRef<Asset> FindAsset(std::string_view path) override;
    std::vector<std::string> ScenePaths() const override;
    std::string ReadScene(std::string_view path) override;
};

/// A test with a world of its own, whose frames it runs by hand.
class WorldTest : public testing::Test {
protected:
    /// One fixed step to a frame.
    static constexpr double kFrame = Time::kFixedStep;

    WorldTest() { m_World.Scenes().AddSource(m_Content); }

    void RunFrames(int count = 1);
    void RunFor(double seconds);

    /// Runs frames at the pace of real time, for what waits on a socket or a thread. False after a generous wait.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    /// Puts the object of a template's source into the active scene.
    Ref<SceneObject> Spawn(std::string xml);

    template <class T>
    Ref<T> Spawn() {
        return SceneObject::Create(std::string(T::kTypeName))->template AddComponent<T>();
    }

    std::shared_ptr<InlineContent> m_Content = std::make_shared<InlineContent>();
    World m_World;
};

}  // namespace ebrin
