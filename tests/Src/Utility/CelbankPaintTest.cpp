// What painting a sprite bank puts on screen, through Graphics on a headless
// GL ES target: mirrored and turned modules, nested frames, the image choice
// shared by a bank's users, and banks without images.
#include "../3D/GraphicsFixture.h"
#include "BankFixture.h"

#include "Game/Root.h"
#include "Utility/AnimObject2D.h"

#include <cstring>

using namespace zov;

namespace
{
constexpr u32 Black = 0x000000FFu;
constexpr u32 Red = 0xFF0000FFu;
constexpr u32 Green = 0x00FF00FFu;

class CelbankPaintTest : public quill::test::GraphicsPixelTest
{
protected:
	void SetUp() override
	{
		GraphicsPixelTest::SetUp();
		Root::GetSingletonPtr()->SetGraphics(graphics);
		Root::GetSingletonPtr()->SetVideoDriver(driver);
		// 16 x 8: the left half red, the right half green.
		video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(16, 8));
		for (u32 y = 0; y < 8; ++y)
			for (u32 x = 0; x < 16; ++x)
				image->setPixel(x, y, video::SColor(x < 8 ? 0xFFFF0000 : 0xFF00FF00));
		driver->addTexture("data/2d/halves.png", image)->getName();
		image->drop();
		solid("data/2d/green.png", 0xFF00FF00);
	}
	void TearDown() override
	{
		Root::DeleteSingleton();
		GraphicsPixelTest::TearDown();
	}

	std::shared_ptr<Celbank> Bank(const std::string& manifest)
	{
		auto bank = bankfixture::Load(manifest, "data/2d/test.celpack", 16, 8);
		for (int i = 0; i < bank->GetNumberOfImages(); ++i)
			EXPECT_TRUE(bank->MapTex(i, bank->GetTexNameById(i)));
		return bank;
	}

	template <typename Paint>
	void Frame(Paint paint)
	{
		beginFrame();
		graphics->StartUIRender();
		paint();
		graphics->EndUIRender();
		endFrame();
	}
};

TEST_F(CelbankPaintTest, ModulesAreMirroredAndTurnedInPlace)
{
	auto bank = Bank("image halves.png\nmodule m 0 0 0 16 8\n");
	RenderFX fx;
	fx.SetScale(10.f, 10.f);
	// The quad covers (400, 300)-(560, 380), or (400, 300)-(480, 460) when turned.
	const struct
	{
		int flags;
		float ax, ay;
		u32 a;
		float bx, by;
		u32 b;
	} cases[] = {
	    {0, 430, 340, Red, 530, 340, Green}, {1, 430, 340, Green, 530, 340, Red},
	    {2, 430, 340, Red, 530, 340, Green}, {4, 440, 320, Red, 440, 440, Green},
	    {5, 440, 320, Green, 440, 440, Red},
	};
	for (const auto& c : cases)
	{
		Frame([&] { bank->PaintModule(0, 400.f, 300.f, c.flags, &fx); });
		EXPECT_EQ(design(c.ax, c.ay), c.a) << "flags " << c.flags;
		EXPECT_EQ(design(c.bx, c.by), c.b) << "flags " << c.flags;
		EXPECT_EQ(design(c.flags & 4 ? 520.f : 395.f, 340.f), Black) << "flags " << c.flags;
	}
}

// A module at the image's top edge, drawn magnified, shows none of the image's
// bottom row: the filter never wraps round the sheet.
TEST_F(CelbankPaintTest, AModuleAtTheSheetsEdgeTakesNothingFromTheFarEdge)
{
	// 16 x 8: the top half red, the bottom half green.
	video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(16, 8));
	for (u32 y = 0; y < 8; ++y)
		for (u32 x = 0; x < 16; ++x)
			image->setPixel(x, y, video::SColor(y < 4 ? 0xFFFF0000 : 0xFF00FF00));
	driver->addTexture("data/2d/rows.png", image);
	image->drop();
	auto bank = Bank("image rows.png\nmodule top 0 0 0 16 4\n");
	RenderFX fx;
	fx.SetScale(10.f, 10.f);
	// The module covers (400, 300)-(560, 340); its first row lies at the sheet's top edge.
	Frame([&] { bank->PaintModule(0, 400.f, 300.f, 0, &fx); });
	for (float x : {405.f, 480.f, 555.f})
		EXPECT_EQ(design(x, 301.f), Red) << "x " << x;
}

