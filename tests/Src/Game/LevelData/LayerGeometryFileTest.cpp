/*
 * Checks the binary form of LayerGeometry by encoding it with LayerGeometryWriter and loading it
 * with LayerGeometryReader. Every test starts from Sample. One expects the loaded copy to match,
 * and the others damage the geometry before encoding or the bytes after it and expect the reader
 * to refuse.
 */
#include "Game/LevelData/LayerGeometryReader.h"
#include "Game/LevelData/LayerGeometryWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// Builds a layer with four vertices per quad and values that differ between vertices, so swapped
// ones show up. Vertex 2 of quad 1, for example, starts with 12 and -2. The block lists hold quad
// indices, so each must be below the quad count.
LayerGeometry::Layer Layer(int32_t texture, int quads, uint8_t group,
                           std::vector<std::vector<uint16_t>> blocks)
{
	LayerGeometry::Layer layer;
	layer.texture = texture;
	for (int q = 0; q < quads; ++q)
		for (int v = 0; v < 4; ++v)
			layer.vertices.push_back({float(q * 10 + v), float(-v), 0.5f, v * 0.25f, q * 0.5f});
	layer.group = group;
	// Kept apart from the group value (7 for group 0, 8 for group 1) so that mixing up the two
	// bytes is noticed.
	layer.byte = static_cast<uint8_t>(7 + group);
	layer.blocks = std::move(blocks);
	return layer;
}

// Two textures, three layers in groups 0, 0, 1, a grid of 2 x 1 blocks.
LayerGeometry Sample()
{
	LayerGeometry g;
	g.header = 0x1234;
	g.textureNames = {"Dirt.png", "sky.png"};
	// Each layer needs one list per block, here 2 * 1 = 2. Empty lists and a layer without quads
	// are valid too.
	g.layers = {Layer(1, 2, 0, {{0, 1}, {1}}), Layer(0, 1, 0, {{}, {0}}), Layer(0, 0, 1, {{}, {}})};
	g.extent = {0, 0, 960, 320};
	g.blocksAcross = 2;
	g.blocksDown = 1;
	g.originX = 0;
	g.originY = 0;
	g.blockWidth = 480;
	g.blockHeight = 320;
	return g;
}

bool Read(const std::vector<unsigned char>& bytes, LayerGeometry& g, std::string& error)
{
	return LayerGeometryReader::Read(bytes.data(), bytes.size(), g, error);
}

// Overwrites four bytes in the machine's own byte order. The caller must keep at + 4 within the
// buffer.
void Put32(std::vector<unsigned char>& bytes, std::size_t at, int32_t value)
{
	std::memcpy(bytes.data() + at, &value, 4);
}
} // namespace

TEST(LayerGeometryFile, RoundTripKeepsEveryField)
{
	const LayerGeometry g = Sample();
	const std::vector<unsigned char> bytes = LayerGeometryWriter::Encode(g);
	LayerGeometry back;
	std::string error;
	ASSERT_TRUE(Read(bytes, back, error)) << error;
	EXPECT_EQ(back.header, g.header);
	EXPECT_EQ(back.textureNames, g.textureNames);
	ASSERT_EQ(back.layers.size(), 3u);
	for (std::size_t i = 0; i < 3; ++i)
	{
		EXPECT_EQ(back.layers[i].texture, g.layers[i].texture);
		EXPECT_EQ(back.layers[i].group, g.layers[i].group);
		EXPECT_EQ(back.layers[i].byte, g.layers[i].byte);
		EXPECT_EQ(back.layers[i].blocks, g.layers[i].blocks);
		ASSERT_EQ(back.layers[i].vertices.size(), g.layers[i].vertices.size());
		for (std::size_t v = 0; v < g.layers[i].vertices.size(); ++v)
		{
			EXPECT_EQ(back.layers[i].vertices[v].x, g.layers[i].vertices[v].x);
			EXPECT_EQ(back.layers[i].vertices[v].z, g.layers[i].vertices[v].z);
			EXPECT_EQ(back.layers[i].vertices[v].v, g.layers[i].vertices[v].v);
		}
	}
	EXPECT_EQ(back.extent, g.extent);
	EXPECT_EQ(back.blocksAcross, 2);
	EXPECT_EQ(back.blockHeight, 320.f);
	// Encoding the copy again covers the fields not compared one by one above, such as a vertex's
	// y and the block width.
	EXPECT_EQ(LayerGeometryWriter::Encode(back), bytes);
}

