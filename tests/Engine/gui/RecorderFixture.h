#pragma once

// Fixture of widget drawing tests: an environment over a driver that records
// its fills, images (plain and stretched) and primitive draws with the viewport
// they saw, with a recording skin and the fixed 6 x 12 font.
#include "SkinRecorder.h"
#include "WidgetFixture.h"

namespace zov::test
{
class ScreenRecorder : public DrawRecorder
{
public:
	ScreenRecorder() : DrawRecorder(core::dimension2d<s32>(480, 320)) {}

	struct Stretch
	{
		const video::ITexture* Texture;
		core::rect<s32> Dest;
		core::rect<s32> Source;
		u32 Color;
	};
	struct Primitives
	{
		core::rect<s32> ViewPort;
		u32 Count;
	};

	using DrawRecorder::draw2DImage;
	void draw2DImage(const video::ITexture* texture, const core::rect<s32>& dest,
	                 const core::rect<s32>& source, const core::rect<s32>*, const video::SColor* colors,
	                 bool) override
	{
		Stretches.push_back({texture, dest, source, colors ? colors[0].color() : 0xFFFFFFFF});
	}
	void drawVertexPrimitiveList(const void*, const void*, u32, u32, u32 primitiveCount, video::E_VERTEX_TYPE,
	                             scene::E_PRIMITIVE_TYPE, video::E_INDEX_TYPE,
	                             video::IDriverBinding**) override
	{
		Drawn.push_back({getViewPort(), primitiveCount});
	}

	std::vector<Stretch> Stretches;
	std::vector<Primitives> Drawn;
};

class RecorderTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		os::Timer::setTime(100000);
		driver = new ScreenRecorder();
		env = new gui::CGUIEnvironment(nullptr, driver, nullptr);
		font = new FixedFont();
		skin = new SkinRecorder(driver);
		skin->setFont(font);
		env->setSkin(skin);
	}
	void TearDown() override
	{
		env->drop();
		skin->drop();
		font->drop();
		driver->drop();
	}
	void redraw()
	{
		driver->clearDraws();
		driver->Stretches.clear();
		driver->Drawn.clear();
		skin->clear();
		env->drawAll();
	}

	ScreenRecorder* driver = nullptr;
	gui::CGUIEnvironment* env = nullptr;
	FixedFont* font = nullptr;
	SkinRecorder* skin = nullptr;
};
} // namespace zov::test
