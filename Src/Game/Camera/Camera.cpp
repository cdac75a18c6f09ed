/*
 * Moves the view centre once per Update: the current mode places it, the locks gathered since the
 * last update hold it back, and the shake is added last. In MODE_FOLLOW a target is built from the
 * heroes, approached at a speed that grows with distance, and kept inside the level area. Locks
 * last for one update, so whoever wants one must set it again each frame. View width and height
 * shrink and grow with the world scale, so a zoom also shifts the limits that the locks and the
 * level area impose. Y grows downwards throughout.
 */
#include "Game/Camera/Camera.h"

#include "Common/ConfigValue.h"
#include "Common/GameKeys.h"
#include "Common/Input/KeyRoute.h"
#include "Game/Camera/ICameraLevel.h"
#include "Game/Camera/ICameraSubject.h"
#include "Game/StateServices.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Pixels added to the view's height, indexed by shake step. UpdateShake raises the step before
// reading, so a shake that starts at step 3 first adds entry 4.
constexpr int SHAKE_OFFSET[8] = {0, 50, 40, 30, 20, 10, 10, 10};
// A target less than this many pixels away on both axes leaves the view where it is, which
// prevents jitter around the target.
constexpr float kStill = 5.f;
constexpr unsigned kDebugToggleKey = 0x4000;
// A hurt hero rising faster than any jump of his own has been thrown.
constexpr float kThrownRiseSpeed = 1400.f;

// The box around a set of points.
struct Spread
{
	float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
	bool any = false;

	void Add(float x, float y)
	{
		// The first point replaces the zeros; otherwise the box would always reach to the world's
		// origin.
		if (!any)
		{
			minX = maxX = x;
			minY = maxY = y;
			any = true;
			return;
		}
		minX = std::min(minX, x);
		maxX = std::max(maxX, x);
		minY = std::min(minY, y);
		maxY = std::max(maxY, y);
	}
};

// One axis of the proportional follow: from c towards target, never past it.
float FollowAxis(float c, float target, float d, float coefficient, float minSpeed, float maxSpeed, float k,
                 float seconds)
{
	// The ease k scales both the proportional part and the minimum speed, but not the cap. With d
	// 100, coefficient 2, k 0.5 and minimum 50 the speed is 100 + 25 = 125 pixels a second. With k
	// 0 the view does not move.
	float speed;
	if (d >= 0.f)
		speed = std::min(d * coefficient * k + k * minSpeed, maxSpeed);
	else
		speed = std::max(d * coefficient * k - k * minSpeed, -maxSpeed);
	const float next = c + speed * seconds;
	if ((d >= 0.f && next > target) || (d < 0.f && next < target))
		return target;
	return next;
}

// One axis at constant speed towards target, never past it.
float ConstantAxis(float c, float target, float speed, float seconds)
{
	if (target > c)
		return std::min(c + speed * seconds, target);
	if (target < c)
		return std::max(c - speed * seconds, target);
	return c;
}
} // namespace

void Camera::Tuning::ReadFromScript()
{
	const char* t = "CameraCfg";
	shakeInterval = getConfigValue<float>("SHAKE_INTERVAL", t);
	targetOffsetY = getConfigValue<int>("CAMERA_TARGET_OFFSET_Y", t);
	speedMaxX = getConfigValue<float>("CAMERA_SPEED_MAX_X", t);
	speedMaxY = getConfigValue<float>("CAMERA_SPEED_MAX_Y", t);
	speedMinX = getConfigValue<float>("CAMERA_SPEED_MIN_X", t);
	speedMinY = getConfigValue<float>("CAMERA_SPEED_MIN_Y", t);
	coefficientX = getConfigValue<float>("CAMERA_SPEED_COEFFICIENT_X", t);
	coefficientY = getConfigValue<float>("CAMERA_SPEED_COEFFICIENT_Y", t);
	followActorX = getConfigValue<float>("CAMERA_SPEED_FOLLOW_ACTOR_X", t);
	followActorY = getConfigValue<float>("CAMERA_SPEED_FOLLOW_ACTOR_Y", t);
}

