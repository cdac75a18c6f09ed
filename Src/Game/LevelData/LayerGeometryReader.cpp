/*
 * Decodes the file front to back through a bounds-checked cursor: header, texture names, layer
 * quads, extent, layer tables, block grid and block lists. Counts are compared with the bytes left
 * before anything is sized by them, so a corrupt count cannot cause a huge allocation. Everything
 * is built in a local object that replaces the caller's only at the end. The order of the reads is
 * the file format and must match the writer's.
 */
#include "Game/LevelData/LayerGeometryReader.h"

#include "core/zovLittleEndian.h"

#include <bit>
#include <cmath>

namespace
{
// Reads little-endian values while they fit in the bytes left.
class ByteCursor
{
public:
	ByteCursor(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

	std::size_t Left() const { return m_size - m_pos; }
	bool Int32(int32_t& value)
	{
		if (Left() < 4)
			return false;
		value = static_cast<int32_t>(zov::core::readLE32(m_data + m_pos));
		m_pos += 4;
		return true;
	}
	bool Int16(uint16_t& value)
	{
		if (Left() < 2)
			return false;
		value = zov::core::readLE16(m_data + m_pos);
		m_pos += 2;
		return true;
	}
	bool Float(float& value)
	{
		int32_t bits = 0;
		if (!Int32(bits))
			return false;
		value = std::bit_cast<float>(bits);
		return true;
	}

private:
	const unsigned char* m_data;
	std::size_t m_size;
	std::size_t m_pos = 0;
};

// Returns false so that a check can set the reason and leave in one statement.
bool Fail(std::string& error, const char* what)
{
	error = what;
	return false;
}
} // namespace

bool LayerGeometryReader::Read(const unsigned char* data, std::size_t size, LayerGeometry& geometry,
                               std::string& error)
{
	ByteCursor in(data, size);
	LayerGeometry g;
	int32_t textureCount = 0, layerCount = 0;
	if (!in.Int32(g.header) || !in.Int32(textureCount) || !in.Int32(layerCount))
		return Fail(error, "header cut short");
	// Every texture name takes at least 4 bytes, every layer at least 8.
	if (textureCount < 0 || std::size_t(textureCount) > in.Left() / 4)
		return Fail(error, "texture count past the end of the file");
	if (layerCount < 0 || std::size_t(layerCount) > in.Left() / 8)
		return Fail(error, "layer count past the end of the file");

	g.textureNames.resize(textureCount);
	for (std::string& name : g.textureNames)
	{
		int32_t length = 0;
		// The longest accepted name is 2047 characters. Each takes two bytes, hence the halved
		// remainder, which also means the reads below cannot run short.
		if (!in.Int32(length) || length < 0 || length >= LayerGeometry::MaxNameLength ||
		    std::size_t(length) > in.Left() / 2)
			return Fail(error, "texture name length out of range");
		name.resize(length);
		for (char& c : name)
		{
			uint16_t code = 0;
			in.Int16(code);
			// Only the low byte is kept: 0x0141 becomes 0x41.
			c = static_cast<char>(code & 0xFF);
		}
	}

	g.layers.resize(layerCount);
	for (LayerGeometry::Layer& layer : g.layers)
	{
		int32_t floats = 0;
		if (!in.Int32(layer.texture) || !in.Int32(floats) || floats < 0)
			return Fail(error, "layer record cut short");
		// A quad is four vertices of five floats, 20 floats or 80 bytes. A count of 40 gives 2
		// quads, 8 vertices and 160 bytes.
		const std::size_t quads = std::size_t(floats) / 20;
		if (quads > in.Left() / 80)
			return Fail(error, "layer quads past the end of the file");
		// A layer without quads may carry any texture index.
		if (quads > 0 && (layer.texture < 0 || layer.texture >= textureCount))
			return Fail(error, "layer texture index out of range");
		layer.vertices.resize(quads * 4);
		// The results can be ignored because the quad check above has already secured these bytes.
		for (LayerGeometry::Vertex& v : layer.vertices)
			in.Float(v.x), in.Float(v.y), in.Float(v.z), in.Float(v.u), in.Float(v.v);
	}

	for (float& f : g.extent)
		if (!in.Float(f))
			return Fail(error, "level extent cut short");
	int32_t value = 0;
	for (LayerGeometry::Layer& layer : g.layers)
	{
		if (!in.Int32(value))
			return Fail(error, "layer table cut short");
		layer.byte = static_cast<uint8_t>(value);
	}
	int expectedGroup = 0;
	for (LayerGeometry::Layer& layer : g.layers)
	{
		if (!in.Int32(value))
			return Fail(error, "layer groups cut short");
		layer.group = static_cast<uint8_t>(value);
		// A layer stays in the group of the one before it or opens the next: 0, 0, 1, 2 passes, 0,
		// 2 does not.
		if (layer.group != expectedGroup && layer.group != expectedGroup + 1)
			return Fail(error, "layer groups not numbered 0, 1, 2, ... in order");
		// The test above alone would let the first layer start at group 1.
		if (&layer == &g.layers.front() && layer.group != 0)
			return Fail(error, "layer groups not numbered 0, 1, 2, ... in order");
		expectedGroup = layer.group;
	}

	if (!in.Int32(g.blocksAcross) || !in.Int32(g.blocksDown) || !in.Float(g.originX) ||
	    !in.Float(g.originY) || !in.Float(g.blockWidth) || !in.Float(g.blockHeight))
		return Fail(error, "block grid cut short");
	if (g.blocksAcross < 0 || g.blocksDown < 0)
		return Fail(error, "negative block count");
	// Finiteness is tested separately because a NaN size would pass the `<= 0` comparisons.
	if (!std::isfinite(g.originX) || !std::isfinite(g.originY) || !std::isfinite(g.blockWidth) ||
	    !std::isfinite(g.blockHeight) || g.blockWidth <= 0 || g.blockHeight <= 0)
		return Fail(error, "bad block size");
	// Two non-negative 32-bit counts cannot overflow 64 bits. The check divides by the layer count
	// instead of multiplying for the same reason: with 4000 bytes left and 4 layers, at most 500
	// blocks pass.
	const uint64_t blockCount = uint64_t(g.blocksAcross) * uint64_t(g.blocksDown);
	// Every list takes at least its 2-byte count.
	if (layerCount > 0 && blockCount > in.Left() / 2 / uint64_t(layerCount))
		return Fail(error, "block lists past the end of the file");

	// Without layers the grid size was not checked against the file, so nothing may be allocated
	// from it.
	std::vector<std::size_t> blockQuads(layerCount > 0 ? blockCount : 0, 0);
	for (LayerGeometry::Layer& layer : g.layers)
	{
		layer.blocks.resize(blockCount);
		for (std::size_t b = 0; b < blockCount; ++b)
		{
			uint16_t count = 0;
			if (!in.Int16(count) || count > in.Left() / 2)
				return Fail(error, "block list past the end of the file");
			// The limit applies to a block's quads summed over all layers, because 16384 quads of
			// four vertices already use all 65536 values of a 16-bit index.
			blockQuads[b] += count;
			if (blockQuads[b] > LayerGeometry::MaxQuadsPerBlock)
				return Fail(error, "too many quads in one block");
			layer.blocks[b].resize(count);
			for (uint16_t& q : layer.blocks[b])
			{
				in.Int16(q);
				if (q >= layer.QuadCount())
					return Fail(error, "quad index out of range");
			}
		}
	}
	geometry = std::move(g);
	return true;
}
