/*
 * Loads research rows from JSON and checks lookups by subject, the number of levels, and the
 * description with the parameter written into a translated text. A subject may have several rows:
 * their count is its highest level, but values are read from the first. The description test fills
 * the shared localisation object and puts back its former content at the end.
 */
#include "data/ResearchSO.h"

#include "data/LocalisationDatabase.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;
using json = nlohmann::json;
using R = Constants::RESEARCH_TYPES;

namespace {

class ResearchSOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CONSTRUCTION has two rows with different parameters, 3.7 and 9, so the tests can tell
        // which row an answer came from.
        ASSERT_TRUE(mTable.DoSomethingWithTheData(json::parse(R"([
            {"Name": "RECYCLING", "Unlock": 2, "ParamOne": 0.25, "UnlockStructure": "RECYCLE_CENTER"},
            {"Name": "CONSTRUCTION", "Unlock": 2, "ParamOne": 3.7},
            {"Name": "CONSTRUCTION", "Unlock": 5, "ParamOne": 9},
            {"Name": "FONDAMENTAL_RESEARCH", "Unlock": 3, "ParamOne": 0.29},
            {"Name": "RESISTANCE", "Unlock": 3, "ParamOne": -2.5}
        ])")));
    }

    ResearchSO mTable;
};

}  // namespace

TEST_F(ResearchSOTest, RowsAndLevelsOfASubject)
{
    const auto recycling = *mTable.getResearchStruct(R::RECYCLING);
    EXPECT_EQ(recycling.ascentionUnlock, 2);
    EXPECT_EQ(recycling.structureName, Constants::STRUCTURE_NAMES::RECYCLE_CENTER);
    EXPECT_EQ(mTable.getResearchStruct(R::CONSTRUCTION)->structureName, Constants::STRUCTURE_NAMES::NONE)
        << "no UnlockStructure column: NONE";
    // Two rows make two levels; a subject with no row has level 0.
    EXPECT_EQ(mTable.getMaxLevel(R::CONSTRUCTION), 2);
    EXPECT_EQ(mTable.getMaxLevel(R::SPY), 0);
    EXPECT_FLOAT_EQ(mTable.getParamOne(R::CONSTRUCTION, 2), mTable.getParamOne(R::CONSTRUCTION, 1))
        << "the level does not choose the row";
    // A level beyond the last row is accepted too and still gives the first row's 3.7.
    EXPECT_FLOAT_EQ(mTable.getParamOne(R::CONSTRUCTION, 3), 3.7f);
}

TEST_F(ResearchSOTest, AnUnknownSubjectAndAnEmptyTableGiveNoRowAndSaySo)
{
    LogCapture log;
    EXPECT_FALSE(mTable.getResearchStruct(R::SPY).has_value());
    EXPECT_TRUE(log.contains("La recherche SPY est inconnue"));
    // An empty table has a message of its own, so the log tells a failed load from an unknown
    // subject.
    EXPECT_FALSE(ResearchSO().getResearchStruct(R::SPY).has_value());
    EXPECT_TRUE(log.contains("The research table is empty"));
}

TEST_F(ResearchSOTest, DescriptionsShowTheParameterAsAWholeNumberOrAPercentage)
{
    TextDataSO texts;
    texts.listOfLanguageStruct = {
        {"SEARCH_DESC_RECYCLING", "Rend {0} %", "Refunds {0}%", "Возврат {0}%", "Devuelve {0}%"},
        {"SEARCH_DESC_CONSTRUCTION", "x{0}", "x{0}", "x{0}", "x{0}"},
        {"SEARCH_DESC_FONDAMENTAL_RESEARCH", "-{0}%", "-{0}%", "-{0}%", "-{0}%"},
        {"SEARCH_DESC_RESISTANCE", "{0}", "{0}", "{0}", "{0}"},
    };
    auto& localisation = LocalisationDatabase::Instance();
    // The localisation object is shared by the whole program, so a full copy is kept and restored
    // below; otherwise later tests would see these four texts.
    const auto kept = localisation;
    localisation.updateDictionnary(LocalisationDatabase::LOCAL::EN, texts);
    const struct {
        R type;
        const char* shown;
    } cases[] = {
        {R::RECYCLING, "Refunds 25%"},
        {R::CONSTRUCTION, "x3"},
        {R::FONDAMENTAL_RESEARCH, "-29%"},  // 0.29 x 100 in floats is a hair below 29
        {R::RESISTANCE, "-2"},              // toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.type)));
        EXPECT_EQ(ResearchSO::getDescription(*mTable.getResearchStruct(c.type)), c.shown);
    }
    localisation = kept;
}

TEST_F(ResearchSOTest, ARowWithoutItsNameKeepsTheRowsAsTheyWere)
{
    LogCapture log;
    // The first row is good and the second has no name. Rows are counted from 1 in the message,
    // and the good row must not be added either.
    EXPECT_FALSE(mTable.DoSomethingWithTheData(json::parse(R"([{"Name": "SPY"}, {"Unlock": 3}])")));
    EXPECT_TRUE(log.contains("row 2, column \"Name\""));
    EXPECT_EQ(mTable.listOfResearchStruct.size(), 5u);

    // A text where a number belongs refuses the load in the same way.
    EXPECT_FALSE(mTable.DoSomethingWithTheData(json::parse(R"([{"Name": "SPY", "ParamOne": "half"}])")));
    EXPECT_EQ(mTable.listOfResearchStruct.size(), 5u);
}
