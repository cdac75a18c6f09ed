/*
 * Draws engine frames on the headless context and measures the pixels read back. Device stays null
 * if the context or the device can't be made, so valid() has to hold before a call that goes
 * through driver(), smgr() or env(). A draw call leaves its frame on the surface, where coverage()
 * reads it.
 */
#include "HeadlessDevice.h"

#include <algorithm>

namespace zov::test
{
HeadlessDevice::HeadlessDevice(s32 width, s32 height) : Width(width), Height(height), Context(width, height)
{
	if (!Context.valid())
		return;
	SZovCreationParameters p;
	p.DriverKind = video::EDK_OGLES1;
	p.WindowSize = core::dimension2d<s32>(width, height);
	Device = createDeviceEx(p);
}

HeadlessDevice::~HeadlessDevice()
{
	// Runs before the Context member is destroyed, so the GL context still exists while the device
	// lets go of its resources.
	if (Device)
		Device->drop();
}

std::string HeadlessDevice::error() const
{
	if (!Context.valid())
		return Context.error();
	return Device ? std::string() : std::string("no OpenGL ES device on the headless context");
}

void HeadlessDevice::drawScene(video::SColor clear)
{
	video::IVideoDriver* d = driver();
	d->beginScene();
	d->setClearColor(clear);
	d->clearBuffers(video::ECBF_ALL);
	smgr()->drawAll();
	d->endScene();
}

void HeadlessDevice::drawGUI(video::SColor clear)
{
	video::IVideoDriver* d = driver();
	d->beginScene();
	d->setClearColor(clear);
	d->clearBuffers(video::ECBF_ALL);
	d->beginScene2D();
	env()->drawAll();
	d->endScene2D();
	d->endScene();
}

video::ITexture* HeadlessDevice::solid(const char* name, u32 argb, s32 width, s32 height)
{
	video::IImage* image = driver()->createImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(width, height));
	image->fill(video::SColor(argb));
	video::ITexture* texture = driver()->addTexture(name, image);
	// Gives back the reference that came with createImage; the texture is what the caller gets.
	image->drop();
	return texture;
}

scene::ICameraSceneNode* HeadlessDevice::orthoCamera(const core::vector3df& eye,
                                                     const core::vector3df& target, f32 width, f32 height,
                                                     f32 zNear, f32 zFar)
{
	scene::ICameraSceneNode* camera = smgr()->addCameraSceneNode(nullptr, eye, target);
	core::matrix4 ortho;
	ortho.buildProjectionMatrixOrthoLH(width, height, zNear, zFar);
	camera->setProjectionMatrix(ortho, true);
	return camera;
}

Coverage HeadlessDevice::coverage() const
{
	// With nothing drawn, count stays 0 and maxX stays below minX, so check count before using the
	// box.
	Coverage c;
	const std::vector<u8> rgba = Context.readPixels();
	for (s32 row = 0; row < Height; ++row)
		for (s32 x = 0; x < Width; ++x)
		{
			const u8* px = &rgba[static_cast<size_t>((row * Width + x) * 4)];
			// Alpha is ignored: opaque black counts as empty.
			if (!(px[0] | px[1] | px[2]))
				continue;
			// GL's row 0 is the bottom one: at Height 480 it becomes y 479.
			const s32 y = Height - 1 - row;
			++c.count;
			c.minX = std::min(c.minX, x);
			c.maxX = std::max(c.maxX, x);
			c.minY = std::min(c.minY, y);
			c.maxY = std::max(c.maxY, y);
		}
	return c;
}
} // namespace zov::test
