#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/format/Bind.h"

namespace ebrin {

namespace detail {

/// The bundle that `assets` is, to find paths in later; empty for any other source.
std::weak_ptr<AssetSource> LastingSource(AssetSource& assets);

/// The source itself while it lasts, and the open bundles after.
AssetSource& SourceOrOpenBundles(const std::shared_ptr<AssetSource>& source);

}  // namespace detail

/// A list of assets that content names by path, looked up when it is first read rather than when it is bound: a
/// skin names thousands of sprites, which only the few looks that are worn ever show. Bound from a bundle, it keeps
/// the paths alone, which that bundle finds as binding would have; bound from anything else, it finds them at once.
/// Main thread only.
template <class T>
class LazyAssets {
public:
    void Bind(const DataNode& node, BindContext& context) {
        m_Paths.clear();
        m_Assets.reset();
        const std::vector<DataNode> elements = detail::ElementsOf(node);
        m_Source = detail::LastingSource(context.Assets());
        if (m_Source.expired()) return Resolve(elements, context);
        for (const DataNode& element : elements) m_Paths += element.m_Text + '\n';
    }

    /// Throws what binding would have, for a path that is damaged, missing or of another kind.
    const std::vector<AssetRef<T>>& Get() const {
        if (!m_Assets) {
            std::vector<DataNode> elements;
            for (std::size_t start = 0, end; (end = m_Paths.find('\n', start)) != std::string::npos; start = end + 1)
                elements.push_back({.m_Text = m_Paths.substr(start, end - start)});
            const std::shared_ptr<AssetSource> source = m_Source.lock();
            BindContext context(detail::SourceOrOpenBundles(source));
            Resolve(elements, context);
            m_Paths = {};
            m_Source.reset();
        }
        return *m_Assets;
    }

private:
    void Resolve(const std::vector<DataNode>& elements, BindContext& context) const {
        std::vector<AssetRef<T>> assets;
        assets.reserve(elements.size());
        for (const DataNode& element : elements) ebrin::Bind(assets.emplace_back(), element, context);
        m_Assets = std::move(assets);
    }

    /// Each followed by a line break.
    mutable std::string m_Paths;
    mutable std::weak_ptr<AssetSource> m_Source;
    mutable std::optional<std::vector<AssetRef<T>>> m_Assets;
};

}  // namespace ebrin
