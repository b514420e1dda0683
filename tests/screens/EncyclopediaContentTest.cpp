// The older list of the species: when it starts, one blank entry per species under its list, the template first,
// each collapsed at once at scale 1, with no text; choosing a species or tapping an entry changes nothing.
#include "screens/EncyclopediaContent.h"

#include "hud/ScreenUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/EncyclopediaElement.h"
#include "support/ScreenSceneTest.h"

#include <set>

namespace screentest {
namespace {

class EncyclopediaContentTest : public ScreenSceneTest {
protected:
    // Every entry collapsed, blank, active under the list at scale 1.
    static void expectBlankAndCollapsed(const EncyclopediaContent& pList)
    {
        for (EncyclopediaElement* entry : pList.animals) {
            EXPECT_EQ(&entry->transform().parent()->gameObject(), &pList.scrollView->gameObject());
            EXPECT_TRUE(entry->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(entry->transform().localScale().x, 1);
            EXPECT_FLOAT_EQ(entry->transform().localScale().y, 1);
            EXPECT_FALSE(entry->content->activeSelf()) << "collapsed";
            EXPECT_FLOAT_EQ(entry->height(), entry->defaultHeaderSize);
            EXPECT_EQ(entry->title->text(), "");
            EXPECT_EQ(entry->description->text(), "");
            EXPECT_EQ(entry->link, "");
        }
    }
};

TEST_F(EncyclopediaContentTest, ItsStartMakesOneBlankCollapsedEntryPerSpeciesTheTemplateFirst)
{
    EncyclopediaContent& list = EncyclopediaContent::build(ScreenUI::Instance->gameObject().transform());
    ASSERT_NE(list.firstAnimal, nullptr);
    ASSERT_NE(list.scrollView, nullptr);
    EXPECT_TRUE(list.animals.empty()) << "nothing made before it starts";
    // Expanded and shrunk before it starts, the template is collapsed and put back at scale 1.
    list.firstAnimal->Expand();
    list.firstAnimal->transform().setLocalScale({0.5f, 0.25f, 1});

    frame();
    ASSERT_EQ(list.animals.size(), static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE));
    EXPECT_EQ(list.animals.front(), list.firstAnimal);
    EXPECT_EQ(std::set<const EncyclopediaElement*>(list.animals.begin(), list.animals.end()).size(),
              list.animals.size())
        << "a clone for every other species";
    expectBlankAndCollapsed(list);

    // Shown again, it makes no more; a species chosen or an entry tapped changes nothing.
    list.DisplayAllAnimals();
    EXPECT_EQ(list.animals.size(), static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE));
    list.SelectAnimal(Constants::CIV_TYPES::PENGUIN);
    list.animals[3]->headerImage->gameObject().getComponent<engine::Button>()->press();
    frame();
    expectBlankAndCollapsed(list);
}

}  // namespace
}  // namespace screentest
