#pragma once

// A GL ES 1.1 driver on a headless 320 x 480 context, and small helpers for
// drawing and reading pixels back (rows counted from the top).
#include "HeadlessGLContext.h"
#include "SZovCreationParameters.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zov::test
{
class GLDriverTest : public ::testing::Test
{
protected:
	static constexpr s32 Width = 320;
	static constexpr s32 Height = 480;

	void SetUp() override
	{
		ASSERT_TRUE(context.valid()) << context.error();
		params.WindowSize = core::dimension2d<s32>(Width, Height);
		driver = static_cast<video::COpenGLESDriver*>(video::createOpenGLES1Driver(params, nullptr, nullptr));
		ASSERT_NE(driver, nullptr);
	}

	void TearDown() override
	{
		if (driver)
			driver->drop();
	}

	// RGBA8 as 0xRRGGBBAA at column x, row y counted from the top.
	u32 pixel(s32 x, s32 y) const { return context.pixel(x, Height - 1 - y); }

	// The whole target as 0xRRGGBBAA values, top row first.
	std::vector<u32> frame() const
	{
		const std::vector<std::uint8_t> rgba = context.readPixels();
		std::vector<u32> out(static_cast<std::size_t>(Width) * Height);
		for (s32 y = 0; y < Height; ++y)
			for (s32 x = 0; x < Width; ++x)
			{
				const std::uint8_t* p = &rgba[(static_cast<std::size_t>(Height - 1 - y) * Width + x) * 4];
				out[static_cast<std::size_t>(y) * Width + x] =
				    (u32(p[0]) << 24) | (u32(p[1]) << 16) | (u32(p[2]) << 8) | p[3];
			}
		return out;
	}

	// Pixels of `value` inside and outside the rectangle (rows from the top).
	std::pair<s32, s32> countInsideOutside(const core::rect<s32>& r, u32 value) const
	{
		const std::vector<u32> pixels = frame();
		s32 inside = 0;
		s32 outside = 0;
		for (s32 y = 0; y < Height; ++y)
			for (s32 x = 0; x < Width; ++x)
			{
				if (pixels[static_cast<std::size_t>(y) * Width + x] != value)
					continue;
				if (x >= r.UpperLeftCorner.X && x < r.LowerRightCorner.X && y >= r.UpperLeftCorner.Y &&
				    y < r.LowerRightCorner.Y)
					++inside;
				else
					++outside;
			}
		return {inside, outside};
	}

	// A texture of one colour (A8R8G8B8 value), listed under `name`.
	video::ITexture* solidTexture(const char* name, u32 argb, s32 size = 4)
	{
		video::IImage* image = driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<s32>(size, size));
		image->fill(video::SColor(argb));
		video::ITexture* texture = driver->addTexture(name, image);
		image->drop();
		return texture;
	}

	void beginFrame(video::E_ORTHO_ORIENTATION orientation = video::EOO_0)
	{
		driver->setOrthoOrientation(orientation);
		driver->setOrientation3D(orientation);
		driver->beginScene();
		driver->setClearColor(video::SColor(255, 0, 0, 0));
		driver->clearBuffers(video::ECBF_ALL);
		driver->beginScene2D();
	}

	// A cleared black 3D frame with an unlit material that ignores depth and face direction.
	void begin3D(u32 extraFlags = 0, f32 thickness = 1.f)
	{
		driver->beginScene();
		driver->setClearColor(video::SColor(255, 0, 0, 0));
		driver->clearBuffers(video::ECBF_ALL);
		video::SMaterial m;
		m.setFlag(video::EMF_LIGHTING, false);
		m.setFlag(video::EMF_ZBUFFER, false);
		m.setFlag(video::EMF_BACK_FACE_CULLING, false);
		if (extraFlags)
			m.setFlag(static_cast<video::E_MATERIAL_FLAG>(extraFlags), true);
		m.setThickness(thickness);
		driver->setMaterial(m);
	}

	void endFrame()
	{
		driver->endScene2D();
		driver->endScene();
	}

	HeadlessGLContext context{Width, Height};
	// What the driver is created with; a fixture may change it before SetUp.
	SZovCreationParameters params;
	video::COpenGLESDriver* driver = nullptr;
};

// Opaque colours as read back (0xRRGGBBAA).
constexpr u32 RedPixel = 0xFF0000FFu;
constexpr u32 GreenPixel = 0x00FF00FFu;
constexpr u32 BluePixel = 0x0000FFFFu;
constexpr u32 BlackPixel = 0x000000FFu;
} // namespace zov::test
