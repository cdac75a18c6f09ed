// The boss hint boards with the game's own fonts and strings, in all six
// languages and for every boss: the board stands centred, its title and
// texts wrap inside it, the long hint's second text begins under the first
// as drawn, and the board ends above the blinking prompt.
#include "GameState/Hud/rqBossHintDialog.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kBossIds[] = {24, 25, 26, 28, 30, 44, 68, 72, 92, 97, 98, 133, 135, 138};

TEST_F(RealBankDialogTest, BossHintBoardsHoldTheirTextsCentredInEveryLanguage)
{
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		ASSERT_TRUE(UseLanguage(lang));
		Font* text = FontManager::GetSingletonPtr()->GetFont(FONT_T);
		ASSERT_NE(text, nullptr);
		const int prompt = 720 - 2 * text->GetCharHeight(L'H');
		for (int id : kBossIds)
			for (bool longHint : {true, false})
			{
				SCOPED_TRACE(testing::Message()
				             << "language " << lang << ", boss " << id << (longHint ? ", long" : ", short"));
				rqBossHintDialog board;
				board.m_bAutoShow = longHint;
				ASSERT_TRUE(board.SetBossID(id));
				board.Refresh();
				const rqBossHintDialog::Layout l = board.GetLayout();
				EXPECT_EQ(l.board.UpperLeftCorner.X + l.board.LowerRightCorner.X, 1280) << "centred";
				EXPECT_GE(l.textX, l.board.UpperLeftCorner.X);
				EXPECT_LE(l.textX + l.wrapWidth, l.board.LowerRightCorner.X);
				EXPECT_LE(l.titleX + l.wrapWidth / 2, l.board.LowerRightCorner.X);
				EXPECT_GE(l.textY, l.titleY) << "the text under the title";
				EXPECT_GE(l.text2Y, l.textY);
				EXPECT_LE(l.textBottom, l.board.LowerRightCorner.Y) << "the texts end inside the board";
				EXPECT_GE(l.board.UpperLeftCorner.Y - 45, 0) << "the board's frame on the screen";
				if (longHint)
				{
					EXPECT_LE(l.board.LowerRightCorner.Y + 30, prompt)
					    << "the board's frame above the prompt";
				}
			}
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
