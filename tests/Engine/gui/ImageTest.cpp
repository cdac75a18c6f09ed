// The image: unscaled and stretched drawing with its tint, the placeholder
// without a texture, and the reference it holds on its texture.
#include "FakeTexture.h"
#include "RecorderFixture.h"

using namespace zov;
using core::rect;

namespace
{
class ImageTest : public test::RecorderTest
{
};
} // namespace

TEST_F(ImageTest, ImageDrawsItsTextureUnscaledOrStretched)
{
	auto* texture = new test::FakeTexture("picture");
	texture->Size = core::dimension2d<s32>(64, 32);
	gui::IGUIImage* image = env->addImage(rect<s32>(10, 20, 110, 120));

	// A new image shows the dark placeholder.
	redraw();
	ASSERT_EQ(skin->Fills.size(), 1u);
	EXPECT_EQ(skin->Fills[0].Rect, rect<s32>(10, 20, 110, 120));
	EXPECT_EQ(skin->Fills[0].Color, skin->getColor(gui::EGDC_3D_DARK_SHADOW).color());

	image->setImage(texture);
	image->setColor(video::SColor(0x80FF0000));
	redraw();
	EXPECT_TRUE(skin->Fills.empty());
	ASSERT_EQ(driver->Images.size(), 1u);
	EXPECT_EQ(driver->Images[0].Texture, texture);
	EXPECT_EQ(driver->Images[0].Pos, core::position2d<s32>(10, 20));
	EXPECT_EQ(driver->Images[0].Source, rect<s32>(0, 0, 64, 32));
	EXPECT_EQ(driver->Images[0].Color, 0x80FF0000u);

	image->setScaleImage(true);
	redraw();
	EXPECT_TRUE(driver->Images.empty());
	ASSERT_EQ(driver->Stretches.size(), 1u);
	EXPECT_EQ(driver->Stretches[0].Dest, rect<s32>(10, 20, 110, 120));
	EXPECT_EQ(driver->Stretches[0].Source, rect<s32>(0, 0, 64, 32));
	EXPECT_EQ(driver->Stretches[0].Color, 0x80FF0000u);

	// The same texture again keeps one reference; null releases it.
	const s32 held = texture->getReferenceCount();
	image->setImage(texture);
	EXPECT_EQ(texture->getReferenceCount(), held);
	image->setImage(nullptr);
	EXPECT_EQ(texture->getReferenceCount(), held - 1);
	redraw();
	EXPECT_EQ(skin->Fills.size(), 1u);

	// Placed by texture: the element takes the texture's size.
	gui::IGUIImage* placed = env->addImage(texture, core::position2d<s32>(200, 100), false);
	EXPECT_EQ(placed->getAbsolutePosition(), rect<s32>(200, 100, 264, 132));
	EXPECT_FALSE(placed->isAlphaChannelUsed());
	env->clear();
	EXPECT_EQ(texture->getReferenceCount(), 1);
	texture->drop();
}
