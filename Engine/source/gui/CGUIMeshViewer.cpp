/*
 * Shows an animated mesh inside a sunken one-pixel frame. On each draw the engine time picks the
 * animation frame through frameAt, and the mesh is drawn into a view port limited to the inside of
 * the frame. The viewer holds a reference to its mesh from setMesh until it is replaced or the
 * viewer is destroyed.
 */
#include "gui/CGUIMeshViewer.h"

#include "ReplaceHeld.h"
#include "core/CMatrix4.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUISkin.h"
#include "os/Timer.h"
#include "scene/IAnimatedMesh.h"
#include "scene/IMesh.h"
#include "scene/IMeshBuffer.h"
#include "video/IVideoDriver.h"

namespace zov::gui
{
namespace
{
// The animation runs at 50 frames per second of engine time.
constexpr u32 MsPerFrame = 20;
} // namespace

CGUIMeshViewer::CGUIMeshViewer(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
                               const core::rect<s32>& rectangle)
    : IGUIMeshViewer(environment, parent, id, rectangle)
{
}

CGUIMeshViewer::~CGUIMeshViewer()
{
	if (Mesh)
		Mesh->drop();
}

void CGUIMeshViewer::setMesh(scene::IAnimatedMesh* mesh)
{
	// The destructor drops Mesh once, so after the swap this object must own one reference to the
	// new mesh, or hold null.
	replaceHeld(Mesh, mesh);
}

// Turns a time into a looping frame index from 0 to frameCount - 1. With 10 frames, 1230 ms gives
// step 61 and so frame 1. A count of zero returns 0, which avoids a division by zero.
s32 CGUIMeshViewer::frameAt(u32 frameCount, u32 timeMs)
{
	return frameCount == 0 ? 0 : static_cast<s32>((timeMs / MsPerFrame) % frameCount);
}

void CGUIMeshViewer::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	video::IVideoDriver* driver = Environment ? Environment->getVideoDriver() : nullptr;

	core::rect<s32> viewPort = AbsoluteRect;
	// Shrinking by one pixel on each side keeps the mesh off the frame; clipping then keeps it
	// inside the visible area.
	viewPort.UpperLeftCorner.X += 1;
	viewPort.UpperLeftCorner.Y += 1;
	viewPort.LowerRightCorner.X -= 1;
	viewPort.LowerRightCorner.Y -= 1;
	viewPort.clipAgainst(AbsoluteClippingRect);

	if (skin)
	{
		const core::rect<s32>& r = AbsoluteRect;
		const core::rect<s32>* clip = &AbsoluteClippingRect;
		const s32 l = r.UpperLeftCorner.X, t = r.UpperLeftCorner.Y;
		const s32 rt = r.LowerRightCorner.X, b = r.LowerRightCorner.Y;
		const video::SColor shadow = skin->getColor(EGDC_3D_SHADOW);
		const video::SColor light = skin->getColor(EGDC_3D_HIGH_LIGHT);
		// Dark top and left edges with light bottom and right edges make the area look sunken. The
		// light edges come later and so win the two shared corners.
		skin->draw2DRectangle(this, shadow, core::rect<s32>(l, t, rt, t + 1), clip);
		skin->draw2DRectangle(this, shadow, core::rect<s32>(l, t, l + 1, b), clip);
		skin->draw2DRectangle(this, light, core::rect<s32>(rt - 1, t, rt, b), clip);
		skin->draw2DRectangle(this, light, core::rect<s32>(l, b - 1, rt, b), clip);
	}

	if (Mesh && driver)
	{
		// This copy is put back after the mesh is drawn, so the children and later elements don't
		// draw into the reduced view port.
		const core::rect<s32> previous = driver->getViewPort();
		driver->setViewPort(viewPort);
		// An identity world matrix stops a transform left by earlier drawing from moving the mesh.
		driver->setTransform(video::ETS_WORLD, core::matrix4());
		driver->setMaterial(Material);

		if (scene::IMesh* mesh =
		        Mesh->getMesh(frameAt(Mesh->getFrameCount(), os::Timer::getTime()), 255, -1, -1))
		{
			for (u32 i = 0; i < mesh->getMeshBufferCount(); ++i)
			{
				const scene::IMeshBuffer* mb = mesh->getMeshBuffer(i);
				if (!mb)
					continue;
				// Three indices make a triangle, so 36 indices are passed as 12 primitives. Every
				// buffer is drawn with the viewer's one Material.
				driver->drawVertexPrimitiveList(mb->getVertices(), mb->getIndices(),
				                                mb->getVertexIndexStart(), mb->getVertexIndexEnd(),
				                                mb->getIndexCount() / 3, mb->getVertexType(),
				                                scene::EPT_TRIANGLES, mb->getIndexType(), nullptr);
			}
		}
		driver->setViewPort(previous);
	}
	IGUIElement::draw();
}
} // namespace zov::gui