Camera::Camera(ICameraLevel* level) : m_pLevel(level)
{
	m_tuning.ReadFromScript();
	// Negated because y grows downwards: a positive script value puts the target above the hero.
	m_targetOffsetY = -static_cast<float>(m_tuning.targetOffsetY);
}

void Camera::ResetTargetOffsetX()
{
	m_targetOffsetX = 0.f;
}

void Camera::ResetTargetOffsetY()
{
	m_targetOffsetY = -static_cast<float>(m_tuning.targetOffsetY);
}

void Camera::ResetSightOffsetX()
{
	// The same 150 as the member's initial value in the header; change both together.
	m_sightOffsetX = 150.f;
}

void Camera::ForgetActor(const ICameraSubject* actor)
{
	// Only the pointers are compared, so the actor is not touched here. Clearing the pointer keeps
	// FollowActor from reading a deleted actor.
	if (actor && m_pFollowActor == actor)
		m_pFollowActor = nullptr;
}

float Camera::WorldScale()
{
	Graphics* g = state_services::Gfx();
	const float s = g ? g->GetWorldScale() : 1.f;
	// The callers divide by this, so zero and negative scales fall back to 1.
	return s > 0.f ? s : 1.f;
}

int Camera::GetCameraWidth() const
{
	// The view covers more world as the scale falls: at 0.5 it is 2160 wide and 1440 high.
	return static_cast<int>(CAMERA_WIDTH / WorldScale());
}

int Camera::GetCameraHeight() const
{
	return static_cast<int>(CAMERA_HEIGHT / WorldScale());
}

zov::core::rect<float> Camera::GetCameraRect() const
{
	const float s = WorldScale();
	const float hw = CAMERA_WIDTH / s / 2.f;
	const float hh = CAMERA_HEIGHT / s / 2.f;
	return {m_x - hw, m_y - hh, m_x + hw, m_y + hh};
}

zov::core::vector2df Camera::GetScreenPosition(const zov::core::vector2df& world) const
{
	// The world scale plays no part in this conversion or its inverse: the view centre maps to
	// 540, 360 at any zoom.
	return {world.X - m_x + CAMERA_WIDTH / 2, world.Y - m_y + CAMERA_HEIGHT / 2};
}

zov::core::vector2df Camera::GetWorldPosition(const zov::core::vector2df& screen) const
{
	return {screen.X + m_x - CAMERA_WIDTH / 2, screen.Y + m_y - CAMERA_HEIGHT / 2};
}

bool Camera::IsInCamera(ICameraSubject* actor) const
{
	if (!actor)
		return false;
	const zov::core::rect<int> box = actor->GetFrameBox();
	const zov::core::vector2df at = actor->GetSubjectPos();
	const float x = static_cast<float>(static_cast<int>(at.X));
	const float y = static_cast<float>(static_cast<int>(at.Y));
	const float l = box.UpperLeftCorner.X + x, t = box.UpperLeftCorner.Y + y;
	const float r = box.LowerRightCorner.X + x, b = box.LowerRightCorner.Y + y;
	const zov::core::rect<float> view = GetCameraRect();
	// The comparisons are strict, so a box that merely touches the view's edge is outside.
	return l < view.LowerRightCorner.X && r > view.UpperLeftCorner.X && t < view.LowerRightCorner.Y &&
	       b > view.UpperLeftCorner.Y;
}

void Camera::ShakeMe(int shakeMode)
{
	// Asking again for the running mode does nothing, so a caller may repeat the request every
	// frame without restarting the shake.
	if (shakeMode == m_shakeMode)
		return;
	m_shakeMode = shakeMode;
	if (shakeMode == SHAKE_HEAVY)
		m_shakeStep = 3;
	else if (shakeMode == SHAKE_LIGHT)
		m_shakeStep = 1;
	else if (shakeMode == SHAKE_NONE)
		m_shakeStep = 0;
	m_shakeTimer = 0;
}

