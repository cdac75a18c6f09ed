// What the colour-select dialog puts on screen through the OpenGL ES driver on
// a headless context: its ring, built once under "#colorring" and shared.
#include "PixelFixture.h"

#include <gtest/gtest.h>

using namespace zov;
using core::rect;

namespace
{
using zov::test::blue;
using zov::test::green;
using zov::test::red;

using DialogPixelTest = zov::test::PixelTest;
} // namespace

TEST_F(DialogPixelTest, TheRingIsBuiltOnceAndShowsRedAboveItsCentre)
{
	ASSERT_EQ(driver->findTexture("#colorring"), nullptr);
	const bool mipmaps = driver->getOption(video::EDO_CREATE_MIPMAPS);
	auto* d = static_cast<gui::CGUIColorSelectDialog*>(env->addColorSelectDialog(L"Colour", false));
	video::ITexture* ring = driver->findTexture("#colorring");
	ASSERT_NE(ring, nullptr);
	EXPECT_EQ(d->getColorRingTexture(), ring);
	EXPECT_EQ(ring->getOriginalSize(), core::dimension2d<s32>(128, 128));
	EXPECT_EQ(driver->getOption(video::EDO_CREATE_MIPMAPS), mipmaps);
	EXPECT_EQ(d->getColorRing()->getRelativePosition(), rect<s32>(20, 20, 148, 148));

	drawGUI(0xFFFFFFFF);
	// Texture pixel (64, 24) of the ring drawn at (20, 20) in the dialog.
	const core::position2d<s32> at = d->getAbsolutePosition().UpperLeftCorner + core::position2d<s32>(84, 44);
	// Opaque red, give or take the sampling of the neighbouring texels.
	const u32 top = pixel(at.X, at.Y);
	EXPECT_GE(red(top), 250u) << std::hex << top;
	EXPECT_LE(green(top), 6u) << std::hex << top;
	EXPECT_LE(blue(top), 6u) << std::hex << top;
	// The centre is transparent: the dialog's face shows through, not the ring's grey.
	const u32 centre = pixel(at.X, at.Y + 40);
	EXPECT_LT(red(centre), 250u) << std::hex << centre;
	EXPECT_NE(centre & 0xFFFFFF00u, 0x80808000u) << std::hex << centre;

	const u32 textures = driver->getTextureCount();
	auto* second = static_cast<gui::CGUIColorSelectDialog*>(env->addColorSelectDialog(nullptr, true));
	EXPECT_EQ(second->getColorRingTexture(), ring);
	EXPECT_EQ(driver->getTextureCount(), textures);
}
