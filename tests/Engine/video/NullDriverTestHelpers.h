/*
 * Lets tests run the null driver without a graphics device: textures keep their texels in a plain
 * vector, and draw calls append their arguments to public vectors instead of rendering. A test
 * sets the public switches, such as a failing lock or a primitive limit, before the call it
 * examines, then reads counters and records to see which path was taken. The records and counters
 * grow over the object's life, so a test that needs exact counts starts from a fresh driver or
 * compares with an earlier value.
 */
#pragma once

// Test doubles for the null driver: a software texture with real pixels, and a
// driver that makes such textures, keeps its orientation and view port, and
// records what the null driver's fallbacks draw through it.
#include "FakeTexture.h"
#include "zov.h"

#include <vector>

namespace zov::test
{
// Texture whose pixels live in memory; rows may be padded past the width.
class SoftwareTexture : public video::ITexture
{
public:
	// A pitch of 0 means tightly packed rows, at 4 bytes a texel for A8R8G8B8 and 2 otherwise, so
	// a 16-bit texture 3 texels wide gets 6. A nonzero pitch is in bytes, is used as given and
	// must cover a whole row.
	SoftwareTexture(const char* name, video::ECOLOR_FORMAT format, core::dimension2d<s32> size, u32 pitch = 0)
	    : ITexture(name), Format(format), Size(size)
	{
		const u32 bpp = (format == video::ECF_A8R8G8B8) ? 4 : 2;
		Pitch = pitch ? pitch : static_cast<u32>(size.Width) * bpp;
		Pixels.assign(Pitch * static_cast<u32>(size.Height), 0);
	}

	void* lock(bool = false) override
	{
		// Counted before the failure check, so Locks holds attempts: a caller that skips unlock()
		// after a null result leaves Locks ahead of Unlocks.
		++Locks;
		return FailLock ? nullptr : Pixels.data();
	}
	void unlock() override { ++Unlocks; }
	const core::dimension2d<s32>& getOriginalSize() const override { return Size; }
	const core::dimension2d<s32>& getSize() const override { return Size; }
	video::E_DRIVER_KIND getDriverType() const override { return video::EDK_NULL; }
	video::ECOLOR_FORMAT getColorFormat() const override { return Format; }
	u32 getPitch() const override { return Pitch; }
	void regenerateMipMapLevels() override { ++MipMapRegenerations; }

	// Step between rows by Pitch, not by width: with 32-bit texels, width 3 and pitch 16, row 1
	// starts at index 4.
	u32* texels32() { return reinterpret_cast<u32*>(Pixels.data()); }
	u16* texels16() { return reinterpret_cast<u16*>(Pixels.data()); }

	video::ECOLOR_FORMAT Format;
	core::dimension2d<s32> Size;
	u32 Pitch = 0;
	std::vector<u8> Pixels;
	bool FailLock = false;
	int Locks = 0;
	int Unlocks = 0;
	int MipMapRegenerations = 0;
};

class TestDriver : public video::CNullDriver
{
public:
	struct Line2D
	{
		core::position2d<s32> a, b;
	};
	struct Image2D
	{
		const video::ITexture* texture;
		core::position2d<s32> pos;
		core::rect<s32> source;
		// Only the pointer is kept, and the caller's rectangle may be gone after the call, so
		// compare it with null or an address rather than reading through it.
		const core::rect<s32>* clip;
		video::SColor color;
		bool alpha;
	};
	struct Line3D
	{
		core::vector3df a, b;
	};

	explicit TestDriver(io::IFileSystem* fs = nullptr,
	                    core::dimension2d<s32> screen = core::dimension2d<s32>(480, 320))
	    : CNullDriver(fs, screen)
	{
	}

	// Textures: a copy of the image's pixels in 32-bit form.
	video::ITexture* createDeviceDependentTexture(video::IImage* image, const c8* name) override
	{
		++TexturesCreated;
		auto* texture = new SoftwareTexture(name, video::ECF_A8R8G8B8, image->getDimension());
		// The texture's own pitch is passed so that each row lands where lock() and getPitch() say
		// it does.
		image->copyToScaling(texture->Pixels.data(), image->getDimension().Width,
		                     image->getDimension().Height, video::ECF_A8R8G8B8, texture->Pitch);
		return texture;
	}
	video::ITexture* createDeviceDependentNativeTextureFromFile(io::IReadFile*, const c8*, bool) override
	{
		// The count is the only trace of a native request, since the null result makes the load
		// fail.
		++NativeRequests;
		return nullptr;
	}

	void setOrientation3D(video::E_ORTHO_ORIENTATION o) override { Orientation = o; }
	video::E_ORTHO_ORIENTATION getOrientation3D() const override { return Orientation; }
	void setViewPort(const core::rect<s32>& area) override { ViewPort = area; }
	u32 getMaximalPrimitiveCount() const override { return MaxPrimitives; }

	void draw2DLine(const core::position2d<s32>& a, const core::position2d<s32>& b, video::SColor) override
	{
		Lines2D.push_back({a, b});
	}
	void draw2DImage(const video::ITexture* texture, const core::position2d<s32>& pos,
	                 const core::rect<s32>& source, const core::rect<s32>* clip, video::SColor color,
	                 bool alpha) override
	{
		Images2D.push_back({texture, pos, source, clip, color, alpha});
	}
	using CNullDriver::draw2DImage;
	void draw2DRectangle(const core::rect<s32>& pos, video::SColor a, video::SColor b, video::SColor c,
	                     video::SColor d, const core::rect<s32>*) override
	{
		// Rectangles gathers every call, while Corners is overwritten and holds the four colours
		// of the latest one, in parameter order.
		Rectangles.push_back(pos);
		Corners = {a, b, c, d};
	}
	using CNullDriver::draw2DRectangle;
	void draw3DLine(const core::vector3df& a, const core::vector3df& b, video::SColor) override
	{
		Lines3D.push_back({a, b});
	}

	// Hardware buffers: every buffer that asks for one gets a link.
	SHWBufferLink* createHardwareBuffer(const scene::IMeshBuffer* mb) override
	{
		auto* link = new SHWBufferLink(mb);
		// Entering the link in the base class's map is what makes it visible to linkOf() and
		// hardwareBufferCount().
		HWBufferMap[mb] = link;
		return link;
	}
	void drawHardwareBuffer(SHWBufferLink* link) override
	{
		link->LastUsed = 0;
		++HardwareDraws;
	}
	u32 hardwareBufferCount() const { return static_cast<u32>(HWBufferMap.size()); }
	SHWBufferLink* linkOf(const scene::IMeshBuffer* mb)
	{
		auto it = HWBufferMap.find(mb);
		return it == HWBufferMap.end() ? nullptr : it->second;
	}

	video::E_ORTHO_ORIENTATION Orientation = video::EOO_0;
	// The default is the largest u32, so a limit comes into play only once a test lowers it.
	u32 MaxPrimitives = 0xFFFFFFFF;
	int TexturesCreated = 0;
	int NativeRequests = 0;
	int HardwareDraws = 0;
	std::vector<Line2D> Lines2D;
	std::vector<Image2D> Images2D;
	std::vector<core::rect<s32>> Rectangles;
	std::vector<video::SColor> Corners;
	std::vector<Line3D> Lines3D;
};
} // namespace zov::test
