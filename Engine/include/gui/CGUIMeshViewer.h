#pragma once

// The GUI's mesh viewer: draws the current animation frame of its mesh into
// a viewport cut to its rectangle, through whatever camera the driver holds.
#include "gui/IGUIMeshViewer.h"
#include "video/SMaterial.h"

namespace zov::gui
{
class CGUIMeshViewer : public IGUIMeshViewer
{
public:
	CGUIMeshViewer(IGUIEnvironment* environment, IGUIElement* parent, s32 id,
	               const core::rect<s32>& rectangle);
	~CGUIMeshViewer() override;

	void draw() override;
	void setMesh(scene::IAnimatedMesh* mesh) override;
	scene::IAnimatedMesh* getMesh() const override { return Mesh; }
	void setMaterial(const video::SMaterial& material) override { Material = material; }
	const video::SMaterial& getMaterial() const override { return Material; }

	// The animation frame shown at an engine time (ms).
	static s32 frameAt(u32 frameCount, u32 timeMs);

private:
	scene::IAnimatedMesh* Mesh = nullptr;
	video::SMaterial Material;
};
} // namespace zov::gui
