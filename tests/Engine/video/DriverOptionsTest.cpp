/*
 * Checks how driver option bits are set, cleared and queried, how they choose a texture's colour
 * format, and two fixed sets of values: the built-in material names and the null material
 * renderer's answers. No GL context is made here. In the first test each expected word is the
 * result of the calls before it, so its steps cannot be reordered or removed singly.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <cstring>

using zov::u32;
using zov::video::SDriverOptions;
namespace video = zov::video;

// The low bits form a group in which switching one on first clears the others: 0x12 with bit 0x1
// set gives 0x11, not 0x13, while 0x10 lies outside the group and stays.
TEST(DriverOptions, DepthGroupIsClearedBeforeSetting)
{
	SDriverOptions o;
	EXPECT_EQ(o.getOptions(), 0x12u);

	o.setOption(video::EDO_TEXTURE_16_BIT, true);
	EXPECT_EQ(o.getOptions(), 0x11u);
	o.setOption(video::EDO_CREATE_MIPMAPS, false);
	EXPECT_EQ(o.getOptions(), 0x1u);

	// Two group bits passed in one call both survive, because the group is cleared before the
	// whole mask goes in.
	o.setOption(0x3, true);
	EXPECT_EQ(o.getOptions(), 0x3u);

	// A bit outside the group leaves the group alone.
	o.setOption(video::EDO_BATCHING, true);
	EXPECT_EQ(o.getOptions(), 0x83u);

	// Clearing removes exactly the given bits.
	o.setOption(0x81, false);
	EXPECT_EQ(o.getOptions(), 0x2u);

	// The source-depth bit is read by nothing but still clears its group.
	o.setOption(video::EDO_TEXTURE_SOURCE_DEPTH, true);
	EXPECT_EQ(o.getOptions(), 0x4u);
}

// A mask of several bits matches when one of them is set: 0x8 or 0x1 alone satisfies 0x9, while
// 0x6 shares no bit with it.
TEST(DriverOptions, GetOptionIsTrueForAnyBit)
{
	SDriverOptions o;
	o.setOptions(0x8);
	EXPECT_TRUE(o.getOption(0x9));
	o.setOptions(0x1);
	EXPECT_TRUE(o.getOption(0x9));
	o.setOptions(0x6);
	EXPECT_FALSE(o.getOption(0x9));
}

TEST(DriverOptions, TextureColourFormatChoice)
{
	using video::ECOLOR_FORMAT;
	// In these rows bit 0x2 asks for 32 bits, 0x1 and 0x8 for 16, and 0x4 keeps the source format.
	// With none of them the source's depth decides, so 0x10 turns R5G6B5 into A1R5G5B5. ECF_A8
	// passes through even 0x3F, and R8G8B8A8 becomes A8R8G8B8 even under 0x11.
	const struct
	{
		u32 options;
		ECOLOR_FORMAT source;
		ECOLOR_FORMAT expected;
	} cases[] = {
	    {0x12, video::ECF_A1R5G5B5, video::ECF_A8R8G8B8},
	    {0x12, video::ECF_R5G6B5, video::ECF_A8R8G8B8},
	    {0x10, video::ECF_R5G6B5, video::ECF_A1R5G5B5},
	    {0x12, video::ECF_R8G8B8, video::ECF_A8R8G8B8},
	    {0x11, video::ECF_A8R8G8B8, video::ECF_A1R5G5B5},
	    {0x18, video::ECF_R8G8B8, video::ECF_A1R5G5B5},
	    {0x04, video::ECF_A8R8G8B8, video::ECF_A8R8G8B8},
	    {0x04, video::ECF_A1R5G5B5, video::ECF_A1R5G5B5},
	    {0x12, video::ECF_A8, video::ECF_A8},
	    {0x3F, video::ECF_A8, video::ECF_A8},
	    {0x11, video::ECF_R8G8B8A8, video::ECF_A8R8G8B8},
	    {0x00, video::ECF_UNKNOWN, video::ECF_A8R8G8B8},
	    // Without alpha.
	    {0x32, video::ECF_A1R5G5B5, video::ECF_R8G8B8},
	    {0x20, video::ECF_A1R5G5B5, video::ECF_R5G6B5},
	    {0x21, video::ECF_A8R8G8B8, video::ECF_R5G6B5},
	    {0x20, video::ECF_R8G8B8A8, video::ECF_R8G8B8},
	};
	for (const auto& c : cases)
	{
		EXPECT_EQ(SDriverOptions::getTextureColorFormat(c.options, c.source), c.expected)
		    << "options 0x" << std::hex << c.options << " source " << std::dec << c.source;
	}

	SDriverOptions o;
	// The no-alpha bit leaves the default 0x2 in place, so a 16-bit source still widens to R8G8B8.
	o.setOption(video::EDO_TEXTURE_NO_ALPHA, true);
	EXPECT_EQ(o.getTextureColorFormat(video::ECF_R5G6B5), video::ECF_R8G8B8);
}

TEST(MaterialTypes, BuiltInNamesByValue)
{
	const char* const* names = video::sBuiltInMaterialTypeNames;
	EXPECT_STREQ(names[video::EMT_SOLID], "solid");
	EXPECT_STREQ(names[video::EMT_LIGHTMAP_M4], "lightmap_m4");
	EXPECT_STREQ(names[video::EMT_TRANSPARENT_ADD_COLOR], "trans_add");
	EXPECT_STREQ(names[video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF], "trans_alphach_ref");
	EXPECT_STREQ(names[video::EMT_ONETEXTURE_BLEND], "onetexture_blend");
	EXPECT_STREQ(names[video::EMT_TRANSPARENT_TEXTURE_VERTEX_ALPHA], "trans_texture_vertex_alpha");
	EXPECT_STREQ(names[video::EMT_2D_ALPHA], "2d_alpha");
	EXPECT_EQ(video::EMT_2D_ALPHA, 26u);
	// The table ends in a null at index 27, one past EMT_2D_ALPHA.
	EXPECT_EQ(names[27], nullptr);
	for (u32 i = 0; i < 27; ++i)
		ASSERT_NE(names[i], nullptr) << i;
}

TEST(MaterialRenderer, NullRendererDefaults)
{
	video::CNullMaterialRenderer* r = new video::CNullMaterialRenderer();
	const video::SMaterial m;
	r->onSetMaterial(m, m, true, nullptr);
	EXPECT_TRUE(r->onRender(nullptr, video::EVT_STANDARD));
	r->onUnsetMaterial();
	EXPECT_FALSE(r->isTransparent());
	EXPECT_EQ(r->getVertexAttributeMask(), 0u);
	EXPECT_EQ(r->getRenderCapability(), 0);
	// The renderer starts with one reference, so this drop deletes it and returns true; no delete
	// may follow.
	EXPECT_TRUE(r->drop());
}
