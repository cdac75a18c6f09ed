#include "Common/FadeInOut.h"

#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/Root.h"

#include "../3D/GraphicsFixture.h"

namespace
{
// The application's fade drawn over a white screen through the game's
// Graphics service on the landscape target.
class FadePixelTest : public quill::test::GraphicsGameTest
{
protected:
	void SetUp() override
	{
		GraphicsGameTest::SetUp();
		if (HasFatalFailure())
			return;
		app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(app);
	}
	void TearDown() override
	{
		delete app;
		GraphicsGameTest::TearDown();
	}
	// One frame of ms: the clock ticks, the fade draws over white.
	void frame(int ms)
	{
		app->GetTimer()->Tick(ms);
		driver->beginScene();
		driver->setClearColor(zov::video::SColor(0xFFFFFFFF));
		driver->clearBuffers(zov::video::ECBF_ALL);
		app->GetFade()->draw();
		endFrame();
	}
	zov::u32 red(float x, float y) const { return design(x, y) >> 24; }

	CApplication* app = nullptr;
};
} // namespace

TEST_F(FadePixelTest, FadeOutCoversTheWholeScreenOnTheFrameClock)
{
	// The pair that hides the screen, as the legal screen uses it.
	app->GetFade()->setColor(0x00000000, 0xFF000000);
	app->GetFade()->fadeOut(500);
	frame(1000); // clamped to 60 ms: 12 % covered
	EXPECT_NEAR(static_cast<int>(red(640, 360)), 224, 3);
	for (int i = 0; i < 3; ++i)
		frame(60);
	// 240 ms of 500: just under half-way, at the corners too.
	for (auto [x, y] : {std::pair{104.f, 4.f}, std::pair{1176.f, 716.f}, std::pair{640.f, 360.f}})
		EXPECT_NEAR(static_cast<int>(red(x, y)), 133, 3) << x << "," << y;
	for (int i = 0; i < 5; ++i)
		frame(60);
	EXPECT_EQ(design(640, 360), 0x000000FFu);
	frame(60); // the end colour stays
	EXPECT_EQ(design(640, 360), 0x000000FFu);
}

TEST_F(FadePixelTest, FadeInRevealsTheScreenAndThenDrawsNothing)
{
	// The default pair: opaque black to transparent black.
	app->GetFade()->fadeIn(120);
	frame(60);
	EXPECT_NEAR(static_cast<int>(red(640, 360)), 127, 3);
	frame(60);
	EXPECT_EQ(design(640, 360), 0xFFFFFFFFu);
	frame(60);
	EXPECT_EQ(app->GetFade()->getMode(), FadeInOut::MODE_IDLE);
	EXPECT_EQ(design(640, 360), 0xFFFFFFFFu);
}
