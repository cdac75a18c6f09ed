#pragma once

// Height images made in code (24-bit BMP bytes) and a null-driver scene for
// the terrain tests.
#include "MemoryFiles.h"
#include "zov.h"

#include "NullScene.h"
#include "io/CFileSystem.h"
#include "scene/CSceneManager.h"
#include "scene/CTerrainSceneNode.h"
#include "video/CNullDriver.h"

#include <functional>
#include <string>

namespace zov::test
{
// A width x height BMP whose pixel (x, y from the top) has the grey `level(x, y)`.
inline std::string greyBmp(int width, int height, const std::function<u8(int, int)>& level)
{
	const int rowBytes = (width * 3 + 3) & ~3;
	const int dataSize = rowBytes * height;
	std::string b(static_cast<size_t>(54 + dataSize), '\0');
	const auto put32 = [&](int at, u32 v)
	{
		for (int i = 0; i < 4; ++i)
			b[static_cast<size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
	};
	b[0] = 'B';
	b[1] = 'M';
	put32(2, static_cast<u32>(b.size()));
	put32(10, 54);
	put32(14, 40);
	put32(18, static_cast<u32>(width));
	put32(22, static_cast<u32>(height));
	b[26] = 1;
	b[28] = 24;
	put32(34, static_cast<u32>(dataSize));
	for (int y = 0; y < height; ++y)
	{
		const int row = height - 1 - y; // bottom-up rows
		for (int x = 0; x < width; ++x)
		{
			const char v = static_cast<char>(level(x, y));
			const size_t at = static_cast<size_t>(54 + row * rowBytes + x * 3);
			b[at] = b[at + 1] = b[at + 2] = v;
		}
	}
	return b;
}

struct TerrainScene : NullScene
{
	// A terrain loaded from a grey image of that size (null when loading fails).
	scene::CTerrainSceneNode* terrain(
	    int size, s32 patchSize = 17, s32 maxLOD = 4,
	    const std::function<u8(int, int)>& level = [](int, int) { return 0; })
	{
		MemoryReadFile* file = new MemoryReadFile("height.bmp", greyBmp(size, size, level));
		scene::ISceneNode* node = smgr->addTerrainSceneNode(
		    file, nullptr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0), core::vector3df(1, 1, 1),
		    video::SColor(0xFFFFFFFF), maxLOD, patchSize, 0);
		file->drop();
		return static_cast<scene::CTerrainSceneNode*>(node);
	}
};
} // namespace zov::test
