#pragma once

// A device on the OpenGL ES driver over a headless context, for tests that draw
// a frame through the engine and read its pixels back.
#include "HeadlessGLContext.h"

#include "zov.h"

#include <string>

namespace zov::test
{
// Non-black pixels of a frame and the box around them, rows counted from the top.
struct Coverage
{
	s32 count = 0;
	s32 minX = 0x7fffffff, minY = 0x7fffffff, maxX = -1, maxY = -1;
	s32 width() const { return maxX - minX + 1; }
	s32 height() const { return maxY - minY + 1; }
	f64 centreX() const { return (minX + maxX + 1) / 2.0; }
	f64 centreY() const { return (minY + maxY + 1) / 2.0; }
};

class HeadlessDevice
{
public:
	// Check valid() (and error()) before drawing: the context or device may be missing.
	explicit HeadlessDevice(s32 width = 320, s32 height = 480);
	~HeadlessDevice();
	HeadlessDevice(const HeadlessDevice&) = delete;
	HeadlessDevice& operator=(const HeadlessDevice&) = delete;

	bool valid() const { return Device != nullptr; }
	std::string error() const;
	s32 width() const { return Width; }
	s32 height() const { return Height; }

	ZovDevice* device() const { return Device; }
	video::IVideoDriver* driver() const { return Device->getVideoDriver(); }
	scene::ISceneManager* smgr() const { return Device->getSceneManager(); }
	gui::IGUIEnvironment* env() const { return Device->getGUIEnvironment(); }
	const HeadlessGLContext& context() const { return Context; }

	// One frame of the scene over a cleared background.
	void drawScene(video::SColor clear = video::SColor(255, 0, 0, 0));
	// One frame of the GUI environment in the driver's 2D mode over a cleared background.
	void drawGUI(video::SColor clear = video::SColor(255, 0, 0, 0));
	// A texture of one colour (an A8R8G8B8 value) under the given name.
	video::ITexture* solid(const char* name, u32 argb, s32 width = 8, s32 height = 8);
	// A camera at eye looking at target through an orthographic view of the given size.
	scene::ICameraSceneNode* orthoCamera(const core::vector3df& eye, const core::vector3df& target, f32 width,
	                                     f32 height, f32 zNear = 1.f, f32 zFar = 1000.f);

	// RGBA8 as 0xRRGGBBAA, rows counted from the top.
	u32 pixel(s32 x, s32 y) const { return Context.pixel(x, Height - 1 - y); }
	Coverage coverage() const;

private:
	s32 Width;
	s32 Height;
	HeadlessGLContext Context;
	ZovDevice* Device = nullptr;
};
} // namespace zov::test
