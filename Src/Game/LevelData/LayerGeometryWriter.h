#pragma once
// Encodes layer geometry into the bytes of a layer geometry file (the level
// compiler's output and the tests' fixtures).
#include "Game/LevelData/LayerGeometry.h"

#include <vector>

class LayerGeometryWriter
{
public:
	static std::vector<unsigned char> Encode(const LayerGeometry& geometry);
};