void Camera::SetCameraLockMode(int bits, const zov::core::rect<float>& rect)
{
	// Forgetting the last update as well makes IsLocked false at once rather than one frame later.
	if (bits == 0)
	{
		m_lockBits = 0;
		m_lockedLastUpdate = false;
		m_heldSides = {};
		return;
	}
	// Several triggers may each add their own sides in one frame; for a side set twice the later
	// edge counts.
	m_lockBits |= bits;
	if (bits & LOCK_TOP)
		m_lockTop = rect.UpperLeftCorner.Y;
	if (bits & LOCK_LEFT)
		m_lockLeft = rect.UpperLeftCorner.X;
	if (bits & LOCK_BOTTOM)
		m_lockBottom = rect.LowerRightCorner.Y;
	if (bits & LOCK_RIGHT)
		m_lockRight = rect.LowerRightCorner.X;
}

void Camera::Update()
{
	const int intervalMs = state_services::IntervalMs();
	const float seconds = intervalMs / 1000.f;
	switch (m_mode)
	{
	case MODE_FOLLOW:
		FollowHeroes(seconds);
		break;
	case MODE_FOLLOW_ACTOR:
		FollowActor(seconds);
		break;
	case MODE_FREE:
		FreeCamera();
		break;
	case MODE_BUNGEE:
		Bungee();
		break;
	default:
		break;
	}
	m_heldSides = {};
	// The free camera ignores locks and reports no held sides, so it does not stop the heroes at
	// an edge either.
	if (m_mode != MODE_FREE)
	{
		ApplyLocks();
		if (m_lockBits & LOCK_LEFT)
			m_heldSides.left = m_lockLeft;
		if (m_lockBits & LOCK_RIGHT)
			m_heldSides.right = m_lockRight;
	}
	// Must be noted before the bits are cleared: IsLocked relies on it between this update and the
	// next triggers.
	m_lockedLastUpdate = m_lockBits != 0;
	m_lockBits = 0;
	// Runs after the locks and the level clamp, so a shake may push the view past their edges for
	// a moment.
	UpdateShake(intervalMs);

	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	// Read after the mode has run, so the switch shows in the next update. Leaving the free camera
	// always leads to MODE_FOLLOW, whatever mode came before it.
	if (keys && keys->WasKeyPressed(kDebugToggleKey))
		m_mode = (m_mode == MODE_FREE) ? MODE_FOLLOW : MODE_FREE;
}

void Camera::FreeCamera()
{
	const std::optional<KeySnapshot> keys = KeyRoute::FrameKeys();
	if (!keys)
		return;
	// A fixed 100 pixels per update, independent of the frame time; up wins over down, and left
	// over right.
	if (keys->IsKeyDown(GAME_KEY_UP))
		m_y -= 100.f;
	else if (keys->IsKeyDown(GAME_KEY_DOWN))
		m_y += 100.f;
	if (keys->IsKeyDown(GAME_KEY_LEFT))
		m_x -= 100.f;
	else if (keys->IsKeyDown(GAME_KEY_RIGHT))
		m_x += 100.f;
}

