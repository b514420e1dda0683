/*
 * Shows a natural deposit as a group of small sprites, as many as its level, with pictures drawn
 * at random from those of its slot's ground. The base view sets up the structure, and this one
 * picks pictures at init, when the model flags a change, and after a regeneration. Each subclass
 * only chooses which picture list of the ground goes to showLevelSprites. The production and
 * regeneration animations tint the sprites for a moment and rely on a delayed call to restore the
 * default material.
 */
#include "planet/NaturalStructureView.h"

#include "data/PrefabSO.h"
#include "model/NaturalStructure.h"
#include "model/Slot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {

// The member pointer lets callers name the material they want, while the missing table is handled
// here once, with the plain material.
engine::Material material(engine::Material PrefabSO::*pMaterial)
{
    const PrefabSO* table = PrefabSO::current();
    return table ? table->*pMaterial : engine::Material::normal();
}

constexpr float NATURAL_SCALE = 0.5f;

}  // namespace

void NaturalStructureView::init(Structure& pStructure, Slot* pParentSlot)
{
    // The base goes first, because the pictures are picked from the structure's slot and level.
    StructureView::init(pStructure, pParentSlot);
    changeSpritesFromFirstResource();
}

void NaturalStructureView::updateDisplay()
{
    StructureView::updateDisplay();
    // Set after the base's update, so that the half size holds whatever scale the base leaves.
    transform().setLocalScale({NATURAL_SCALE, NATURAL_SCALE, 1});
    if (auto* deposit = dynamic_cast<NaturalStructure*>(structure); deposit && deposit->mustUpdateDisplay) {
        changeSpritesFromFirstResource();
        // Cleared once served; otherwise every update would draw new random pictures and the
        // deposit would keep changing its look.
        deposit->mustUpdateDisplay = false;
    }
}

void NaturalStructureView::DisplayProductionAnimation()
{
    // The swing grows by 15 per worker, so three give 45. With none the deposit only flashes
    // white.
    const float swing = static_cast<float>(structure ? structure->getNbWorker() : 0) * 15.f;
    const engine::Material white = material(&PrefabSO::whiteSpriteMaterial);
    if (!levelSprites.empty()) {
        for (std::size_t i = 0; i < levelSprites.size(); ++i) {
            // Each sprite starts 0.05 s after the one before, the fourth at 0.15 s, so the swing
            // runs through the group. The white comes on all of them at once.
            engine::Tweens::punchRotation(levelSprites[i]->gameObject(), {0, 0, swing}, 0.5f)
                .setEase(engine::Ease::OutBounce)
                .setDelay(static_cast<float>(i) * 0.05f);
            levelSprites[i]->setMaterial(white);
        }
        invoke("spritesBackToNormal", 0.1f, [this] { spritesBackToNormal(); });
        // The single-sprite form below is only for a view without level sprites, where the whole
        // object swings.
        return;
    }
    engine::Tweens::punchRotation(gameObject(), {0, 0, swing}, 0.5f).setEase(engine::Ease::OutBounce);
    if (mySpriteRender) {
        mySpriteRender->setMaterial(white);
    }
    invoke("spriteBackToNormal", 0.1f, [this] { spriteBackToNormal(); });
}

void NaturalStructureView::DisplayRegenerate()
{
    const engine::Material green = material(&PrefabSO::greenSoftSpriteMaterial);
    if (!levelSprites.empty()) {
        for (std::size_t i = 0; i < levelSprites.size(); ++i) {
            // Stretches the height only, so the sprites seem to shoot up, again one after the
            // other.
            engine::Tweens::punchScale(levelSprites[i]->gameObject(), {0, 0.5f, 0}, 0.5f)
                .setDelay(static_cast<float>(i) * 0.05f);
            levelSprites[i]->setMaterial(green);
        }
        invoke("spritesBackToNormal", 0.2f, [this] { spritesBackToNormal(); });
    } else {
        engine::Tweens::punchScale(gameObject(), {0, 0.5f, 0}, 0.5f);
        if (mySpriteRender) {
            mySpriteRender->setMaterial(green);
        }
        invoke("spriteBackToNormal", 0.2f, [this] { spriteBackToNormal(); });
    }
    // Picks pictures afresh for the level as it is now, showing or hiding sprites to match.
    changeSpritesFromFirstResource();
}

void NaturalStructureView::spritesBackToNormal()
{
    const engine::Material normal = material(&PrefabSO::defaultSpriteMaterial);
    for (engine::SpriteRenderer* sprite : levelSprites) {
        sprite->setMaterial(normal);
    }
}

void NaturalStructureView::spriteBackToNormal()
{
    if (mySpriteRender) {
        mySpriteRender->setMaterial(material(&PrefabSO::defaultSpriteMaterial));
    }
}

const PrefabSO::NaturalStructure* NaturalStructureView::groundPictures() const
{
    const PrefabSO* table = PrefabSO::current();
    const Slot* slot = structure ? structure->parentSlot : nullptr;
    // Null when the table, the structure or its slot is missing, as well as when the lookup finds
    // no row; the subclasses then leave the sprites as they are.
    return table && slot ? table->groundRow(slot->ground_type) : nullptr;
}

void NaturalStructureView::showLevelSprites(const std::vector<std::string>& pPictures)
{
    const int level = structure ? structure->getLevel() : 0;
    // Without a level or pictures nothing is touched, so sprites already shown stay shown.
    if (level <= 0 || pPictures.empty()) {
        return;
    }
    for (int i = 0; i < static_cast<int>(levelSprites.size()); ++i) {
        engine::SpriteRenderer& sprite = *levelSprites[static_cast<std::size_t>(i)];
        // With three sprites, level 2 shows the first two and hides the third; level 5 shows all
        // three.
        const bool shown = i < level;
        sprite.gameObject().setActive(shown);
        if (shown) {
            // Works on a copy with only the name replaced, so the sprite's other settings carry
            // over. Each sprite draws for itself, and two may get the same picture.
            engine::Sprite picture = sprite.sprite();
            picture.name =
                pPictures[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pPictures.size())))];
            sprite.setSprite(picture);
        }
    }
}

void MountainStructureView::changeSpritesFromFirstResource()
{
    // The row belongs to the slot's ground type, so the same kind of deposit looks different from
    // ground to ground.
    if (const auto* pictures = groundPictures()) {
        showLevelSprites(pictures->mountainSprite);
    }
}

void FoodStructureView::changeSpritesFromFirstResource()
{
    if (const auto* pictures = groundPictures()) {
        showLevelSprites(pictures->foodSprite);
    }
}

void ForestStructureView::changeSpritesFromFirstResource()
{
    if (const auto* pictures = groundPictures()) {
        showLevelSprites(pictures->treeSprite);
    }
}
