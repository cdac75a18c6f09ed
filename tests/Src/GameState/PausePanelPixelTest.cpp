// The pause pages' background over a bright level: the level is dimmed and a
// dark framed panel lies behind the centred titles and items.
#include "GameState/GSIGMMenu.h"

#include <algorithm>

#include "../3D/GraphicsFixture.h"

namespace
{
using PausePanelPixelTest = quill::test::GraphicsGameTest;

TEST_F(PausePanelPixelTest, TheLevelIsDimmedAndTheLabelsStandOnADarkPanel)
{
	driver->beginScene();
	driver->setClearColor(zov::video::SColor(0xFFFFFFFF));
	driver->clearBuffers(zov::video::ECBF_ALL);
	graphics->StartUIRender();
	GSIGMMenu::DrawBackGround();
	graphics->EndUIRender();
	endFrame();
	auto red = [&](float x, float y) { return int(design(x, y) >> 24); };
	EXPECT_NEAR(red(150, 360), 127, 3) << "the level beside the panel, half dimmed";
	for (auto [x, y] : {std::pair{640.f, 360.f}, std::pair{420.f, 120.f}, std::pair{860.f, 600.f}})
		EXPECT_LT(red(x, y), 64) << "under the labels at " << x << "," << y;
	// The frame is a light blue line, bluer than the dimmed level or the panel.
	const float edge = 640.f - GSIGMMenu::kPanelHalfWidth;
	int blue = 0;
	for (float x = edge - 6; x <= edge + 6; x += 1)
		blue = std::max(blue, int(design(x, 360) >> 8 & 0xFF));
	EXPECT_GT(blue, 170) << "a light frame around the panel";
}
} // namespace
