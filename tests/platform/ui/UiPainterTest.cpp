/*
 * Checks that painting an unchanged UI costs no heap memory. The file replaces the global new and
 * delete operators with counting versions over malloc and free, which affects the whole test
 * program. The test builds a tree with a mask, filled, sliced and tilted images, rich text and a
 * hosted sprite, and paints it a few times into one draw list. It then compares the allocation
 * count before and after one more layout and paint.
 */
#include "platform/ui/UiPainter.h"

#include "UiTestSupport.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tilt.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRendererHost.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of this test program is counted, so that a test can say a frame makes none.
namespace {

// Atomic because operator new may be called from any thread of the program.
std::atomic<std::size_t> gAllocations{0};

}  // namespace

void* operator new(std::size_t pSize)
{
    ++gAllocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(pSize == 0 ? 1 : pSize)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t pSize)
{
    // Forwards to the single form, so an array allocation is counted once.
    return operator new(pSize);
}

// The standard library asks through these too (stable_sort's buffer): all of them must pair with the deletes below.
void* operator new(std::size_t pSize, const std::nothrow_t&) noexcept
{
    ++gAllocations;
    // This form reports failure by returning null, where the plain one throws.
    return std::malloc(pSize == 0 ? 1 : pSize);
}

void* operator new[](std::size_t pSize, const std::nothrow_t& pTag) noexcept
{
    return operator new(pSize, pTag);
}

void operator delete(void* pMemory, const std::nothrow_t&) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, const std::nothrow_t&) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    // free() needs no size, so the sized forms ignore it.
    std::free(pMemory);
}

void operator delete[](void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

namespace {

struct SquarePictures : engine::PictureSizes {
    engine::Vec2 pictureSize(std::string_view) override { return {30, 30}; }
};

class UiPainterTest : public uitest::UiTest {};

}  // namespace

// A HUD that does not change is painted every frame: once its lists have grown, a frame asks for no memory.
TEST_F(UiPainterTest, ASteadyFrameIsPaintedWithoutAllocating)
{
    SquarePictures pictures;
    engine::UiRendererHost::setPictureSizes(&pictures);
    engine::Image::setSpriteSizeProvider([](const engine::Sprite&) { return engine::Vec2{30, 30}; });
    using engine::UiFactory;
    auto& bar = UiFactory::node("Bar", root(), {600, 300});
    bar.gameObject().addComponent<engine::RectMask>();
    UiFactory::image("Back", bar.transform(), {600, 300}, engine::Sprite{"panel"});
    auto& ring = UiFactory::image("Ring", bar.transform(), {80, 80}, engine::Sprite{"ring"});
    ring.setType(engine::Image::Type::FILLED);
    ring.setFillAmount(0.65f);
    engine::Sprite panel{"panel"};
    panel.border = {10, 10, 10, 10};
    auto& popup = UiFactory::image("Popup", bar.transform(), {200, 120}, panel);
    popup.setType(engine::Image::Type::SLICED);
    engine::Tilt::of(popup.gameObject()).setX(40);
    UiFactory::label("Day", bar.transform(), {200, 40}, "Day <color=#FF0000>12</color>", 24);
    auto& slot = UiFactory::image("Slot", bar.transform(), {60, 60});
    slot.gameObject().addComponent<engine::UiRendererHost>();
    engine::GameObject::create("Civ", &slot.transform())
        .addComponent<engine::SpriteRenderer>(engine::Sprite{"civ"})
        .transform()
        .setLocalScale({100, 100, 1});

    engine::UiDrawList list;
    // These frames let the buffers reach their full size. The same list is used throughout, since
    // a new one would have to grow again.
    for (int frame = 0; frame < 3; ++frame) {
        engine::UiLayout::update();
        list.clear();
        engine::UiPainter::paint(list, uitest::SCREEN);
    }
    // Guards the check below: a painter that drew next to nothing would also allocate nothing.
    ASSERT_GT(list.commands().size(), 5u);
    ASSERT_EQ(list.worldLists().size(), 1u);

    // Copied just before the measured frame, so the set-up and the checks above are not counted.
    const std::size_t before = gAllocations;
    engine::UiLayout::update();
    list.clear();
    engine::UiPainter::paint(list, uitest::SCREEN);
    EXPECT_EQ(gAllocations - before, 0u);

    engine::Image::setSpriteSizeProvider({});
    // The pointer is to a local, so it must be withdrawn before the test returns.
    engine::UiRendererHost::setPictureSizes(nullptr);
}
