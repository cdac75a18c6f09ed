/*
 * Pins the byte layout of colours and vertex records by copying objects into plain arrays and by
 * measuring member offsets. The offsets and pitches have to agree, since the longer records keep
 * the standard 36 bytes in front and add their own fields behind.
 */
#include "zov.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

using zov::f32;
using zov::u32;
using zov::u8;
using zov::video::S3DVertex;
using zov::video::S3DVertex2TCoords;
using zov::video::S3DVertexTangents;
using zov::video::SColor;

TEST(VertexLayout, ColourBytesAreRedGreenBlueAlpha)
{
	// The constructor takes alpha in the top byte, then red, green and blue; color() packs the
	// stored bytes back into that form.
	const SColor c(0x80FF4010);
	u8 bytes[4];
	std::memcpy(bytes, &c, 4);
	EXPECT_EQ(bytes[0], 0xFF);
	EXPECT_EQ(bytes[1], 0x40);
	EXPECT_EQ(bytes[2], 0x10);
	EXPECT_EQ(bytes[3], 0x80);
	EXPECT_EQ(c.color(), 0x80FF4010u);
}

TEST(VertexLayout, StandardVertexIsNineWords)
{
	const S3DVertex v(1.f, 2.f, 3.f, 4.f, 5.f, 6.f, SColor(0x11223344), 7.f, 8.f);
	u32 words[9];
	// Proves there is no padding, so the copy below neither overruns words nor leaves part of it
	// unset.
	static_assert(sizeof(words) == sizeof(S3DVertex));
	std::memcpy(words, &v, sizeof(v));
	const f32 floats[6] = {1, 2, 3, 4, 5, 6};
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(words[i], std::bit_cast<u32>(floats[i]));
	// Colour word: bytes R, G, B, A in memory, so little-endian 0xAABBGGRR.
	EXPECT_EQ(words[6], 0x11443322u);
	EXPECT_EQ(words[7], std::bit_cast<u32>(7.f));
	EXPECT_EQ(words[8], std::bit_cast<u32>(8.f));

	S3DVertex copy;
	copy = v;
	EXPECT_EQ(std::memcmp(&copy, &v, sizeof(v)), 0);
}

TEST(VertexLayout, ExtendedVerticesAppendTheirFields)
{
	auto offset = [](const void* base, const void* member)
	{ return static_cast<const char*>(member) - static_cast<const char*>(base); };
	const S3DVertex2TCoords two;
	EXPECT_EQ(offset(&two, &two.TCoords2), 36);
	EXPECT_EQ(offset(&two, &two.Color), 24);
	const S3DVertexTangents tan;
	EXPECT_EQ(offset(&tan, &tan.Tangent), 36);
	// The tangent fills 36 to 48 and the binormal 48 to 60, which is the pitch checked below.
	EXPECT_EQ(offset(&tan, &tan.Binormal), 48);
	EXPECT_EQ(zov::video::getVertexPitchFromType(zov::video::EVT_STANDARD), 36u);
	EXPECT_EQ(zov::video::getVertexPitchFromType(zov::video::EVT_2TCOORDS), 44u);
	EXPECT_EQ(zov::video::getVertexPitchFromType(zov::video::EVT_TANGENTS), 60u);
	// Separate component arrays have no common record, so their pitch is 0.
	EXPECT_EQ(zov::video::getVertexPitchFromType(zov::video::EVT_COMPONENT_ARRAYS), 0u);
}
