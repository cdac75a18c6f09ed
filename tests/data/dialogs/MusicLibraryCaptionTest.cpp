// The music player's browse buttons with the game's own bank, fonts and
// strings: in every language the three captions share one size, and each
// fits its button unless even the smallest size would not hold it (it rolls).
#include "MediaPlayer/MediaPlayerPainter.h"
#include "generated/MenuText.h"

#include "RealBankDialogFixture.h"

#include <gtest/gtest.h>

namespace
{
TEST_F(RealBankDialogTest, TheBrowseCaptionsShareOneSizeAndFitTheirButtonsInEveryLanguage)
{
	CMediaPlayerPainter painter;
	InGameMediaPlayer::TouchAreas areas;
	ASSERT_TRUE(painter.Load(areas));
	const struct
	{
		int id;
		const zov::core::rect<int>* button;
	} captions[] = {{MenuText::ALBUMS, &areas.albums},
	                {MenuText::ARTISTS, &areas.artists},
	                {MenuText::ALL_SONGS, &areas.allSongs}};
	for (int lang = 0; lang < LangMgr::LANG_COUNT; ++lang)
	{
		SCOPED_TRACE(testing::Message() << "language " << lang);
		ASSERT_TRUE(UseLanguage(lang));
		const float scale = CMediaPlayerPainter::CaptionScale(areas);
		EXPECT_LE(scale, CMediaPlayerPainter::kCaptionScale);
		EXPECT_GE(scale, CMediaPlayerPainter::kMinCaptionScale);
		int rolling = 0;
		for (const auto& c : captions)
		{
			SCOPED_TRACE(c.id);
			const float room = CMediaPlayerPainter::CaptionRoom(*c.button);
			ASSERT_GT(room, 0.f);
			ASSERT_GT(CMediaPlayerPainter::CaptionWidth(c.id, scale), 0.f);
			if (CMediaPlayerPainter::CaptionWidth(c.id, scale) > room + 0.5f)
			{
				++rolling;
				EXPECT_GT(CMediaPlayerPainter::CaptionWidth(c.id, CMediaPlayerPainter::kMinCaptionScale),
				          room)
				    << "rolls only when no allowed size would hold it";
			}
		}
		EXPECT_LE(rolling, 1) << "at most one caption rolls";
		if (lang == LangMgr::LANG_EN)
			EXPECT_EQ(scale, CMediaPlayerPainter::kCaptionScale) << "English needs no shrinking";
	}
	LangMgr::SetLangId(LangMgr::LANG_EN);
}
} // namespace