TEST_F(CelbankPaintTest, NestedFramesUnderAFlipLandMirrored)
{
	auto bank = Bank("image halves.png\nmodule m 0 0 0 16 8\nframe outer\n subframe inner 20 5\n"
	                 "frame inner\n piece m 0 0\n");
	RenderFX fx;
	fx.SetScale(5.f, 5.f);
	// Outer flip: the inner frame's origin moves to x - 20*5 and the module is drawn
	// mirrored to its left, covering (540 - 80, 325)-(540, 365).
	Frame([&] { bank->PaintFrame(0, 640.f, 300.f, 1, &fx); });
	EXPECT_EQ(design(480.f, 345.f), Green);
	EXPECT_EQ(design(525.f, 345.f), Red);
	EXPECT_EQ(design(560.f, 345.f), Black);
	EXPECT_EQ(design(640.f, 345.f), Black);
}

TEST_F(CelbankPaintTest, TheImageChoiceBelongsToTheBank)
{
	auto bank = Bank("image halves.png\nimage green.png\nmodule m 0 0 0 4 4\nframe f\n piece m 0 0\n");
	AnimObject2D a, b;
	a.m_pCelbank = b.m_pCelbank = bank;
	a.m_renderFX.SetScale(20.f, 20.f);
	b.m_renderFX = a.m_renderFX;
	b.m_fPosX = 700.f;
	a.m_fPosY = b.m_fPosY = 300.f;
	Frame([&] { b.Draw(); });
	EXPECT_EQ(design(740.f, 340.f), Red);
	EXPECT_TRUE(a.SetImage(1));
	Frame([&] { b.Draw(); });
	EXPECT_EQ(design(740.f, 340.f), Green) << "b paints with the image a chose";

	// Draw sets the material mode back to fresh materials, unless the object is hidden.
	b.m_bVisible = false;
	Frame(
	    [&]
	    {
		    graphics->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
		    b.Draw();
		    EXPECT_EQ(graphics->m_materialMode, Graphics::MATERIAL_MODE_TEXTURE_ONLY);
	    });
	EXPECT_EQ(design(740.f, 340.f), Black);
	b.m_bVisible = true;
	Frame(
	    [&]
	    {
		    graphics->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
		    b.Draw();
		    EXPECT_EQ(graphics->m_materialMode, Graphics::MATERIAL_MODE_FRESH);
	    });
}

TEST_F(CelbankPaintTest, ABankWithoutImagesPaintsNothing)
{
	std::vector<uint8_t> bytes =
	    bankfixture::Pack("image halves.png\nmodule m 0 0 0 16 8\nframe f\n piece m 0 0\n"
	                      "anim a\n show f 1\n");
	const int32_t none = 0;
	std::memcpy(bytes.data() + 4, &none, 4);
	Celbank bank;
	ASSERT_TRUE(bank.LoadFromMemory("data/2d/none.celpack", bytes.data(), bytes.size()));
	RenderFX fx;
	fx.SetScale(10.f, 10.f);
	Frame(
	    [&]
	    {
		    bank.PaintModule(0, 400.f, 300.f, 0, &fx);
		    bank.PaintFrame(0, 400.f, 300.f, 0, &fx);
		    bank.PaintAFrame(0, 0, 400.f, 300.f, 0, &fx);
	    });
	EXPECT_EQ(design(440.f, 340.f), Black);
}

} // namespace