void Camera::FollowHeroes(float seconds)
{
	if (!m_pLevel)
		return;
	const int count = m_pLevel->GetMainPlayerCount();
	if (count <= 0)
		return;

	float tx, ty;
	if (count == 1)
	{
		const std::optional<CameraHero> hero = m_pLevel->GetCameraHero(0);
		if (!hero)
			return;
		const float vx = hero->speedX;
		// Movement decides the direction; the hero's own facing counts only while he is
		// practically still.
		const bool right = vx > 0.01f ? true : (vx < -0.01f ? false : hero->faceRight);
		const float sight = right ? m_sightOffsetX : -m_sightOffsetX;
		if (right != m_lastFace2Right)
		{
			m_lastFace2Right = right;
			// A turn moves the target to his other side, by 300 pixels at a sight offset of 150,
			// so the follow starts again from rest.
			m_followEase = 0.f;
		}
		tx = hero->x + m_targetOffsetX + sight;
		ty = hero->y + m_targetOffsetY;
		m_zoom = false;
	}
	else
	{
		Spread spread;
		for (int i = 0; i < count; ++i)
		{
			const std::optional<CameraHero> hero = m_pLevel->GetCameraHero(i);
			if (hero && !hero->dead)
				spread.Add(hero->x, hero->y);
		}
		if (!spread.any)
		{
			// No hero is left alive, so the view aims at its own centre. The offsets are taken off
			// here because they are added back below.
			spread.minX = spread.maxX = static_cast<float>(GetCameraPosX()) - m_targetOffsetX;
			spread.minY = spread.maxY = static_cast<float>(GetCameraPosY()) - m_targetOffsetY;
		}
		const float minX = spread.minX, maxX = spread.maxX, minY = spread.minY, maxY = spread.maxY;
		tx = (minX + maxX) / 2.f + m_targetOffsetX;
		const float spreadY = maxY - minY;
		const float margin = static_cast<float>(m_tuning.targetOffsetY);
		const float h = static_cast<float>(GetCameraHeight());
		// The heroes and the margin do not fit, so the view's top is set a margin above the
		// highest hero. With h 720, margin 100 and minY 200 the centre is 460 and the top 100; the
		// lowest hero may drop out of sight.
		if (h < spreadY + margin)
			ty = minY - margin + h / 2.f;
		else
			ty = (minY + maxY) / 2.f + m_targetOffsetY;

		m_zoom = false;
		Graphics* g = state_services::Gfx();
		zov::video::IVideoDriver* driver = Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr;
		if (g && driver)
		{
			const auto& screen = driver->getScreenSize();
			const float w = static_cast<float>(screen.Width), sh = static_cast<float>(screen.Height);
			const float spreadX = maxX - minX;
			// The gap between 0.85 and 0.75 keeps the zoom from flipping back and forth. On a
			// screen 1000 wide, a spread over 850 asks for Zoom(true), and one under 750 for
			// Zoom(false) if the height agrees.
			if (spreadX > 0.85f * w || spreadY > 0.85f * sh)
				m_zoom = g->Zoom(true);
			else if (spreadX < 0.75f * w && spreadY < 0.75f * sh)
				m_zoom = g->Zoom(false);
		}
	}

	// Where the view's centre may stand with the level's head and foot room
	// about a lone hero a hit has thrown.
	float lowest = std::numeric_limits<float>::max();
	// With both limits at the ends of the float range, the clamps below change nothing unless a
	// hero has been thrown.
	float highest = std::numeric_limits<float>::lowest();
	const std::optional<CameraHero> lone = count == 1 ? m_pLevel->GetCameraHero(0) : std::nullopt;
	// The state outlasts the hurt and the rise: once set, it holds until he stands on the ground.
	if (lone && lone->onGround)
		m_heroThrown = false;
	else if (lone && lone->hurt && lone->speedY < -kThrownRiseSpeed)
		m_heroThrown = true;
	if (lone && m_heroThrown)
	{
		const float halfH = static_cast<float>(GetCameraHeight()) / 2.f;
		// Keeps the view's top at least the head room above him. With y 500, room 200 and half
		// height 360 the centre may go no lower than 660, which puts the top at 300.
		if (const std::optional<float> room = m_pLevel->GetHeadRoom())
			lowest = lone->y - *room + halfH;
		if (const std::optional<float> room = m_pLevel->GetFootRoom())
			highest = lone->y + *room - halfH;
	}
	// std::clamp needs its bounds in order. Where head and foot room cannot both be met, the upper
	// bound is raised to highest and the foot room wins.
	ty = std::clamp(ty, highest, std::max(highest, lowest));

	const float cx = static_cast<float>(GetCameraPosX());
	const float cy = static_cast<float>(GetCameraPosY());
	const float dx = tx - cx;
	const float dy = ty - cy;
	if (dx > -kStill && dx < kStill && dy > -kStill && dy < kStill)
	{
		// Once at rest, the next follow has to gather speed again.
		m_followEase = 0.f;
		return;
	}
	if (std::fabs(dx) > kStill)
	{
		// Without a sight offset a turn does not move the target, so there is nothing to ease.
		if (m_sightOffsetX > -0.1f && m_sightOffsetX < 0.1f)
			m_followEase = 1.f;
		else
		{
			// The ease grows per update, not by time: about 75 updates from 0 to 0.75, then about
			// five more to full speed.
			m_followEase += m_followEase < 0.75f ? 0.01f : 0.05f;
			if (m_followEase >= 1.f)
				m_followEase = 1.f;
			if (m_followEase <= 0.f)
				m_followEase = 0.f;
		}
	}
	// Only the horizontal axis is eased; the vertical one always follows at full strength.
	m_x = FollowAxis(cx, tx, dx, m_tuning.coefficientX, m_tuning.speedMinX, m_tuning.speedMaxX, m_followEase,
	                 seconds);
	m_y = FollowAxis(cy, ty, dy, m_tuning.coefficientY, m_tuning.speedMinY, m_tuning.speedMaxY, 1.f, seconds);
	// A thrown hero takes the view up and down with him at once.
	m_y = std::clamp(m_y, highest, std::max(highest, lowest));
	// Comes last so that the level's edges win over the head and foot room.
	ClampToLevelArea();
}

