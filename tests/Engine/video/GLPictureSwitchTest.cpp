#include "video/GLPictureSwitch.h"
#include "GLDriverFixture.h"

#include <functional>

using namespace zov;
using namespace zov::video;
using zov::test::BlackPixel;
using zov::test::GreenPixel;
using zov::test::RedPixel;

namespace
{
class GLPictureSwitchTest : public zov::test::GLDriverTest
{
protected:
	void TearDown() override
	{
		setGLPictureDrawn(true);
		GLDriverTest::TearDown();
	}

	// One cleared frame of `draw`, with or without its picture: its GL draw calls.
	u32 frame(bool picture, const std::function<void()>& draw)
	{
		setGLPictureDrawn(picture);
		getGLCallCounts().reset();
		beginFrame();
		draw();
		endFrame();
		setGLPictureDrawn(true);
		return getGLCallCounts().DrawCalls;
	}

	// A batched 2D quad and a vertex list too large to batch: both of the driver's draw paths.
	void drawAll(ITexture* texture)
	{
		driver->draw2DImage(texture, core::rect<s32>(0, 0, 10, 10), core::rect<s32>(0, 0, 4, 4));
		std::vector<S3DVertex> vertices;
		std::vector<u16> indices;
		const SColor colour = texture == green ? SColor(255, 0, 255, 0) : SColor(255, 255, 0, 0);
		for (u16 q = 0; q < 200; ++q)
		{
			const f32 left = 40.f + (q % 20) * 10.f;
			const f32 top = 40.f + (q / 20) * 10.f;
			const u16 base = static_cast<u16>(vertices.size());
			vertices.emplace_back(left, top, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 0.f);
			vertices.emplace_back(left + 8, top, 0.f, 0.f, 0.f, 1.f, colour, 1.f, 0.f);
			vertices.emplace_back(left, top + 8, 0.f, 0.f, 0.f, 1.f, colour, 0.f, 1.f);
			vertices.emplace_back(left + 8, top + 8, 0.f, 0.f, 0.f, 1.f, colour, 1.f, 1.f);
			for (u16 i : {0, 1, 2, 2, 1, 3})
				indices.push_back(static_cast<u16>(base + i));
		}
		driver->set2DTexture(nullptr);
		driver->drawVertexPrimitiveList(vertices.data(), indices.data(), 0, static_cast<u32>(vertices.size()),
		                                static_cast<u32>(indices.size() / 3), EVT_STANDARD,
		                                scene::EPT_TRIANGLES, EIT_16BIT, nullptr);
	}

	void SetUp() override
	{
		GLDriverTest::SetUp();
		if (!driver)
			return;
		red = solidTexture("red", 0xFFFF0000);
		green = solidTexture("green", 0xFF00FF00);
	}

	ITexture* red = nullptr;
	ITexture* green = nullptr;
};
} // namespace

// A frame without its picture neither clears nor draws: the last picture
// stays, while the frame makes the same draw calls as a drawn one. The next
// drawn frame paints again.
TEST_F(GLPictureSwitchTest, AFrameWithoutPictureLeavesTheLastOneAndCountsTheSameDraws)
{
	const u32 drawn = frame(true, [&] { drawAll(red); });
	ASSERT_GT(drawn, 1u);
	ASSERT_EQ(pixel(5, 5), RedPixel);
	ASSERT_EQ(pixel(44, 44), RedPixel);
	ASSERT_EQ(pixel(300, 400), BlackPixel);
	EXPECT_TRUE(isGLPictureDrawn());

	// A white clear colour shows whether the clear reached GL.
	const u32 skipped = frame(false,
	                          [&]
	                          {
		                          driver->setClearColor(SColor(255, 255, 255, 255));
		                          driver->clearBuffers(ECBF_COLOR);
		                          drawAll(green);
	                          });
	EXPECT_EQ(skipped, drawn);
	EXPECT_EQ(pixel(5, 5), RedPixel);
	EXPECT_EQ(pixel(44, 44), RedPixel);
	EXPECT_EQ(pixel(300, 400), BlackPixel);

	EXPECT_EQ(frame(true, [&] { drawAll(green); }), drawn);
	EXPECT_EQ(pixel(5, 5), GreenPixel);
	EXPECT_EQ(pixel(44, 44), GreenPixel);
}
