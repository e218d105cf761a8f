#pragma once

/// What ExpandScene leaves in a scene's XML for SceneReader.
namespace ebrin::markup {

constexpr const char* kObject = "object";

/// "file:line" of the element in the sources.
constexpr const char* kSource = "_source";

/// On an object: its ids between blanks, each after its scope.
constexpr const char* kIds = "_ids";

/// On a component: where its references are looked up. Empty, or names that each end in a dot.
constexpr const char* kScope = "_scope";

/// On a component: sets fields of the object's earlier component of that class, if it has one.
constexpr const char* kAmends = "_amends";

/// On an object: "true" has the scene director build it, and what is under it, a frame after the rest of its scene.
constexpr const char* kLater = "later";

/// No honest file nests deeper; this bounds the recursion on the others.
constexpr int kDeepest = 100;

}  // namespace ebrin::markup
