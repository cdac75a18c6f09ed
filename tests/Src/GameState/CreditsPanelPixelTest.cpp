// The credits roll over a bright picture: its lines stand on a dark panel
// that keeps clear of the screen's edges and the back button, in the final
// level and on the credits page alike, and fades in and out.
#include "Game/CreditsRoll.h"

#include "../3D/GraphicsFixture.h"

namespace
{
class CreditsPanelPixelTest : public quill::test::GraphicsGameTest
{
protected:
	// Red of the design-space pixel after the roll drew over white.
	int DrawnRed(CreditsRoll& roll, float x, float y)
	{
		driver->beginScene();
		driver->setClearColor(zov::video::SColor(0xFFFFFFFF));
		driver->clearBuffers(zov::video::ECBF_ALL);
		roll.DrawAlone();
		endFrame();
		return int(design(x, y) >> 24);
	}
};

TEST_F(CreditsPanelPixelTest, TheLinesStandOnADarkPanelClearOfTheScreensEdges)
{
	// The final level's roll and the credits page's are centred.
	for (float centre : {640.f})
	{
		SCOPED_TRACE(centre);
		CreditsRoll roll(centre);
		const float half = CreditsRoll::kPanelHalfWidth, margin = CreditsRoll::kPanelMargin;
		struct Point
		{
			float x, y;
			bool dark;
		};
		const Point points[] = {
		    {centre, 360.f, true},
		    {centre - half + 8.f, margin + 8.f, true},
		    {centre + half - 8.f, 720.f - margin - 8.f, true},
		    {centre, margin / 2.f, false},
		    {centre, 720.f - margin / 2.f, false},
		    {centre - half - 20.f, 360.f, false},
		    {centre + half + 20.f, 360.f, false},
		};
		for (const Point& p : points)
		{
			const int red = DrawnRed(roll, p.x, p.y);
			if (p.dark)
				EXPECT_LT(red, 90) << "on the panel at " << p.x << "," << p.y;
			else
				EXPECT_GT(red, 240) << "beside the panel at " << p.x << "," << p.y;
		}
		EXPECT_GT(roll.Panel().UpperLeftCorner.X, 0.f);
		EXPECT_LT(roll.Panel().LowerRightCorner.X, 1280.f);
	}
}

// The panel comes and goes by fading: half faded it is lighter than in full,
// and faded out it leaves the picture as it was.
TEST_F(CreditsPanelPixelTest, ThePanelFadesInAndOut)
{
	CreditsRoll roll(640.f);
	roll.m_fOpacity = 0.f;
	EXPECT_GT(DrawnRed(roll, 640.f, 360.f), 250) << "unseen";
	roll.Fade(true, CreditsRoll::kFadeMs / 2.f);
	const int half = DrawnRed(roll, 640.f, 360.f);
	roll.Fade(true, CreditsRoll::kFadeMs);
	const int full = DrawnRed(roll, 640.f, 360.f);
	EXPECT_GT(half, full + 40) << "half way in";
	EXPECT_LT(full, 90);
	roll.Fade(false, 2.f * CreditsRoll::kFadeMs);
	EXPECT_GT(DrawnRed(roll, 640.f, 360.f), 250) << "faded out";
}

// The credits page's back button (its disc at (180, 640) within 60 px)
// stands beside the centred panel, not over the start of its lines.
TEST_F(CreditsPanelPixelTest, ThePanelClearsTheBackButton)
{
	const CreditsRoll roll(640.f);
	EXPECT_GT(roll.Panel().UpperLeftCorner.X, 180.f + 60.f);
}
} // namespace
