/*
 * Draws a painted quad as a backdrop of fixed size, sliding its texture before the base class
 * renders it. The slide position lives in vertex 0's U and carries over from one draw to the next.
 */
#include "3D/CThornLevelSceneNode.h"

#include "video/ITexture.h"

#include <cmath>
#include <numbers>

using namespace zov;

CThornLevelSceneNode::CThornLevelSceneNode(scene::ISceneNode* parent, scene::ISceneManager* mgr, s32 id,
                                           const core::vector3df& position, const core::quaternion& rotation,
                                           const core::vector3df& scale)
    : VKTextSceneNode(parent, mgr, id, position, rotation, scale)
{
	SetAlpha(0.f);
}

void CThornLevelSceneNode::SetAlpha(float degrees)
{
	m_fAlpha = degrees / 180.f * std::numbers::pi_v<float>;
	core::quaternion q;
	q.fromAngleAxis(m_fAlpha, core::vector3df(0.f, 0.f, -1.f));
	setRotation(q);
}

void CThornLevelSceneNode::render(void* renderData)
{
	if (!PrepareRepeatingBackdrop())
		return;

	video::S3DVertex* quad = m_MeshVerticeBufs[0].pointer();
	float u = quad[0].TCoords.X - SLIDE;
	// Brings U back into one texture width: 0.1 - 0.37 = -0.27 becomes 0.73.
	if (u < 0.f || u > 1.f)
		u -= std::floor(u);
	// Corners are rewritten on each draw to a 1080 by 920 rectangle around the origin; only the
	// painted Z survives.
	quad[0].Pos = core::vector3df(-540.f, 460.f, quad[0].Pos.Z);
	quad[0].TCoords = core::vector2df(u, 0.f);
	quad[1].Pos = core::vector3df(540.f, 460.f, quad[1].Pos.Z);
	quad[1].TCoords = core::vector2df(u + 1.f, 0.f);
	quad[2].Pos = core::vector3df(540.f, -460.f, quad[2].Pos.Z);
	quad[2].TCoords = core::vector2df(u + 1.f, 1.f);
	quad[3].Pos = core::vector3df(-540.f, -460.f, quad[3].Pos.Z);
	quad[3].TCoords = core::vector2df(u, 1.f);
	VKTextSceneNode::render(renderData);
}
