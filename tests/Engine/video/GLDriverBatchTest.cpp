/*
 * Counts the GL draw calls and texture binds that 2D drawing causes, and reads pixels back to
 * confirm that batching does not change the picture. Quads with the same state gather in the
 * driver's dynamic batch until a state change, a draw that cannot join or the end of the scene
 * flushes them. The fixture supplies two solid textures, a grid of small quads and a frame wrapper
 * that returns the counts. Other tests cover draws too large to batch, draws made outside a scene,
 * and frames whose picture is switched off.
 */
#include "GLDriverFixture.h"
#include "video/GLPictureSwitch.h"

#include <functional>
#include <vector>

using namespace zov;
using namespace zov::video;
using zov::test::BlackPixel;
using zov::test::BluePixel;
using zov::test::GreenPixel;
using zov::test::RedPixel;

namespace
{
class GLDriverBatch : public zov::test::GLDriverTest
{
protected:
	void SetUp() override
	{
		GLDriverTest::SetUp();
		// The base SetUp can end without a driver, and the textures below need one.
		if (!driver)
			return;
		red = solidTexture("red", 0xFFFF0000);
		green = solidTexture("green", 0xFF00FF00);
	}

	// Cells are 12 pixels apart, 25 to a row, and 10 pixels wide, so neighbours never touch:
	// number 26 lands at (12, 12), and column 11 stays black.
	void quad(ITexture* texture, s32 i)
	{
		const s32 x = (i % 25) * 12;
		const s32 y = (i / 25) * 12;
		driver->draw2DImage(texture, core::rect<s32>(x, y, x + 10, y + 10), core::rect<s32>(0, 0, 4, 4));
	}

	// GL draw calls and texture binds of one 2D frame.
	std::pair<u32, u32> frameCalls(const std::function<void()>& draw)
	{
		beginFrame();
		// The reset comes after beginFrame, so its GL calls are not counted, while the flush made
		// by ending the scene is.
		getGLCallCounts().reset();
		draw();
		driver->endScene2D();
		driver->endScene();
		return {getGLCallCounts().DrawCalls, getGLCallCounts().TextureBinds};
	}

	// Vertices of `quads` side-by-side 8 x 8 squares from (x, y), as a 16-bit triangle list.
	void squares(s32 x, s32 y, u32 quads, SColor color, std::vector<S3DVertex>& vertices,
	             std::vector<u16>& indices)
	{
		for (u32 q = 0; q < quads; ++q)
		{
			const f32 left = static_cast<f32>(x + static_cast<s32>(q) * 10);
			const f32 top = static_cast<f32>(y);
			// Indices are offset by the vertices already present, so several calls can fill one
			// pair of arrays. The total must stay within 16-bit indices, at most 65536 vertices.
			const u16 base = static_cast<u16>(vertices.size());
			vertices.emplace_back(left, top, 0.f, 0.f, 0.f, 1.f, color, 0.f, 0.f);
			vertices.emplace_back(left + 8, top, 0.f, 0.f, 0.f, 1.f, color, 1.f, 0.f);
			vertices.emplace_back(left, top + 8, 0.f, 0.f, 0.f, 1.f, color, 0.f, 1.f);
			vertices.emplace_back(left + 8, top + 8, 0.f, 0.f, 0.f, 1.f, color, 1.f, 1.f);
			for (u16 i : {0, 1, 2, 2, 1, 3})
				indices.push_back(static_cast<u16>(base + i));
		}
	}

	ITexture* red = nullptr;
	ITexture* green = nullptr;
};
} // namespace

