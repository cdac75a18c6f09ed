// Feeds arbitrary bytes to the layer geometry reader. What it accepts must
// hold the node's invariants and encode to bytes that read back to the same
// encoding.
#include "Game/LevelData/LayerGeometryReader.h"
#include "Game/LevelData/LayerGeometryWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	LayerGeometry geometry;
	std::string error;
	if (!LayerGeometryReader::Read(data, size, geometry, error))
		return 0;
	const std::size_t blocks = std::size_t(geometry.blocksAcross) * std::size_t(geometry.blocksDown);
	int lastGroup = 0;
	for (const LayerGeometry::Layer& layer : geometry.layers)
	{
		if (layer.blocks.size() != blocks || layer.group < lastGroup || layer.group > lastGroup + 1)
			std::abort();
		if (layer.QuadCount() > 0 &&
		    (layer.texture < 0 || std::size_t(layer.texture) >= geometry.textureNames.size()))
			std::abort();
		for (const auto& list : layer.blocks)
			for (uint16_t q : list)
				if (q >= layer.QuadCount())
					std::abort();
		lastGroup = layer.group;
	}
	const auto bytes = LayerGeometryWriter::Encode(geometry);
	LayerGeometry again;
	if (!LayerGeometryReader::Read(bytes.data(), bytes.size(), again, error) ||
	    LayerGeometryWriter::Encode(again) != bytes)
		std::abort();
	return 0;
}
