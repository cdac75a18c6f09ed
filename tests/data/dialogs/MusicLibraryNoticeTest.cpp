// The music player's notice for an empty library with the game's own fonts
// and strings: there in every language, its rows inside the list it stands in.
#include "MediaPlayer/MediaPlayerPainter.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

namespace
{
TEST_F(RealBankDialogTest, TheEmptyLibraryNoticeStandsInsideTheListInEveryLanguage)
{
	// The list area on the 480 x 320 touch screen, and as drawn (x 2.25 from x = 100).
	const zov::core::rect<int> list(161, 56, 467, 293);
	const zov::core::rect<int> drawn(100 + 161 * 9 / 4, 56 * 9 / 4, 100 + 467 * 9 / 4, 293 * 9 / 4);
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(testing::Message() << "language " << lang);
		ASSERT_TRUE(UseLanguage(lang));
		const zov::core::rect<int> notice = CMediaPlayerPainter::EmptyNoticeRect(list);
		EXPECT_GT(notice.getWidth(), 0);
		EXPECT_GT(notice.getHeight(), 0);
		EXPECT_TRUE(notice.UpperLeftCorner.X >= drawn.UpperLeftCorner.X &&
		            notice.UpperLeftCorner.Y >= drawn.UpperLeftCorner.Y &&
		            notice.LowerRightCorner.X <= drawn.LowerRightCorner.X &&
		            notice.LowerRightCorner.Y <= drawn.LowerRightCorner.Y)
		    << notice.UpperLeftCorner.X << "," << notice.UpperLeftCorner.Y << " - "
		    << notice.LowerRightCorner.X << "," << notice.LowerRightCorner.Y;
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
