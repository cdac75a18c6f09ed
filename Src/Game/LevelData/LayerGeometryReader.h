#pragma once
// Decodes a layer geometry file, refusing what would break its invariants:
// counts past the bytes left, texture and quad indices out of range, layer
// groups not numbered 0, 1, 2, ... in order, unusable blocks.
#include "Game/LevelData/LayerGeometry.h"

#include <cstddef>
#include <string>

class LayerGeometryReader
{
public:
	// On false `geometry` is left as it was and `error` says why.
	static bool Read(const unsigned char* data, std::size_t size, LayerGeometry& geometry,
	                 std::string& error);
};
