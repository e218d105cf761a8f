#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/format/Bind.h"

/// Makes a class that derives from Asset and lists its FIELDS known to catalogues. Written once, in its source file.
#define REGISTER_ASSET(Class) EBRIN_AT_START_UP(::ebrin::AssetType::Register(::ebrin::AssetType::Of<Class>()))

namespace ebrin {

/// A class of asset that content writes as fields. Making one and binding it are two steps, so that a source can note
/// the asset before it follows references that may lead back to it.
struct AssetType {
    std::string_view m_Name;
    AssetRef<Asset> (*m_Create)() = nullptr;

    /// Ends with the asset's OnLoaded(), if it has one, which may throw ContentError too.
    void (*m_Bind)(Asset&, const DataNode&, BindContext&) = nullptr;

    /// Null for an unknown name.
    static const AssetType* Find(std::string_view name);
    static void Register(const AssetType& type);

    template <std::derived_from<Asset> T>
    static AssetType Of() {
        return {T::kTypeName, []() -> AssetRef<Asset> { return std::make_shared<T>(); },
                [](Asset& asset, const DataNode& node, BindContext& context) {
                    T& typed = static_cast<T&>(asset);
                    Bind(typed, node, context);
                    if constexpr (requires { typed.OnLoaded(); }) typed.OnLoaded();
                }};
    }
};

}  // namespace ebrin
