// The editor's pointer view: the 480 x 320 pointer points show the level as
// it is drawn, the design-space picture around the camera.
#include "GameState/Editor/EditorPointer.h"
#include "Game/Camera/Camera.h"

#include <gtest/gtest.h>

TEST(EditorPointer, PointerPointsMapOntoTheDrawnWorldAndBack)
{
	Camera camera;
	camera.SetPosition(1000.f, 500.f);
	const struct
	{
		float x, y, worldX, worldY;
	} cases[] = {
	    {240, 160, 1000, 500}, // the centre is the camera
	    {0, 0, 460, 140},      // 2.25 world units a point: the 1080 x 720 view
	    {480, 320, 1540, 860},
	    {176, 212, 856, 617},
	};
	for (const auto& c : cases)
	{
		const zov::core::vector2df world = PointerToWorld(camera, c.x, c.y);
		EXPECT_FLOAT_EQ(world.X, c.worldX) << c.x << "," << c.y;
		EXPECT_FLOAT_EQ(world.Y, c.worldY) << c.x << "," << c.y;
		const zov::core::vector2df back = WorldToPointer(camera, world);
		EXPECT_NEAR(back.X, c.x, 1e-3f);
		EXPECT_NEAR(back.Y, c.y, 1e-3f);
	}
}