void Camera::FollowActor(float seconds)
{
	if (!m_pFollowActor || !m_pLevel)
		return;
	const zov::core::vector2df at = m_pFollowActor->GetSubjectPos();
	const float tx = at.X + m_targetOffsetX;
	const float ty = at.Y + m_targetOffsetY;
	m_zoom = false;
	const float cx = static_cast<float>(GetCameraPosX());
	const float cy = static_cast<float>(GetCameraPosY());
	const float dx = tx - cx;
	const float dy = ty - cy;
	if (dx > -kStill && dx < kStill && dy > -kStill && dy < kStill)
		return;
	// Each axis has its own constant speed, so the view may arrive on one before the other.
	m_x = ConstantAxis(cx, tx, m_tuning.followActorX, seconds);
	m_y = ConstantAxis(cy, ty, m_tuning.followActorY, seconds);
	ClampToLevelArea();
}

void Camera::Bungee()
{
	if (!m_pLevel)
		return;
	const int count = m_pLevel->GetMainPlayerCount();
	if (count <= 0)
		return;
	if (count == 1)
	{
		const std::optional<CameraHero> hero = m_pLevel->GetCameraHero(0);
		if (!hero)
			return;
		const BungeeHeroInfo info = m_pLevel->GetBungeeHeroInfo(0);
		m_x = hero->x;
		// A marker of -1 leaves the rope's camera offset out.
		m_y = info.ropeMarker == -1 ? hero->y : hero->y + info.cameraOffsetY;
		return;
	}

	std::optional<CameraHero> reference;
	Spread spread;
	for (int i = 0; i < count; ++i)
	{
		const std::optional<CameraHero> hero = m_pLevel->GetCameraHero(i);
		if (!hero)
			continue;
		// The first hero still in the game anchors the view's height, while the box takes in those
		// out of the game too.
		if (!reference && !m_pLevel->GetBungeeHeroInfo(i).gameOver)
			reference = hero;
		spread.Add(hero->x, hero->y);
	}
	if (!spread.any)
		return;
	const float minX = spread.minX, maxX = spread.maxX, minY = spread.minY, maxY = spread.maxY;
	if (!reference)
		reference = m_pLevel->GetCameraHero(0);
	if (Graphics* g = state_services::Gfx())
		g->ZoomBungee(maxX - minX, maxY - minY, 1220.f, 1200.f);
	m_x = (minX + maxX) / 2.f;
	float y = (minY + maxY) / 2.f;
	// The middle may stray at most 400 pixels from the reference hero: with him at 0 and another
	// at 1200, the middle of 600 becomes 400.
	if (reference)
		y = std::clamp(y, reference->y - 400.f, reference->y + 400.f);
	for (int i = 0; i < count; ++i)
	{
		const std::optional<CameraHero> hero = m_pLevel->GetCameraHero(i);
		const BungeeHeroInfo info = m_pLevel->GetBungeeHeroInfo(i);
		// The first hero in this state takes over the view's height, even beyond the 400 pixel
		// limit.
		if (hero && (info.ropeDamage == 9 || info.halfCut) && info.activity > 0)
		{
			y = hero->y;
			break;
		}
	}
	m_y = y;
}

