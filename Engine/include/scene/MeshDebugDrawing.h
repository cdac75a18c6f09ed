#pragma once

// Debug views the mesh nodes share: the additive half-transparency view of
// all buffers, and the boxes of the node and of each buffer.
#include "core/aabbox3d.h"
#include "core/zovArray.h"
#include "video/SMaterial.h"

namespace zov::video
{
class IVideoDriver;
}

namespace zov::scene
{
class IMesh;

// Every buffer with its material (the node's copy where it has one) made
// additive.
void drawHalfTransparent(video::IVideoDriver* driver, IMesh* mesh,
                         const core::array<video::SMaterial>& materials);
// The node's box in white when the flags ask for boxes, and each buffer's
// when they ask for buffer boxes.
void drawDebugBoxes(video::IVideoDriver* driver, const core::aabbox3df& box, IMesh* mesh, s32 flags);
} // namespace zov::scene
