#pragma once

// The thorn world's backdrop: a quad layer holding the lightning sky, turned
// by an angle and sliding its texture sideways on every drawn frame.
#include "3D/VKTextSceneNode.h"

class CThornLevelSceneNode : public VKTextSceneNode
{
public:
	// Texture widths the sky slides by on every drawn frame.
	static constexpr float SLIDE = 0.37f;

	CThornLevelSceneNode(zov::scene::ISceneNode* parent, zov::scene::ISceneManager* mgr, zov::s32 id,
	                     const zov::core::vector3df& position = zov::core::vector3df(0, 0, 0),
	                     const zov::core::quaternion& rotation = zov::core::quaternion(),
	                     const zov::core::vector3df& scale = zov::core::vector3df(1.f, 1.f, 1.f));

	// Turns the layer by `degrees` about the axis into the screen.
	void SetAlpha(float degrees);
	float GetAlpha() const { return m_fAlpha; }
	// Set every frame by the level and cleared while it pauses; the slide does not read it.
	void SetScrollSpeed(float speed) { m_fScrollSpeed = speed; }
	float GetScrollSpeed() const { return m_fScrollSpeed; }
	// True once the sky has been painted into the layer.
	bool IsBackGroundPainted() const { return !m_MeshMatBufs.empty(); }
	// Nothing until the sky is painted with a texture.
	void render(void* renderData) override;

private:
	float m_fScrollSpeed = 0.f;
	float m_fAlpha = 0.f;
};
