// The class-to-sprite-bank table: a class's bank row comes from its row of
// the class table, and ids outside the table find no bank.
#include "Game/LevelData/SpriteBankTable.h"

#include <gtest/gtest.h>

#include <utility>

TEST(SpriteBankTable, MapsClassesToBankFilesAndRefusesOtherIds)
{
	const std::pair<int, const char*> cases[] = {
	    {1, "data/2d/bax.celpack"},
	    {29, "data/2d/lv02/bax_rocket.celpack"},
	    {90, "data/2d/lv_common/continue.celpack"},
	    {147, "data/2d/level_end/rock.celpack"},
	};
	for (auto [classId, file] : cases)
		EXPECT_STREQ(SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(classId)), file) << classId;
	for (int classId : {-1, 0, 15, 148, 1000})
		EXPECT_EQ(SpriteBankTable::GetSpriteID(classId), -1) << classId;
	EXPECT_EQ(SpriteBankTable::GetFileName(-1), nullptr);
	EXPECT_EQ(SpriteBankTable::GetFileName(238), nullptr);
	EXPECT_STREQ(SpriteBankTable::GetFileName(237), "data/2d/twitter.celpack");
}