TEST_F(GLDriverBatch, HundredQuadsWithOneMaterialMakeOneDrawCall)
{
	const auto [draws, binds] = frameCalls(
	    [&]
	    {
		    for (s32 i = 0; i < 100; ++i)
			    quad(red, i);
	    });
	EXPECT_EQ(draws, 1u);
	EXPECT_EQ(binds, 1u);
	// The driver counts 2D and other draw calls apart, so this frame leaves the second count at
	// zero. The 100 quads are 200 triangles.
	EXPECT_EQ(driver->getDrawCall2DCount(), 1u);
	EXPECT_EQ(driver->getDrawCallCount(), 0u);
	EXPECT_EQ(driver->getPrimitiveCountDrawn(), 200u);
	for (s32 i : {0, 24, 25, 99})
		EXPECT_EQ(pixel((i % 25) * 12 + 5, (i / 25) * 12 + 5), RedPixel) << i;
	EXPECT_EQ(pixel(11, 5), zov::test::BlackPixel);
}

TEST_F(GLDriverBatch, TextureMaterialAndScissorChangesFlush)
{
	const struct
	{
		const char* name;
		std::function<void()> draw;
		u32 draws;
	} cases[] = {
	    {"same texture",
	     [&]
	     {
		     for (s32 i = 0; i < 10; ++i)
			     quad(red, i);
	     },
	     1},
	    {"texture change",
	     [&]
	     {
		     // Numbers 0 to 4 are red, 5 to 9 green and 10 to 14 red again: three runs, three draw
		     // calls.
		     for (s32 i = 0; i < 15; ++i)
			     quad(i / 5 == 1 ? green : red, i);
	     },
	     3},
	    {"alpha channel change",
	     [&]
	     {
		     quad(red, 0);
		     driver->draw2DImage(red, core::rect<s32>(20, 0, 30, 10), core::rect<s32>(0, 0, 4, 4), nullptr,
		                         nullptr, true);
	     },
	     2},
	    {"vertex alpha change",
	     [&]
	     {
		     quad(red, 0);
		     driver->set2DUseVertexAlpha(true);
		     quad(red, 1);
		     // Setting the value it already has does not flush, so the second and third quads
		     // share a draw call.
		     driver->set2DUseVertexAlpha(true);
		     quad(red, 2);
	     },
	     2},
	    {"material change",
	     [&]
	     {
		     quad(red, 0);
		     // Starting from the batch's own material leaves the thickness as the only difference.
		     SMaterial thick = driver->getDynamicBatch()->getMaterial();
		     thick.setThickness(3.f);
		     driver->set2DMaterial(thick);
		     quad(red, 1);
	     },
	     2},
	    {"untextured rectangle",
	     [&]
	     {
		     quad(red, 0);
		     driver->draw2DRectangle(SColor(255, 0, 0, 255), core::rect<s32>(0, 100, 10, 110));
		     // Both rectangles lack a texture and so share a batch; only the step from the
		     // textured quad to the first one flushes.
		     driver->draw2DRectangle(SColor(255, 0, 0, 255), core::rect<s32>(20, 100, 30, 110));
	     },
	     2},
	    {"scissor",
	     [&]
	     {
		     quad(red, 0);
		     driver->setScissor(core::rect<s32>(0, 0, 200, 200));
		     quad(red, 1);
		     // Taking the scissor away flushes just as setting it does, which gives three draws
		     // for three quads.
		     driver->resetScissor();
		     quad(red, 2);
	     },
	     3},
	};
	// Only draw calls are compared. The number of binds would depend on which texture the previous
	// case left bound.
	for (const auto& c : cases)
		EXPECT_EQ(frameCalls(c.draw).first, c.draws) << c.name;
}

TEST_F(GLDriverBatch, ATextureStaysBoundWhileItIsCurrent)
{
	// Flushes between runs of the same texture bind nothing again, nor does the next frame.
	EXPECT_EQ(frameCalls(
	              [&]
	              {
		              for (s32 run = 0; run < 3; ++run)
		              {
			              // Setting the same rectangle again still flushes, which splits the runs
			              // into three draw calls without changing the texture.
			              driver->setScissor(core::rect<s32>(0, 0, 480, 320));
			              for (s32 i = 0; i < 5; ++i)
				              quad(red, run * 5 + i);
		              }
	              }),
	          std::make_pair(3u, 1u));
	// Red is still bound from the frame before, so this frame binds nothing.
	EXPECT_EQ(frameCalls([&] { quad(red, 0); }), std::make_pair(1u, 0u));
	EXPECT_EQ(frameCalls(
	              [&]
	              {
		              quad(green, 0);
		              quad(red, 1);
		              quad(green, 2);
	              }),
	          std::make_pair(3u, 3u));
	// The driver's own count covers the last frame alone; over the three frames there were 1 + 0 +
	// 3 binds.
	EXPECT_EQ(driver->getTextureBindingCount(), 3u);
}

