#pragma once

// Whether the GL layer's draws and clears reach GL, process-wide like the call
// counts (GL runs on one thread). Switched off, a frame makes every driver call
// as before (state, textures, batches, counts) but leaves no pixels: for
// frames nobody looks at, where rasterising in software costs most of a
// headless frame.
namespace zov::video
{
void setGLPictureDrawn(bool drawn);
bool isGLPictureDrawn();
} // namespace zov::video
