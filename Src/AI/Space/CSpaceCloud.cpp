/*
 * Moves and paints a race cloud whose constants come from one row of a fixed table. Update turns
 * one shared rotation and moves one position per player view, and Draw picks the position of the
 * view being painted. Both views also share one scale, which sums the players' steps and is
 * divided by the player count when painted. Activate places the views, so it comes before any
 * movement.
 */
#include "AI/Space/CSpaceCloud.h"
#include "core/zovMath.h"

#include "AI/Space/SpaceDrift.h"
#include "AI/Space/SpaceRace.h"
#include "Common/ShellGlobals.h"

#include <algorithm>

namespace
{
constexpr int kCloudScreenW = SCREEN_WIDTH;
constexpr int kCloudScreenH = SCREEN_HEIGHT;
constexpr float kSixth = zov::core::PI / 6.f;

// Offsets are fractions of the screen in whole numbers: at a width of 800 the second row starts at
// (800 - 3200) / 4 = -600. Tilts past a row's count stay unused.
const CSpaceCloud::Look kLooks[] = {
    {31,
     15,
     kCloudScreenW / 4,
     kCloudScreenH / 4,
     0.1f,
     -1.f,
     3,
     {-0.6981317f, 1.2217305f, kSixth},
     {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
     2.f * (3 * kCloudScreenW / 4),
     2.f * (3 * kCloudScreenH / 4),
     -(kCloudScreenW / 4),
     -(kCloudScreenH / 4)},
    {41,
     16,
     (kCloudScreenW - 4 * kCloudScreenW) / 4,
     -(kCloudScreenH / 4),
     0.05f,
     1.f,
     2,
     {kSixth, kSixth, 0.f},
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
     2.f * (kCloudScreenW / 4),
     2.f * (3 * kCloudScreenH / 4),
     (kCloudScreenW - 4 * kCloudScreenW) / 4,
     -(kCloudScreenH / 4)},
    {134,
     17,
     -(kCloudScreenW / 4),
     -(kCloudScreenH / 2),
     0.05f,
     1.f,
     2,
     {kSixth, kSixth, 0.f},
     {{1, 0, 0}, {0, -1, 0}, {0, 0, 0}},
     2.f * kCloudScreenW,
     2.f * kCloudScreenH,
     -(kCloudScreenW / 4),
     -(kCloudScreenH / 2)},
};
} // namespace

const CSpaceCloud::Look* CSpaceCloud::FindLook(int classId)
{
	for (const Look& look : kLooks)
		if (look.classId == classId)
			return &look;
	return nullptr;
}

// Keeps a reference, so the row must outlive the cloud; the rows FindLook returns are static.
CSpaceCloud::CSpaceCloud(const Look& look) : m_look(look)
{
	m_bAnimating = true;
	RefreshLua();
}

void CSpaceCloud::RefreshLua()
{
	m_Race.ReadFromScript();
}

void CSpaceCloud::Reset()
{
	m_fRotation = m_fScaleX = m_fScaleY = 0.f;
	CLevelActor::Reset();
}

void CSpaceCloud::Activate()
{
	CLevelActor::Activate();
	SetPosition(m_look.startX, m_look.startY, Depth());
	m_fDepth = Depth();
	m_vViewPos.fill(zov::core::vector3df(m_look.startX, m_look.startY, 0.f));
}

void CSpaceCloud::Update(float ms)
{
	if (!m_bActive || !SpaceRace::IsRaceLevel(Level()))
		return;
	m_bVisible = true;
	const float t = ms / 1000.f;
	// A turn of 0.1 a frame makes 0.1 * 60 = 6 degrees a second, whatever the frame time.
	m_fRotation = static_cast<float>(m_fRotation + static_cast<double>(t) * m_look.turn * 60.0);
	if (m_fRotation >= 360.f)
		m_fRotation = 0.f;
	// Rebuilt from the angle each frame, so the fixed tilts multiplied on below do not pile up.
	m_qRotation.fromAngleAxis(m_fRotation * zov::core::DEGTORAD,
	                          zov::core::vector3df(0.f, 0.f, m_look.turnAxisZ));
	for (int k = 0; k < m_look.tilts; ++k)
	{
		zov::core::quaternion tilt;
		tilt.fromAngleAxis(m_look.tiltAngle[k], m_look.tiltAxis[k]);
		m_qRotation *= tilt;
	}
	const int players = std::min(SpaceRace::HeroCount(Level()), 2);
	for (int i = 0; i < players; ++i)
	{
		const float step = SpaceDrift::Step(Level(), i, t);
		zov::core::vector3df& at = m_vViewPos[i];
		SpaceDrift::Move(at, step);
		// Both limits must be passed; a cloud beyond only one keeps drifting.
		if (static_cast<double>(at.X) > m_look.wrapX && static_cast<double>(at.Y) > m_look.wrapY)
		{
			at.set(m_look.reentryX, m_look.reentryY, 0.f);
			m_fScaleX = m_fScaleY = 0.f;
		}
		at.Z = 0.f;
		m_fScaleX += step / 1000.f;
		m_fScaleY += step / 1000.f;
	}
}

void CSpaceCloud::Draw()
{
	if (!m_bActive || !SpaceRace::IsRaceLevel(Level()))
		return;
	const int v = std::clamp(SpaceRace::ViewIndex(Level()), 0, 1);
	const float players = static_cast<float>(std::clamp(SpaceRace::HeroCount(Level()), 1, 2));
	RenderFX& fx = GetRenderFX();
	// Two players' summed steps are halved here, which gives their average growth.
	fx.SetScale(m_fScaleX / players, m_fScaleY / players);
	SetPosition(m_vViewPos[v].X, m_vViewPos[v].Y, Depth());
	fx.m_pivotX = m_vViewPos[v].X;
	fx.m_pivotY = m_vViewPos[v].Y;
	fx.SetRotate(m_qRotation);
	PaintFrame(m_look.frame, m_vViewPos[v].X, m_vViewPos[v].Y, 0);
	fx.SetScale(1.f, 1.f);
}
