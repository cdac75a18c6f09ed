/*
 * Tilts a painted quad and scrolls its texture before handing the draw to the base class. The tilt
 * is kept in radians, starts at 30 degrees and replaces the rotation passed to the constructor.
 */
#include "3D/CSpaceLevelSceneNode.h"

#include "video/ITexture.h"

#include <numbers>

using namespace zov;

CSpaceLevelSceneNode::CSpaceLevelSceneNode(scene::ISceneNode* parent, scene::ISceneManager* mgr, s32 id,
                                           const core::vector3df& position, const core::quaternion& rotation,
                                           const core::vector3df& scale)
    : VKTextSceneNode(parent, mgr, id, position, rotation, scale),
      m_fRotation(std::numbers::pi_v<float> / 6.f)
{
	init();
}

void CSpaceLevelSceneNode::init()
{
	core::quaternion q;
	q.fromAngleAxis(m_fRotation, core::vector3df(0.f, 0.f, -1.f));
	setRotation(q);
}

void CSpaceLevelSceneNode::SetAlpha(float degrees)
{
	m_fRotation = degrees / 180.f * std::numbers::pi_v<float>;
	init();
}

void CSpaceLevelSceneNode::render(void*)
{
	if (!PrepareRepeatingBackdrop())
		return;

	// Vertices 0 and 3 share one edge, 1 and 2 the other; the far edge samples
	// a band 0.1 narrower at each end (a fixed perspective).
	video::S3DVertex* quad = m_MeshVerticeBufs[0].pointer();
	float a = quad[0].TCoords.X - m_fScrollStep;
	float b = quad[1].TCoords.X - m_fScrollStep;
	// Adding one to both edges keeps their distance: -1.02 and -0.02 become -0.02 and 0.98.
	if (a < -1.f)
	{
		a += 1.f;
		b += 1.f;
	}
	quad[3].TCoords.X = a;
	// The far edge's V is derived from vertices 0 and 3, whose V stays untouched, so the 0.1 inset
	// does not add up over frames.
	quad[2].TCoords = core::vector2df(b, quad[3].TCoords.Y - 0.1f);
	quad[1].TCoords = core::vector2df(b, quad[0].TCoords.Y + 0.1f);
	quad[0].TCoords.X = a;
	VKTextSceneNode::render(nullptr);
}
