// The mesh viewer: its frame, the viewport it draws the mesh into and gives
// back, and which animation frame it shows at a given time.
#include "RecorderFixture.h"

using namespace zov;
using core::rect;

namespace
{
// An animated mesh whose frame n has one buffer of n + 1 triangles.
scene::SAnimatedMesh* countingMesh(u32 frames)
{
	auto* animated = new scene::SAnimatedMesh();
	for (u32 f = 0; f < frames; ++f)
	{
		auto* buffer = new scene::SMeshBuffer();
		for (u32 i = 0; i < 3; ++i)
			buffer->Vertices.push_back(video::S3DVertex());
		for (u32 t = 0; t <= f; ++t)
			for (u16 i = 0; i < 3; ++i)
				buffer->Indices.push_back(i);
		auto* mesh = new scene::SMesh();
		mesh->addMeshBuffer(buffer);
		buffer->drop();
		animated->addMesh(mesh);
		mesh->drop();
	}
	return animated;
}
class MeshViewerTest : public test::RecorderTest
{
};
} // namespace

TEST_F(MeshViewerTest, MeshViewerDrawsItsFrameAndRestoresTheViewport)
{
	auto* parent = env->addImage(rect<s32>(0, 0, 150, 100));
	gui::IGUIMeshViewer* viewer = env->addMeshViewer(rect<s32>(100, 50, 200, 150), parent);
	const rect<s32> before(5, 5, 470, 310);
	driver->setViewPort(before);

	// Without a mesh: only the four frame lines.
	redraw();
	const u32 shadow = skin->getColor(gui::EGDC_3D_SHADOW).color();
	const u32 light = skin->getColor(gui::EGDC_3D_HIGH_LIGHT).color();
	std::vector<test::SkinRecorder::Fill> expected = {{rect<s32>(100, 50, 200, 51), shadow},
	                                                  {rect<s32>(100, 50, 101, 150), shadow},
	                                                  {rect<s32>(199, 50, 200, 150), light},
	                                                  {rect<s32>(100, 149, 200, 150), light}};
	ASSERT_EQ(skin->Fills.size(), 5u); // the parent's placeholder first
	for (size_t i = 0; i < expected.size(); ++i)
	{
		EXPECT_EQ(skin->Fills[i + 1].Rect, expected[i].Rect) << i;
		EXPECT_EQ(skin->Fills[i + 1].Color, expected[i].Color) << i;
	}
	EXPECT_TRUE(driver->Drawn.empty());

	// With a mesh: drawn into the inner rectangle cut by the parent, then the viewport is back.
	scene::SAnimatedMesh* mesh = countingMesh(10);
	viewer->setMesh(mesh);
	mesh->drop();
	const struct
	{
		u32 time;
		u32 triangles;
	} frames[] = {{1000, 1}, {1020, 2}, {1199, 10}, {1200, 1}};
	for (const auto& f : frames)
	{
		os::Timer::setTime(f.time);
		redraw();
		ASSERT_EQ(driver->Drawn.size(), 1u) << f.time;
		EXPECT_EQ(driver->Drawn[0].ViewPort, rect<s32>(101, 51, 150, 100)) << f.time;
		EXPECT_EQ(driver->Drawn[0].Count, f.triangles) << f.time;
		EXPECT_EQ(driver->getViewPort(), before);
	}

	// setMesh with the shown mesh keeps it alive; events reach the parent unchanged.
	viewer->setMesh(viewer->getMesh());
	EXPECT_EQ(viewer->getMesh()->getFrameCount(), 10u);
	EXPECT_FALSE(viewer->OnEvent(test::mouseEvent(EMIE_LMOUSE_PRESSED_DOWN, 120, 60)));
	EXPECT_EQ(gui::CGUIMeshViewer::frameAt(0, 5000), 0);
}