TEST_F(GLDriverBatch, SmallDrawsAreBatchedLargeOnesDrawnDirectlyInOrder)
{
	std::vector<S3DVertex> small, large;
	std::vector<u16> smallIndices, largeIndices;
	// Twelve vertices still go into the batch and sixteen do not, so the limit lies between these
	// two sizes.
	squares(0, 0, 3, SColor(255, 255, 0, 0), small, smallIndices); // 12 vertices
	squares(0, 0, 4, SColor(255, 0, 255, 0), large, largeIndices); // 16 vertices, over the first

	beginFrame();
	getGLCallCounts().reset();
	driver->set2DTexture(nullptr);
	driver->drawVertexPrimitiveList(small.data(), smallIndices.data(), 0, 12, 6, EVT_STANDARD,
	                                scene::EPT_TRIANGLES, EIT_16BIT, nullptr);
	EXPECT_EQ(getGLCallCounts().DrawCalls, 0u) << "batched";
	EXPECT_EQ(driver->getDynamicBatch()->getIndexCount(), 18u);
	driver->drawVertexPrimitiveList(large.data(), largeIndices.data(), 0, 16, 8, EVT_STANDARD,
	                                scene::EPT_TRIANGLES, EIT_16BIT, nullptr);
	EXPECT_EQ(getGLCallCounts().DrawCalls, 2u) << "pending batch, then the large draw";
	EXPECT_EQ(driver->getDynamicBatch()->getIndexCount(), 0u);
	endFrame();
	// Both draws cover this pixel. Green shows that the pending red batch went out first; the
	// reverse order would leave red on top.
	EXPECT_EQ(pixel(4, 4), GreenPixel);
	// The fourth square begins at x = 30 and exists only in the large draw.
	EXPECT_EQ(pixel(34, 4), GreenPixel);
}

// More triangles than the batch's index memory holds, over few vertices: the
// one flush does not make room, so the draw goes directly instead of past the end.
TEST_F(GLDriverBatch, ADrawTheEmptyBatchCannotHoldIsDrawnDirectly)
{
	std::vector<S3DVertex> vertices;
	std::vector<u16> once;
	squares(100, 100, 1, SColor(255, 0, 0, 255), vertices, once);
	std::vector<u16> indices;
	for (s32 i = 0; i < 1500; ++i)
		indices.insert(indices.end(), once.begin(), once.end()); // 3000 triangles, 9000 indices

	beginFrame();
	// This quad is left pending on purpose: the two draw calls counted below are its flush and the
	// direct draw.
	quad(red, 0);
	getGLCallCounts().reset();
	driver->set2DTexture(nullptr);
	driver->drawVertexPrimitiveList(vertices.data(), indices.data(), 0, 4, 3000, EVT_STANDARD,
	                                scene::EPT_TRIANGLES, EIT_16BIT, nullptr);
	EXPECT_EQ(getGLCallCounts().DrawCalls, 2u);
	EXPECT_EQ(driver->getDynamicBatch()->getIndexCount(), 0u);
	endFrame();
	EXPECT_EQ(pixel(104, 104), BluePixel);
	EXPECT_EQ(pixel(5, 5), RedPixel);
}

