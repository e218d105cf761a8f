#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace ebrin {

class SceneReader;

/// Somewhere scenes come from: the built-in content, or an open bundle.
class SceneSource : public AssetSource {
public:
    virtual std::vector<std::string> ScenePaths() const = 0;

    /// The expanded XML of one of those scenes. Throws when it cannot be read.
    virtual std::string ReadScene(std::string_view path) = 0;
};

enum class LoadMode { Single, Additive };

/// A load or an unload that has been asked for.
struct SceneOperation {
    bool m_IsDone = false;
    bool m_Failed = false;
};

/// The open scenes. Loads and unloads are carried out in order, one at the start of each frame.
///
/// A single load runs: the old scenes' OnDestroy, the new objects' OnCreate, m_ActiveSceneChanged, m_SceneLoaded, and
/// then OnStart. So a component that connects in OnCreate hears of its own scene. The objects that a scene marks
/// later="true" are built at the start of the next frame, before its input is handled, and the load is done then.
/// While later parts are held, they wait instead until they are released, for kMostFramesHeld frames at most.
class SceneDirector {
public:
    SceneDirector();
    ~SceneDirector();

    /// Later sources are asked first.
    void AddSource(std::shared_ptr<SceneSource> source);
    void RemoveSource(const SceneSource& source);

    /// A scene is named by its whole path or by its bare name, in any case.
    bool CanLoad(std::string_view scene) const;

    /// An unknown scene is logged, and its operation has failed at once. Removing its source no longer stops a load.
    std::shared_ptr<const SceneOperation> Load(std::string_view scene, LoadMode mode = LoadMode::Single);
    std::shared_ptr<const SceneOperation> Unload(std::string_view scene);

    /// Where new top-level objects go. An empty, nameless scene until the first single load.
    Scene& Active() const { return *m_Open.front(); }
    /// Holds what is kept across loads. It is not among the open scenes.
    Scene& Persistent() { return m_Persistent; }
    const std::vector<std::unique_ptr<Scene>>& OpenScenes() const { return m_Open; }
    /// Null unless it is open.
    Scene* FindOpen(std::string_view scene) const;

    /// For what shows the frames: a scene's first frame reaches the screen sooner when what it builds later waits
    /// for it. Whatever would be handled without those objects, such as input, has to release them first.
    void HoldLaterParts(bool held);
    /// What waits is built at the start of the coming frame.
    void ReleaseLaterParts();
    /// Enough for a frame that waits for its pictures to decode; none is shown while the window is minimised.
    static constexpr int kMostFramesHeld = 30;

    Signal<Scene> m_ActiveSceneChanged;
    Signal<Scene, LoadMode> m_SceneLoaded;
    /// The scene is empty by now.
    Signal<Scene> m_SceneUnloaded;

private:
    friend class World;

    struct Request {
        std::string m_Path;
        /// Null for an unload.
        std::shared_ptr<SceneSource> m_Source;
        LoadMode m_Mode = LoadMode::Additive;
        std::shared_ptr<SceneOperation> m_Operation = std::make_shared<SceneOperation>();
        /// What is left of a loaded scene to build.
        std::shared_ptr<SceneReader> m_Rest;
    };

    Request Locate(std::string_view scene) const;
    void RunNextRequest();
    bool CarryOutLoad(const Request& request);
    bool CarryOutRest(const Request& request);
    bool CarryOutUnload(const Request& request);
    void CloseScene(Scene& scene);
    void CloseEverything();

    std::vector<std::shared_ptr<SceneSource>> m_Sources;
    std::deque<Request> m_Requests;
    Scene m_Persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> m_Open;
    bool m_HoldsLater = false;
    int m_FramesHeld = 0;
};

}  // namespace ebrin
