/*
 * Serialises layer geometry in the field order the reader expects, low byte first whatever the
 * host's byte order. Sections that the file keeps apart, such as the layer bytes and the layer
 * groups, each take their own pass over the layers. Nothing is validated here, so the caller must
 * supply indices and groups the reader will accept.
 */
#include "Game/LevelData/LayerGeometryWriter.h"

#include <algorithm>
#include <bit>

namespace
{
class ByteSink
{
public:
	explicit ByteSink(std::vector<unsigned char>& out) : m_out(out) {}
	void Int32(int32_t value)
	{
		const auto bits = static_cast<uint32_t>(value);
		// 258 goes out as 02 01 00 00.
		for (int shift = 0; shift < 32; shift += 8)
			m_out.push_back(static_cast<unsigned char>(bits >> shift));
	}
	void Int16(uint16_t value)
	{
		m_out.push_back(static_cast<unsigned char>(value));
		m_out.push_back(static_cast<unsigned char>(value >> 8));
	}
	void Float(float value) { Int32(std::bit_cast<int32_t>(value)); }

private:
	std::vector<unsigned char>& m_out;
};
} // namespace

std::vector<unsigned char> LayerGeometryWriter::Encode(const LayerGeometry& g)
{
	std::vector<unsigned char> bytes;
	ByteSink out(bytes);
	out.Int32(g.header);
	out.Int32(static_cast<int32_t>(g.textureNames.size()));
	out.Int32(static_cast<int32_t>(g.layers.size()));
	for (const std::string& name : g.textureNames)
	{
		out.Int32(static_cast<int32_t>(name.size()));
		// The cast to unsigned stops a negative char from being sign-extended: 0xE9 is written as
		// 0x00E9, not 0xFFE9.
		for (char c : name)
			out.Int16(static_cast<unsigned char>(c));
	}
	for (const LayerGeometry::Layer& layer : g.layers)
	{
		out.Int32(layer.texture);
		// Counted in whole quads: 10 vertices give 2 quads and 40 floats, and the last two
		// vertices are not written.
		out.Int32(static_cast<int32_t>(layer.QuadCount() * 20));
		for (std::size_t v = 0; v < layer.QuadCount() * 4; ++v)
			for (float f : {layer.vertices[v].x, layer.vertices[v].y, layer.vertices[v].z,
			                layer.vertices[v].u, layer.vertices[v].v})
				out.Float(f);
	}
	for (float f : g.extent)
		out.Float(f);
	for (const LayerGeometry::Layer& layer : g.layers)
		out.Int32(layer.byte);
	for (const LayerGeometry::Layer& layer : g.layers)
		out.Int32(layer.group);
	out.Int32(g.blocksAcross);
	out.Int32(g.blocksDown);
	for (float f : {g.originX, g.originY, g.blockWidth, g.blockHeight})
		out.Float(f);
	// A negative side counts as zero, since converting it to an unsigned size would make the loop
	// enormous.
	const std::size_t blockCount =
	    std::size_t(std::max(g.blocksAcross, 0)) * std::size_t(std::max(g.blocksDown, 0));
	for (const LayerGeometry::Layer& layer : g.layers)
		for (std::size_t b = 0; b < blockCount; ++b)
		{
			// A layer with fewer lists than the grid has blocks gets empty ones, because the
			// reader expects a list for every block.
			const std::vector<uint16_t> none;
			const std::vector<uint16_t>& list = b < layer.blocks.size() ? layer.blocks[b] : none;
			out.Int16(static_cast<uint16_t>(list.size()));
			for (uint16_t q : list)
				out.Int16(q);
		}
	return bytes;
}
