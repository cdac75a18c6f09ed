#pragma once
// The content of a level's layer geometry file: textured quads in layers,
// the layer groups actors are drawn between, and per layer and screen block
// the quads that can be seen while the camera centre lies in that block.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct LayerGeometry
{
	struct Vertex
	{
		float x = 0, y = 0, z = 0, u = 0, v = 0;
	};

	struct Layer
	{
		int32_t texture = 0;
		// Four per quad.
		std::vector<Vertex> vertices;
		// Low byte kept; nothing reads it.
		uint8_t byte = 0;
		uint8_t group = 0;
		// Per block (column + row * blocksAcross): indices of this layer's quads.
		std::vector<std::vector<uint16_t>> blocks;

		std::size_t QuadCount() const { return vertices.size() / 4; }
	};

	// More quads than this in one block would overflow the 16-bit index buffer.
	static constexpr int MaxQuadsPerBlock = 16384;
	static constexpr int MaxNameLength = 2048;

	int32_t header = 0;
	std::vector<std::string> textureNames;
	std::vector<Layer> layers;
	std::array<float, 4> extent{};
	int32_t blocksAcross = 0;
	int32_t blocksDown = 0;
	float originX = 0, originY = 0;
	float blockWidth = 0, blockHeight = 0;
};
