// The conveyor belt drawn on a headless GL ES 1.1 target in a world pass
// centred on its strip: the strip shows its texture, the space beside it stays clear.
#include "3D/CConveyBeltSceneNode.h"
#include "Common/UniqueTimer.h"
#include "GraphicsFixture.h"

using namespace zov;
using quill::test::GraphicsPixelTest;

TEST_F(GraphicsPixelTest, TheBeltStripShowsItsTexture)
{
	BeltProperty_t p;
	p.sliceNum = 2;
	p.cylinderSlice = 2;
	UniqueTimer clock(nullptr);
	auto* belt = new CConveyBeltSceneNode(smgr->getRootSceneNode(), smgr, 5, &clock, p, 0, 0, 0);
	belt->drop();
	belt->SetTexture(solid("white", 0xFFFFFFFF));
	beginFrame();
	// The strip spans x 0..876 and y -104..-40 of the world; centre the pass on (400, -70).
	graphics->Start2DRender(400.f, -70.f);
	belt->render(nullptr);
	graphics->End2DRender();
	endFrame();
	EXPECT_EQ(design(640.f, 360.f), 0xFFFFFFFFu);
	EXPECT_EQ(design(640.f, 100.f), 0x000000FFu);
}
