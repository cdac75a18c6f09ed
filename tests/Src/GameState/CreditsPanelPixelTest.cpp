// The credits roll over a bright picture: its lines stand on a dark panel
// that keeps clear of the screen's edges, in the final level and on the
// credits page alike.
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
	// The final level's roll is centred; the credits page's stands right of the menu's quill.
	for (float centre : {640.f, 590.f})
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
} // namespace
