// The class table and the game's create rows against the built data and the
// places that read them: the editor's New window, the level compiler and the
// Tiled project.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassTable.h"
#include "Game/LevelData/SpriteBankTable.h"
#include "TiledProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

TEST(ActorClasses, EveryRowIsOneClassTheDataAndTheToolsAgreeOn)
{
	std::set<int> worldIds;
	for (auto area : {HeroClasses, CommonClasses, JunkyardClasses, SpaceClasses, BungeeClasses})
		for (const ActorClassRow& row : area())
			worldIds.insert(row.id);
	const std::vector<ActorClassTable::EditorEntry> editor = ActorClassTable::EditorList();
	const std::string tiled = levelc::TiledProject::Text("levels");
	std::set<int> ids;
	for (const ActorClassEntry& row : ActorClassTable::Rows())
	{
		SCOPED_TRACE(row.id);
		EXPECT_TRUE(ids.insert(row.id).second) << "two rows of one id";
		EXPECT_TRUE(row.id > 0 && row.id < ActorClassTable::ClassCount);
		ASSERT_NE(row.name, nullptr);
		EXPECT_EQ(row.name[0], 'C') << row.name;
		EXPECT_EQ(ActorClassTable::Find(row.id), &row);

		// Every class the level files name has the game's row; only the race's
		// course comes without a bank and a create function.
		const ActorClassRow* bound = ActorClasses::Find(row.id);
		ASSERT_NE(bound, nullptr) << row.name << " has no create row";
		const bool course = bound->role == ActorRole::RaceCourse;
		EXPECT_EQ(row.bank == nullptr, course) << row.name;
		EXPECT_EQ(bound->create == nullptr, course) << row.name;
		if (row.bank)
		{
			const int bankRow = SpriteBankTable::FindRow(row.bank);
			EXPECT_GE(bankRow, 0) << row.bank;
			EXPECT_EQ(SpriteBankTable::GetSpriteID(row.id), bankRow);
			// The walking hero draws from banks of his own, never his row's.
			if (worldIds.count(row.id) && std::string(row.name) != "CWorm")
			{
				EXPECT_TRUE(fs::is_regular_file(fs::path(QM_DATA_DIR).parent_path() / row.bank)) << row.bank;
			}
		}

		// The level compiler reads a name back to its id (a shared name to the first).
		const int named = ActorClassTable::FindId(row.name);
		EXPECT_LE(named, row.id);
		EXPECT_STREQ(ActorClassTable::GetName(named), row.name);
		EXPECT_NE(tiled.find("\"name\": \"" + std::string(row.name) + "\""), std::string::npos) << row.name;

		// The editor offers each labelled class once, under its label.
		const auto offered =
		    std::count_if(editor.begin(), editor.end(),
		                  [&](const ActorClassTable::EditorEntry& e) { return e.classId == row.id; });
		EXPECT_EQ(offered, row.label ? 1 : 0) << row.name;
		if (row.label)
		{
			EXPECT_EQ(ActorClassTable::FindEditorId(row.label), row.id) << row.label;
		}
	}

	// The game builds no class the level files cannot name, and binds each once.
	std::set<int> bound;
	for (const ActorClassRow* row : ActorClasses::Rows())
	{
		EXPECT_TRUE(bound.insert(row->id).second) << "two create rows of id " << row->id;
		EXPECT_NE(ActorClassTable::Find(row->id), nullptr) << "create row " << row->id << " has no class row";
	}
}

TEST(ActorClasses, TheLevelKeepsItsHeroesRacersAndPuppyByRole)
{
	const struct
	{
		int classId;
		ActorRole role;
	} cases[] = {
	    {1, ActorRole::Hero},        {29, ActorRole::Hero},        {48, ActorRole::Hero},
	    {16, ActorRole::RaceCourse}, {19, ActorRole::RaceCourse},  {23, ActorRole::RaceCourse},
	    {22, ActorRole::RaceRival},  {34, ActorRole::RaceManager}, {80, ActorRole::Puppy},
	    {13, ActorRole::Plain},      {32, ActorRole::Plain},       {0, ActorRole::Plain},
	    {-1, ActorRole::Plain},      {148, ActorRole::Plain},
	};
	for (const auto& c : cases)
		EXPECT_EQ(ActorClasses::RoleOf(c.classId), c.role) << c.classId;
	int special = 0;
	for (const ActorClassRow* row : ActorClasses::Rows())
		special += row->role != ActorRole::Plain;
	EXPECT_EQ(special, 11) << "a role beyond the cases above";
}