void Camera::ApplyLocks()
{
	const int halfW = GetCameraWidth() / 2;
	const int halfH = GetCameraHeight() / 2;
	// The right edge is applied after the left and the bottom after the top, so the later one wins
	// where the view does not fit between them. With edges 0 and 800 and half width 540, x goes to
	// 540 and then to 260.
	if ((m_lockBits & LOCK_LEFT) && m_x < m_lockLeft + halfW)
		m_x = m_lockLeft + halfW;
	if ((m_lockBits & LOCK_RIGHT) && m_x > m_lockRight - halfW)
		m_x = m_lockRight - halfW;
	if ((m_lockBits & LOCK_TOP) && m_y < m_lockTop + halfH)
		m_y = m_lockTop + halfH;
	if ((m_lockBits & LOCK_BOTTOM) && m_y > m_lockBottom - halfH)
		m_y = m_lockBottom - halfH;
}

void Camera::ClampToLevelArea()
{
	if (!m_pLevel)
		return;
	const zov::core::rect<float> area = m_pLevel->GetLevelArea();
	const float left = area.UpperLeftCorner.X, top = area.UpperLeftCorner.Y;
	const float right = area.LowerRightCorner.X, bottom = area.LowerRightCorner.Y;
	// In a level narrower than the view both limits meet at its middle: for a level from 0 to 800
	// the half width is 400 and x becomes 400.
	const float halfW = std::min(static_cast<float>(GetCameraWidth()), right - left) / 2.f;
	const float viewH = static_cast<float>(GetCameraHeight());
	if (m_x < left + halfW)
		m_x = left + halfW;
	else if (m_x > right - halfW)
		m_x = right - halfW;
	// A level shorter than the view stands on the view's foot: the sky above
	// it shows, never a strip under its ground.
	if (bottom - top < viewH)
		m_y = bottom - viewH / 2.f;
	else if (m_y < top + viewH / 2.f)
		m_y = top + viewH / 2.f;
	else if (m_y > bottom - viewH / 2.f)
		m_y = bottom - viewH / 2.f;
}

void Camera::UpdateShake(int intervalMs)
{
	if (m_shakeMode == SHAKE_NONE)
		return;
	// Time is gathered until it exceeds the interval; the update that finds it exceeded takes a
	// step instead of adding its own time.
	if (static_cast<float>(m_shakeTimer) > m_tuning.shakeInterval)
	{
		++m_shakeStep;
		if (m_shakeStep > 7)
		{
			// Ending through ShakeMe resets the step and timer, and lets the same shake mode be
			// requested again.
			ShakeMe(SHAKE_NONE);
			return;
		}
		m_shakeTimer = 0;
		// The offset goes into the position itself and is not taken back here; in MODE_FOLLOW the
		// later updates draw the view back to its target.
		m_y += SHAKE_OFFSET[m_shakeStep];
	}
	else
		m_shakeTimer += static_cast<unsigned>(std::max(intervalMs, 0));
}
