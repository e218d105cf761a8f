#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "appearance/sprites/AnimationNaming.h"
#include "engine/scene/Component.h"

namespace ebrin {

class Sprite;
class SpriteRenderer;

struct FiledSprite {
    Direction m_Facing = Direction::None;
    AssetRef<Sprite> m_Sprite;
};

/// Sprites by frame name.
using SpriteTable = NameTable<FiledSprite>;

/// Files each sprite under its own name. Of two with one name the later stays.
void FileSprites(SpriteTable& table, std::span<const AssetRef<Sprite>> sprites, Direction facing);

/// Null when there is no such frame.
AssetRef<Sprite> FindSprite(const SpriteTable& table, std::string_view frameName);

/// One of the pictures that a character is a stack of, with the frames that it can show.
class SubAnimation : public Component {
public:
    COMPONENT(SubAnimation, Component, sourceAnimation, renderer)

    OptionalRef<SpriteRenderer> sourceAnimation;
    Ref<SpriteRenderer> renderer;
    /// Only the incantation overlay is ever without a table.
    std::optional<SpriteTable> m_SpritesToAnimate = SpriteTable();

    void SetSortingOrder(int order);

    /// Shifts the picture for a hit, until the opposite push takes that back.
    void Push(Vec2 push);

    /// Its local position, leaving out the pushes that are still to be taken back.
    Vec3 RestPosition() const;
    void SetRestPosition(Vec3 position);

private:
    Vec3 m_Pushed{};
};

}  // namespace ebrin
