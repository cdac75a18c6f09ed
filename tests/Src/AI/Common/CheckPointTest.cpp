// The checkpoint sign on a test-built level: who it saves, when it cheers,
// the bare flag and its look per language.
#include "CWormTestPeer.h"
#include "CommonObjectsFixture.h"

#include "AI/Common/CCheckPoint.h"
#include "Common/LangMgr.h"
#include "Game/Save/CSaveState.h"

namespace
{
using commonobjects::CommonObjectsTest;

// Follows one touch of a numbered sign from the hero's position through to the saved checkpoint,
// with an unnumbered sign for contrast. Save data and language are static and outlive a test, so
// SetUp clears the first for slots -1 and 0 and remembers the second, which TearDown puts back.
class CheckPointTest : public CommonObjectsTest
{
protected:
	void SetUp() override
	{
		CommonObjectsTest::SetUp();
		m_lang = LangMgr::GetLangId();
		CSaveState::CleanCheckPointData(-1);
		CSaveState::CleanCheckPointData(0);
	}
	void TearDown() override
	{
		LangMgr::SetLangId(m_lang);
		CommonObjectsTest::TearDown();
	}
	LangMgr::MULTILANG m_lang{};
};
} // namespace

TEST_F(CheckPointTest, TheFirstTouchCheersAndSavesTheToucherBareFlag)
{
	LangMgr::SetLangId(static_cast<LangMgr::MULTILANG>(1));
	plan.files.actors.push_back(qm_test::TestActor(90, 4, 800, 500));
	plan.files.actors.push_back(qm_test::TestActor(90, -1, 1100, 500));
	Start();
	std::vector<CCheckPoint*> signs = FindAll<CCheckPoint>();
	ASSERT_EQ(signs.size(), 2u);
	// The signs are told apart by id, so the order in which they are found does not matter.
	CCheckPoint* sign = signs[0]->GetCheckPointId() == 4 ? signs[0] : signs[1];
	CCheckPoint* unnumbered = sign == signs[0] ? signs[1] : signs[0];
	ASSERT_TRUE(sign->m_bActive);
	// For language 1 the sign shows animation 1 while waiting and 7 once reached, six further on.
	EXPECT_EQ(sign->m_nAnim, 1) << "waiting, French";
	EXPECT_FALSE(CSaveState::IsCheckPointActivated(4, -1));

	// Must be set before the touch, because the save records the flag as it is at that moment.
	CWormTestPeer::Bare(*hero) = true;
	hero->SetPosition(800.f, 500.f);
	Frame();
	EXPECT_TRUE(sign->HasCheered());
	EXPECT_TRUE(CSaveState::IsCheckPointActivated(4, 0));
	ASSERT_FALSE(CSaveState::m_saveData[0].checkPoints.empty());
	EXPECT_EQ(CSaveState::m_saveData[0].checkPoints[0].extra, 1) << "reborn bare";
	EXPECT_FLOAT_EQ(CSaveState::m_saveData[0].checkPoints[0].x, 800.f);
	EXPECT_EQ(sign->m_nAnim, 7) << "reached, French";
	// He still stands at the sign, so a second cheer would show here.
	Frame();
	EXPECT_FALSE(sign->HasCheered()) << "cheers once";

	// A sign without an id is no checkpoint.
	hero->SetPosition(1100.f, 500.f);
	Frame();
	Frame();
	EXPECT_FALSE(unnumbered->HasCheered());
	EXPECT_TRUE(CSaveState::IsCheckPointActivated(4, 0));
}
