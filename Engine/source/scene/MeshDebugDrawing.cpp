/*
 * Gives visual debugging aids for a mesh, a see-through redraw and bounding box outlines, sent
 * straight to the video driver.
 */
#include "scene/MeshDebugDrawing.h"

#include "scene/EDebugSceneTypes.h"
#include "scene/IMesh.h"
#include "scene/IMeshBuffer.h"
#include "video/IVideoDriver.h"

namespace zov::scene
{
void drawHalfTransparent(video::IVideoDriver* driver, IMesh* mesh,
                         const core::array<video::SMaterial>& materials)
{
	const u32 count = mesh->getMeshBufferCount();
	for (u32 i = 0; i < count; ++i)
	{
		IMeshBuffer* buffer = mesh->getMeshBuffer(i);
		if (!buffer)
			continue;
		// A copy, so the type change below stays out of the mesh. With 2 materials and 3 buffers,
		// buffer 2 falls back to its own.
		video::SMaterial m = i < materials.size() ? materials[i] : buffer->getMaterial();
		m.setMaterialType(video::EMT_TRANSPARENT_ADD_COLOR);
		driver->setMaterial(m);
		driver->drawMeshBuffer(buffer);
	}
}

void drawDebugBoxes(video::IVideoDriver* driver, const core::aabbox3df& box, IMesh* mesh, s32 flags)
{
	// The flags are tested separately, so both can draw; mesh is read only for EDS_BBOX_BUFFERS.
	if (flags & EDS_BBOX)
		driver->draw3DBox(box, video::SColor(0xFFFFFFFF));
	if (flags & EDS_BBOX_BUFFERS)
		for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
			if (IMeshBuffer* buffer = mesh->getMeshBuffer(i))
				driver->draw3DBox(buffer->getBoundingBox(), video::SColor(0xFF8080BE));
}
} // namespace zov::scene