// Without beginScene the batch has no memory: every draw is direct and nothing overruns.
TEST_F(GLDriverBatch, DrawsOutsideBeginAndEndSceneAreDrawnDirectly)
{
	// There is no beginFrame here to clear the screen, so the test does it before drawing.
	driver->setClearColor(SColor(255, 0, 0, 0));
	driver->clearBuffers(ECBF_ALL);
	driver->beginScene2D();
	getGLCallCounts().reset();
	for (s32 i = 0; i < 20; ++i)
		quad(red, i);
	EXPECT_EQ(getGLCallCounts().DrawCalls, 20u);
	driver->endScene2D();
	EXPECT_EQ(pixel(5, 5), RedPixel);

	// The same after a frame has given its memory back.
	beginFrame();
	// This frame gives the batch memory and takes it away again, so the quad after it shows that
	// no stale buffer is written to.
	quad(green, 0);
	endFrame();
	driver->beginScene2D();
	getGLCallCounts().reset();
	quad(green, 1);
	EXPECT_EQ(getGLCallCounts().DrawCalls, 1u);
	driver->endScene2D();
	EXPECT_EQ(pixel(17, 5), GreenPixel);
}

// A frame without its picture neither clears nor draws, batched or direct:
// the last picture stays, while the frame makes the same draw calls as a
// drawn one. The next drawn frame paints again.
TEST_F(GLDriverBatch, AFrameWithoutPictureLeavesTheLastOneAndCountsTheSameDraws)
{
	// The picture switch is global. A failed ASSERT leaves the test early, and this destructor
	// still turns drawing back on for later tests.
	struct DrawnAgainAtTheEnd
	{
		~DrawnAgainAtTheEnd() { setGLPictureDrawn(true); }
	} drawnAgain;
	// A batched quad at the top-left and 200 squares, too many to batch, below it.
	auto frame = [&](bool picture, ITexture* texture, SColor color, SColor clear)
	{
		std::vector<S3DVertex> vertices;
		std::vector<u16> indices;
		// Ten rows of twenty squares make 800 vertices and 400 triangles, which take the direct
		// path, while the single quad takes the batched one.
		for (s32 row = 0; row < 10; ++row)
			squares(40, 40 + row * 10, 20, color, vertices, indices);
		// The switch is set before the frame begins, so beginning and ending the scene also run
		// under it.
		setGLPictureDrawn(picture);
		const u32 draws = frameCalls(
		                      [&]
		                      {
			                      driver->setClearColor(clear);
			                      driver->clearBuffers(ECBF_COLOR);
			                      quad(texture, 0);
			                      driver->set2DTexture(nullptr);
			                      driver->drawVertexPrimitiveList(
			                          vertices.data(), indices.data(), 0, static_cast<u32>(vertices.size()),
			                          static_cast<u32>(indices.size() / 3), EVT_STANDARD,
			                          scene::EPT_TRIANGLES, EIT_16BIT, nullptr);
		                      })
		                      .first;
		setGLPictureDrawn(true);
		return draws;
	};
	const SColor black(255, 0, 0, 0), white(255, 255, 255, 255);
	const u32 drawn = frame(true, red, SColor(255, 255, 0, 0), black);
	// More than one draw call shows that the batched quad and the direct draw did not merge, so
	// both paths are exercised.
	ASSERT_GT(drawn, 1u);
	ASSERT_EQ(pixel(5, 5), RedPixel);
	ASSERT_EQ(pixel(44, 44), RedPixel);
	// No square reaches this pixel, so only a clear can change it.
	ASSERT_EQ(pixel(300, 400), BlackPixel);

	// Green shapes and a white clear differ from everything on screen, so a single GL call that
	// slipped through would show.
	EXPECT_EQ(frame(false, green, SColor(255, 0, 255, 0), white), drawn);
	EXPECT_EQ(pixel(5, 5), RedPixel);
	EXPECT_EQ(pixel(44, 44), RedPixel);
	EXPECT_EQ(pixel(300, 400), BlackPixel) << "the clear reached GL";

	EXPECT_EQ(frame(true, green, SColor(255, 0, 255, 0), black), drawn);
	EXPECT_EQ(pixel(5, 5), GreenPixel);
	EXPECT_EQ(pixel(44, 44), GreenPixel);
}
