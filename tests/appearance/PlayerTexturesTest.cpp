/*
 * Checks how PlayerTextures fills the sprite tables of the two body halves and the weapon, either
 * from a ready-made skin or by composing body parts one facing at a time. A table maps frame names
 * such as RunUp_5 to sprites, and the portrait comes separately through a signal that the fixture
 * stores in m_Portrait. Compose drives the merging routine to its end, so a test can read the
 * tables as soon as it returns. The last two tests cover the frame names and the table of layer
 * numbers.
 */
#include "appearance/compositor/SpritesManager.h"
#include "appearance/layers/LayersNumberTemplate.h"
#include "appearance/sprites/PlayerTextures.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/look/BodyPartTemplate.h"
#include "foundation/look/ClientSpriteSkin.h"
#include "foundation/look/ClientSpriteWeapon.h"
#include "tests/support/PackedContent.h"
#include "tests/support/TestLog.h"
#include "tests/support/WorldTest.h"
#include "world/player/Player.h"

namespace ebrin {
namespace {

class PlayerTexturesTest : public WorldTest {
protected:
    PlayerTexturesTest() {
        m_Packed.LoadCatalogues();
        // The sprite tables live on these layers, so all three must exist before any texture
        // update is started.
        for (Ref<SubAnimation>* half : {&m_Textures->m_TopBody, &m_Textures->m_BottomBody})
            *half = Spawn<SubAnimation>();
        m_Textures->m_Weapon = Spawn<SubAnimation>();
        m_Textures->m_OnPortraitChanged.Connect(
            &*m_Textures, [this](AssetRef<Sprite> portrait) { m_Portrait = std::move(portrait); });
    }

    const SpriteTable& Top() const { return *m_Textures->m_TopBody->m_SpritesToAnimate; }
    const SpriteTable& Bottom() const { return *m_Textures->m_BottomBody->m_SpritesToAnimate; }
    const SpriteTable& Weapon() const { return *m_Textures->m_Weapon->m_SpritesToAnimate; }

    /// Composes the human from the starter content.
    void Compose(Direction facing) {
        // The two lists run in parallel: the number at an index gives the order of the texture at
        // the same index. They must be filled together, once for each category that a template
        // covers.
        LayerNumbers numbers;
        TextureLayers layers;
        for (const std::uint32_t id : {7, 8, 10, 11, 12, 13, 14}) {
            for (const BodyPartTextureName& entry : BodyPart{id}.Template()->m_BodyPartTexturesName) {
                const BodyPart part{id, true, entry.m_Category};
                part.LoadTexturesSync();
                layers.push_back({{}, part.Textures().Facing(facing)});
                numbers.push_back(LayersNumberTemplate::m_Template()->GetLayerNumberForBodyPart(part.m_Category));
                // A failed assertion leaves Compose alone, not the test that called it.
                ASSERT_TRUE(layers.back().m_Texture && numbers.back());
            }
        }
        bool isDone = false;
        // The callback writes to a local variable, so Compose may not return before the routine is
        // done. The wait below ensures it.
        m_Textures->StartRoutine(m_Textures->UpdateTexture(facing, SpritesManager::MergeSprite(facing, layers, numbers),
                                                           [&] { isDone = true; }));
        ASSERT_TRUE(RunUntil([&] { return isDone; }));
    }

