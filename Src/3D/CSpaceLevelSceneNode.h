#pragma once

// The race's starfield layer: one textured quad, tilted by a fixed angle,
// that streams sideways by shifting its texture coordinates each frame (the
// picture is painted into it once).
#include "3D/VKTextSceneNode.h"

class CSpaceLevelSceneNode : public VKTextSceneNode
{
public:
	CSpaceLevelSceneNode(zov::scene::ISceneNode* parent, zov::scene::ISceneManager* mgr, zov::s32 id,
	                     const zov::core::vector3df& position = zov::core::vector3df(0, 0, 0),
	                     const zov::core::quaternion& rotation = zov::core::quaternion(),
	                     const zov::core::vector3df& scale = zov::core::vector3df(1.f, 1.f, 1.f));

	// The tilt (about the axis into the screen) from m_fRotation.
	void init();
	// Sets the tilt in degrees, despite the name.
	void SetAlpha(float degrees);
	bool IsBackGroundPainted() const { return !m_MeshMatBufs.empty(); }
	// Streams the painted quad by m_fScrollStep and draws it; nothing before
	// the picture is painted.
	void render(void* renderData) override;

	// Texture widths the picture shifts per frame (set by the level each frame).
	float m_fScrollStep = 50.f;
	float m_fRotation = 0.f;
};
