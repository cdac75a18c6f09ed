// The key names as the help pages draw them, with the game's own fonts and
// strings on the landscape GL ES target: in every language each badge of the
// first page shows its name in ink, centred on the badge's face and inside
// it, and nothing is drawn at zero opacity or outside the faces.
#include "Common/LangMgr.h"
#include "Game/TutorialKeyBadges.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"

#include "../../Src/3D/GraphicsFixture.h"

#include "LinkedCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class TutorialKeyBadgesPixelTest : public quill::test::GraphicsGameTest
{
protected:
	void SetUp() override
	{
		GraphicsGameTest::SetUp();
		if (HasFatalFailure())
			return;
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir.path() / "data");
	}
	void TearDown() override
	{
		FontManager::DeleteSingleton();
		CelbankManager::DeleteSingleton();
		LangMgr::SetLangId(LangMgr::LANG_EN);
		GraphicsGameTest::TearDown();
	}
	// The badges of page 0 drawn over a face-coloured screen.
	void DrawPage(int opacity)
	{
		driver->beginScene();
		driver->setClearColor(zov::video::SColor(0xFFF4EFE6));
		driver->clearBuffers(zov::video::ECBF_ALL);
		graphics->StartUIRender();
		TutorialKeyBadges::Draw(0, opacity);
		graphics->EndUIRender();
		endFrame();
	}
	// The ink pixels of the landscape screen (dark in all channels).
	std::vector<std::pair<int, int>> Ink() const
	{
		std::vector<std::pair<int, int>> ink;
		for (int y = 0; y < 320; ++y)
			for (int x = 0; x < 480; ++x)
			{
				const zov::u32 p = logical(x, y);
				if ((p >> 24) < 110 && (p >> 16 & 0xFF) < 110 && (p >> 8 & 0xFF) < 110)
					ink.emplace_back(x, y);
			}
		return ink;
	}
};

TEST_F(TutorialKeyBadgesPixelTest, EachBadgeShowsItsNameCentredOnItsFaceInEveryLanguage)
{
	std::vector<TutorialKeyBadges::Badge> badges;
	for (const TutorialKeyBadges::Badge& badge : TutorialKeyBadges::All())
		if (badge.page == 0)
			badges.push_back(badge);
	ASSERT_EQ(badges.size(), 2u) << "the first page shows Space and Enter";

	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(testing::Message() << "language " << lang);
		const auto language = static_cast<LangMgr::MULTILANG>(lang);
		LangMgr::SetLangId(language);
		ASSERT_TRUE(LangMgr::LoadStringRes(LangMgr::GetLangResPath(language), LangMgr::TEXT_MENU,
		                                   LangMgr::kMenuStringCount));
		DrawPage(0);
		EXPECT_TRUE(Ink().empty()) << "nothing at zero opacity";

		DrawPage(255);
		const std::vector<std::pair<int, int>> ink = Ink();
		for (const TutorialKeyBadges::Badge& badge : badges)
		{
			SCOPED_TRACE(testing::Message() << "badge at " << badge.x << ", " << badge.y);
			const int half = badge.width / 2;
			int left = 480, right = -1, top = 320, bottom = -1, count = 0;
			for (auto [x, y] : ink)
				if (x > badge.x - half && x < badge.x + half && y > badge.y - 16 && y < badge.y + 14)
				{
					left = std::min(left, x);
					right = std::max(right, x);
					top = std::min(top, y);
					bottom = std::max(bottom, y);
					++count;
				}
			ASSERT_GT(count, 20) << "the name is written";
			EXPECT_GE(left, badge.x - half + 3) << "inside the face";
			EXPECT_LE(right, badge.x + half - 3) << "inside the face";
			EXPECT_NEAR((left + right) / 2.f, badge.x, 3.f) << "centred across";
			EXPECT_NEAR((top + bottom) / 2.f, badge.y - 1, 4.f) << "centred down";
			EXPECT_GE(right - left, 12) << "a word, not a dot";
		}
		// All ink lies on the two faces.
		for (auto [x, y] : ink)
		{
			bool onFace = false;
			for (const TutorialKeyBadges::Badge& badge : badges)
				onFace = onFace ||
				         (std::abs(x - badge.x) <= badge.width / 2 && y > badge.y - 16 && y < badge.y + 14);
			EXPECT_TRUE(onFace) << "ink at " << x << ", " << y;
			if (!onFace)
				break;
		}
	}
}
} // namespace
