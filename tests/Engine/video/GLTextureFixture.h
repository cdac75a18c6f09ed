#pragma once

// The GL driver fixture with control over the context's extensions (to stand
// in for contexts that lack or have one) and access to its hardware links.
#include "BTexFixtures.h"
#include "GLDriverFixture.h"
#include "MemoryFiles.h"

#include <cstdlib>

namespace zov::test
{
class ExtensionDriver : public video::COpenGLESDriver
{
public:
	using COpenGLESDriver::COpenGLESDriver;

	void setExtension(video::EOpenGLFeatures feature, bool on)
	{
		if (on)
			FeatureBits[feature >> 5] |= 1u << (feature & 31);
		else
			FeatureBits[feature >> 5] &= ~(1u << (feature & 31));
	}

	std::size_t linkCount() const { return HWBufferMap.size(); }
	SHWBufferLink_opengl* linkOf(const scene::IMeshBuffer* mb) const
	{
		const auto found = HWBufferMap.find(mb);
		return found == HWBufferMap.end() ? nullptr : static_cast<SHWBufferLink_opengl*>(found->second);
	}
};

class GLTextureTest : public GLDriverTest
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(context.valid()) << context.error();
		SZovCreationParameters params;
		params.WindowSize = core::dimension2d<s32>(Width, Height);
		ext = new ExtensionDriver(params, nullptr, nullptr);
		driver = ext;
		ASSERT_TRUE(ext->initDriver(params.WindowSize, false, false));
	}

	// An image of the given A8R8G8B8 texels, row by row.
	video::IImage* image(s32 width, s32 height, std::initializer_list<u32> argb,
	                     video::ECOLOR_FORMAT format = video::ECF_A8R8G8B8)
	{
		auto* out = new video::CImage(format, core::dimension2d<s32>(width, height));
		s32 i = 0;
		for (u32 c : argb)
		{
			out->setPixel(static_cast<u32>(i % width), static_cast<u32>(i / width), video::SColor(c));
			++i;
		}
		return out;
	}

	// Draws the whole texture into `dest` on a cleared black screen.
	void draw(video::ITexture* texture, const core::rect<s32>& dest)
	{
		beginFrame();
		const core::dimension2d<s32>& size = texture->getOriginalSize();
		driver->draw2DImage(texture, dest, core::rect<s32>(0, 0, size.Width, size.Height));
		endFrame();
	}

	video::ITexture* loadBTex(const BTexImage& fixture, const char* name = "tex.btex")
	{
		auto* file = new MemoryReadFile(name, buildBTex(fixture));
		video::ITexture* texture = driver->getTexture(file);
		file->drop();
		return texture;
	}

	ExtensionDriver* ext = nullptr;
};

// Whether two 0xRRGGBBAA pixels differ by at most `tolerance` a channel.
inline bool near(u32 a, u32 b, int tolerance = 2)
{
	for (int shift = 0; shift < 32; shift += 8)
		if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
		    tolerance)
			return false;
	return true;
}
} // namespace zov::test
