#pragma once

// Shows an animated mesh inside a sunken frame, drawn straight through the
// video driver with the viewer's own material.
#include "gui/IGUIElement.h"

namespace zov::scene
{
class IAnimatedMesh;
} // namespace zov::scene

namespace zov::video
{
class SMaterial;
} // namespace zov::video

namespace zov::gui
{
class IGUIMeshViewer : public IGUIElement
{
public:
	IGUIMeshViewer(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	               const core::rect<s32>& rectangle)
	    : IGUIElement(EGUIT_MESH_VIEWER, environment, parent, id, rectangle)
	{
	}

	// Null turns the picture off.
	virtual void setMesh(scene::IAnimatedMesh* mesh) = 0;
	virtual scene::IAnimatedMesh* getMesh() const = 0;
	virtual void setMaterial(const video::SMaterial& material) = 0;
	virtual const video::SMaterial& getMaterial() const = 0;
};
} // namespace zov::gui