    PackedContent m_Packed;
    Ref<PlayerTextures> m_Textures = Spawn<PlayerTextures>();
    AssetRef<Sprite> m_Portrait;
};

TEST_F(PlayerTexturesTest, ASkinReplacesEveryTableAndAMissingOneEmptiesThem) {
    m_Textures->UpdateTexturesSkin(ClientSpriteSkin::GetClientSpriteSkins(0),
                                   ClientSpriteWeapon::GetClientSpriteWeapon(1));
    EXPECT_EQ(m_Portrait, m_Packed.Get<Sprite>("catalogues/spriteskin/fox/Top/StopDown_2"));
    EXPECT_EQ(Bottom().at("WalkLeft_3").m_Facing, Direction::Left);
    EXPECT_TRUE(Weapon().contains("AttackSwordUp_4"));

    // Weapon 999 does not exist. Its table must become empty, or the new skin would go on holding
    // the sword of the previous one.
    m_Textures->UpdateTexturesSkin(ClientSpriteSkin::GetClientSpriteSkins(4),
                                   ClientSpriteWeapon::GetClientSpriteWeapon(999));
    EXPECT_EQ(FindSprite(Top(), "RunUp_7"), m_Packed.Get<Sprite>("catalogues/spriteskin/cat/Top/RunUp_7"));
    EXPECT_TRUE(Weapon().empty());

    m_Textures->UpdateTexturesSkin(ClientSpriteSkin::GetClientSpriteSkins(999), nullptr);
    EXPECT_TRUE(Top().empty() && Bottom().empty());
    EXPECT_FALSE(m_Portrait);
}

TEST_F(PlayerTexturesTest, AComposedFacingNamesEveryFrameAndReleasesOnlyThoseItReplaces) {
    Compose(Direction::Up);
    // The portrait is the frame StopDown_2, so composing the facing up cannot supply one.
    EXPECT_FALSE(m_Portrait);
    Compose(Direction::Down);
    EXPECT_EQ(m_Portrait, FindSprite(Top(), "StopDown_2"));
    // One facing has 96 frames for each half. The second call adds to the first, which gives 192,
    // instead of replacing it.
    EXPECT_EQ(Top().size(), 2 * 96);
    EXPECT_EQ(Bottom().size(), 2 * 96);

    const SpriteCut run = FindSprite(Top(), "RunUp_5")->Cut();
    // Frames lie side by side in one row: with a frame width of w, frame 5 starts at 5w.
    EXPECT_EQ(run.m_Region.m_Min.x, 5 * run.m_Region.Size().x);
    EXPECT_EQ(FindSprite(Bottom(), "WaitBowUp_4")->GetTexture(), FindSprite(Bottom(), "WaitSwordUp_4")->GetTexture());

    // Weak pointers watch the textures without keeping them alive. Composing up a second time must
    // free the old texture of that facing, while the one facing down is still in use by its table
    // and the portrait.
    const std::weak_ptr<Texture> up = FindSprite(Top(), "RunUp_5")->GetTexture();
    const std::weak_ptr<Texture> down = m_Portrait->GetTexture();
    Compose(Direction::Up);
    EXPECT_TRUE(up.expired());
    EXPECT_FALSE(down.expired());
}

TEST(AnimationNamingTest, TheWeaponlessWaitHasAKindButNoFrames) {
    EXPECT_EQ(Player::m_StringToAnimationType.at("WaitLeft"), AnimationType::Wait);
    EXPECT_EQ(Player::m_StringToAnimationType.at("WaitBowLeft"), AnimationType::CarryBow);
    EXPECT_EQ(Player::m_StringToAnimationType.size(), 52u);
    EXPECT_EQ(Utils::FrameName("LauchSpellNegatifUp", 7), "LauchSpellNegatifUp_7");
    // An empty name stands for a frame that does not exist, either because the animation has none
    // or because the index is too high, as with 8 for WalkLeft.
    EXPECT_EQ(Utils::FrameName("WaitLeft", 0), "");
    EXPECT_EQ(Utils::FrameName("WalkLeft", 8), "");
    // The two tables count separately: 7 is a waiting pose in the first and an attack in the
    // second.
    EXPECT_EQ(Utils::m_NamingDicoReverse[0].at(7).front(), "WaitWand");
    EXPECT_EQ(Utils::m_NamingDicoReverse[1].at(7).front(), "AttackBow");
}

// A repeated key makes the whole load fail, so even the equipment table, which has no duplicate,
// must answer with nothing.
TEST(LayersNumberTemplateTest, ADuplicateBodyPartLeavesBothTablesEmpty) {
    // Announced beforehand, since OnLoaded logs this message during the test.
    TestLog::Allow("duplicate key: Tail");
    const auto number = std::make_shared<LayerNumber>();
    LayersNumberTemplate order;
    order.m_LayersReferencesBodyPart = {{BodyPartIndex::Tail, number}, {BodyPartIndex::Tail, number}};
    order.m_LayersReferencesEquipement = {{EquipmentVisualIndex::Belt, number}};
    order.OnLoaded();
    EXPECT_FALSE(order.GetLayerNumberForBodyPart(BodyPartIndex::Tail));
    EXPECT_FALSE(order.GetLayerNumberForEquipement(EquipmentVisualIndex::Belt));
}

}  // namespace
}  // namespace ebrin