TEST(LayerGeometryFile, EveryTruncationIsRefusedAndLeavesTheTargetAlone)
{
	const std::vector<unsigned char> bytes = LayerGeometryWriter::Encode(Sample());
	for (std::size_t size = 0; size < bytes.size(); ++size)
	{
		LayerGeometry target;
		// A marker that differs from the sample's 0x1234, so a reader that stored the header
		// before finding the end of the data would be caught.
		target.header = 99;
		std::string error;
		EXPECT_FALSE(LayerGeometryReader::Read(bytes.data(), size, target, error)) << size;
		EXPECT_EQ(target.header, 99) << size;
		EXPECT_FALSE(error.empty()) << size;
	}
}

TEST(LayerGeometryFile, RefusesFilesThatBreakTheInvariants)
{
	// Texture indices must be below the name count, here 0 or 1. Groups start at 0 and each next
	// layer keeps the group or raises it by one, so 0, 0, 2 and 0, 1, 0 both fail. The NaN width
	// needs its own case because a plain "width <= 0" test is false for NaN.
	const struct
	{
		const char* what;
		std::function<void(LayerGeometry&)> change;
	} cases[] = {
	    {"texture index past the names", [](LayerGeometry& g) { g.layers[1].texture = 2; }},
	    {"negative texture index", [](LayerGeometry& g) { g.layers[0].texture = -1; }},
	    {"quad index past the layer", [](LayerGeometry& g) { g.layers[1].blocks[1] = {1}; }},
	    {"groups start at 1",
	     [](LayerGeometry& g) { g.layers[0].group = g.layers[1].group = g.layers[2].group = 1; }},
	    {"group skipped", [](LayerGeometry& g) { g.layers[2].group = 2; }},
	    {"group goes back", [](LayerGeometry& g) { g.layers[1].group = 1, g.layers[2].group = 0; }},
	    {"block width 0", [](LayerGeometry& g) { g.blockWidth = 0; }},
	    {"negative block height", [](LayerGeometry& g) { g.blockHeight = -320; }},
	    {"block width NaN", [](LayerGeometry& g) { g.blockWidth = std::nanf(""); }},
	    {"origin infinite", [](LayerGeometry& g) { g.originX = INFINITY; }},
	    {"negative block count", [](LayerGeometry& g) { g.blocksDown = -1; }},
	    {"name of 2048 characters", [](LayerGeometry& g) { g.textureNames[0].assign(2048, 'a'); }},
	    {"more than 16384 quads in a block",
	     [](LayerGeometry& g)
	     {
		     // The quad limit is for a block summed over its layers: 10000 + 6385 = 16385 is one
		     // too many, though neither list is too long alone. The second layer has a single
		     // quad, so 0 is the only index it can repeat.
		     g.layers[0].blocks[0].assign(10000, 0);
		     g.layers[1].blocks[0].assign(6385, 0);
	     }},
	};
	for (const auto& c : cases)
	{
		LayerGeometry g = Sample();
		c.change(g);
		LayerGeometry back;
		std::string error;
		EXPECT_FALSE(Read(LayerGeometryWriter::Encode(g), back, error)) << c.what;
		EXPECT_FALSE(error.empty()) << c.what;
	}
	// A name of 2047 characters and 16384 quads in a block still load.
	LayerGeometry g = Sample();
	g.textureNames[0].assign(2047, 'a');
	g.layers[0].blocks[0].assign(10000, 1);
	g.layers[1].blocks[0].assign(6384, 0);
	LayerGeometry back;
	std::string error;
	EXPECT_TRUE(Read(LayerGeometryWriter::Encode(g), back, error)) << error;
}

TEST(LayerGeometryFile, RefusesCountsPastTheBytesLeft)
{
	const std::vector<unsigned char> good = LayerGeometryWriter::Encode(Sample());
	// Offsets: T at 4, L at 8, first name length at 12, the first layer's
	// float count after both names; the grid's BX 24 bytes before the lists.
	const std::size_t firstLayer = 12 + 4 + 2 * 8 + 4 + 2 * 7;
	// The block lists take 20 bytes: 6 + 4, 2 + 4, 2 + 2.
	const std::size_t lists = good.size() - 20;
	// The sizes are picked to trip careless arithmetic: 1 << 30 floats of 4 bytes are 2^32 bytes,
	// which wraps to 0 in 32 bits. The -20 is a whole quad's 4 * 5 floats with the sign turned, so
	// a divisibility check alone would let it through.
	const std::pair<std::size_t, int32_t> cases[] = {
	    {4, 1 << 30},          {4, -1},
	    {8, 1 << 30},          {8, -2},
	    {12, 1 << 29},         {firstLayer + 4, 1 << 30},
	    {firstLayer + 4, -20}, {lists - 24, 1 << 16},
	    {lists - 20, 1 << 16},
	};
	for (auto [at, value] : cases)
	{
		std::vector<unsigned char> bytes = good;
		Put32(bytes, at, value);
		LayerGeometry back;
		std::string error;
		EXPECT_FALSE(Read(bytes, back, error)) << at << " = " << value;
	}
}
