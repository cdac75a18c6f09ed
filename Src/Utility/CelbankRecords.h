#pragma once

// The records of a .celpack file, decoded from their little-endian bytes.
#include "core/zovTypes.h"

struct CelbankModule
{
	zov::s32 image = 0;
	float leftU = 0.f, topV = 0.f, rightU = 0.f, bottomV = 0.f;
	zov::s16 sizeX = 0, sizeY = 0;
	zov::s32 description = 0;
};

struct CelbankFrame
{
	zov::s16 numFModules = 0;
	zov::s16 rectCount = 0;
	zov::s32 left = 0, right = 0, top = 0, bottom = 0;
	zov::s16 firstFModule = 0;
	zov::s16 firstRect = 0;
	zov::s32 description = 0;
};

struct CelbankFModule
{
	zov::u16 index = 0;
	zov::s16 x = 0, y = 0;
	zov::u8 flags = 0;
};

struct CelbankAnim
{
	zov::s16 numFrames = 0;
	zov::s16 startFrame = 0;
	zov::s32 description = 0;
};

struct CelbankAFrame
{
	zov::u16 frame = 0;
	zov::u16 time = 0;
	zov::s16 dx = 0, dy = 0;
	zov::s32 flags = 0;
};

// Draw flags of sprite painting; a frame module's and an animation frame's own
// flags combine with the caller's by exclusive or.
enum CelbankDrawFlags : zov::s32
{
	CEL_FLIP_X = 0x01,
	CEL_FLIP_Y = 0x02,
	CEL_ROTATE_90 = 0x04,
	CEL_FMODULE_FRAME = 0x10
};
