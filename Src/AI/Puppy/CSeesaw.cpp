/*
 * Runs a seesaw that is either a swaying board or a press, chosen from the level record when it
 * wakes. Contacts note which hero and puppy have landed on the board, ClearCollideState drops them
 * again, and the puppy's distance from the centre becomes the launch values. These are worked out
 * before the puppy is sent the message that throws it.
 */
#include "AI/Puppy/CSeesaw.h"

#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "AI/Hero/CWorm.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/CSeesawStates.h"
#include "core/zovMath.h"
#include "Game/Physics/Box2DAdapter.h"

#include <algorithm>
#include <cmath>

CSeesaw::CSeesaw()
{
	m_Type = RQ_MESSAGE_TAG_SEESAW;
	m_nMaxHP = 1;
	SetHP(1);
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	RefreshLua();
}

void CSeesaw::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CSeesaw::Update(float ms)
{
	CLevelActor::Update(ms);
	m_pool.CleanMsgPool();
}

void CSeesaw::Activate()
{
	CLevelActor::Activate();
	m_fStartX = m_fPosX;
	m_fStartY = m_fPosY;
	const int word = m_Params[SEESAW_ANGLE];
	m_bPress = word == PRESS_ANGLE;
	// Any other word is the rest angle in degrees, kept within MAX_REST_ANGLE to either side.
	m_fRestAngle = std::clamp(static_cast<float>(word), -MAX_REST_ANGLE, MAX_REST_ANGLE);
	if (m_bPress)
		CalcAndSetPress(PRESS_ACTUAL_ANGLE);
	else
		m_fBoardWidth = static_cast<float>(std::max(0, GetFrameWidth(0)));
	// Forgets whoever was on the board before it last went to sleep.
	m_pPuppy = nullptr;
	m_pHeroOn = nullptr;
	ChangeState(CSeesawStateInit::GetSingletonPtr());
}

zov::core::vector2df CSeesaw::BoxCenter()
{
	// Dividing by a float keeps the half pixel: edges at 10 and 15 give 12.5.
	const zov::core::rect<int> box = GetActorColBoxInWorld();
	return {(box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2.f,
	        (box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f};
}

zov::core::vector2df CSeesaw::GetPhysicsPos()
{
	return BoxCenter();
}

void CSeesaw::CreatePhysics(b2World* world)
{
	// An existing body is kept, so a second call builds nothing.
	if (!world || m_pBody)
		return;
	const zov::core::vector2df c = BoxCenter();
	ActorSensorBody body(*this, world, c.X, c.Y);
	if (!body)
		return;
	const zov::core::rect<int> box = GetActorColBox();
	const float hw = static_cast<float>(box.getWidth() / 2), hh = static_cast<float>(box.getHeight() / 2);
	const float r = m_Tuning.physicsRectification;
	m_boardProps.owner = m_needleProps.owner = this;
	m_boardProps.damage = m_needleProps.damage = 0;
	// The board is a trapezoid, narrower at the bottom. With hw 60, hh 20 and r 0, its top runs
	// from -60 to 60 at y -10 and its bottom from -50 to 50 at y 30.
	m_pBoard = body.Add(
	    {{-hw, -hh + 10.f}, {hw, -hh + 10.f}, {hw - 10.f, hh + r + 10.f}, {-hw + 10.f, hh + r + 10.f}},
	    GroundKind::Ground, &m_boardProps);
	// With the same numbers the needle's box spans the full width from y -140 to y 0, so it
	// reaches far above the board.
	m_pNeedle = body.Add({{-hw, -hh - 120.f}, {hw, -hh - 120.f}, {hw, hh - 20.f}, {-hw, hh - 20.f}},
	                     GroundMask::NotGround, &m_needleProps);
	body.Finish();
}

void CSeesaw::DestroyPhysics(b2World* world)
{
	CLevelActor::DestroyPhysics(world);
	// CheckCollision and IsNeedleShape compare against these pointers, so they must not outlive
	// the fixtures.
	m_pBoard = m_pNeedle = nullptr;
}

void CSeesaw::CheckCollision(b2Fixture* other, const b2ContactPoint* point)
{
	// Needle contacts are dropped first, as touching it is not standing on the board.
	if (!other || !point || point->shape1 == m_pNeedle || point->shape2 == m_pNeedle)
		return;
	// The current state sees the contact first, and if it answers true nobody is noted as
	// standing.
	if (auto* state = dynamic_cast<CActorState*>(m_pCurrentState);
	    state && state->CheckCollision(this, other, point))
		return;
	const auto* props = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(other));
	CActor* owner = CActor::OwnerOf(props);
	if (!owner)
		return;
	// The normal runs from the first shape to the second: seen from the board, up is y < 0.
	const float up = point->shape1 == other ? -point->normal.y : point->normal.y;
	if (owner->GetType() == RQ_MESSAGE_TAG_WORM)
	{
		// A hero counts only when his main shape comes down on the board from above. The first one
		// holds the place, and another is ignored until m_bHeroOn is cleared.
		if (other == owner->m_pShape && up < 0.f && owner->GetV().Y > 0.f &&
		    (!m_bHeroOn || m_pHeroOn == owner))
		{
			m_bHeroOn = true;
			m_pHeroOn = owner;
		}
	}
	else if (owner->GetType() == RQ_MESSAGE_TAG_DOVO)
	{
		// Any touch makes the puppy known, even from the side or below, but only a landing from
		// above sets m_bPuppyOn.
		if (!m_pPuppy)
			m_pPuppy = owner;
		if (up < 0.f && owner->GetV().Y > 0.f)
			m_bPuppyOn = true;
	}
}

bool CSeesaw::IsNeedleShape(const b2Fixture* shape, int mainPlayer) const
{
	return m_bPress && IsArmed(mainPlayer) && shape && shape == m_pNeedle;
}

bool CSeesaw::IsActorUpon(CActor* actor)
{
	if (!actor || !actor->m_bVisible)
		return false;
	zov::core::rect<int> box = actor->GetActorColBoxInWorld();
	const zov::core::rect<int> mine = GetActorColBoxInWorld();
	const float cx = (box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2.f;
	const float cy = (box.UpperLeftCorner.Y + box.LowerRightCorner.Y) / 2.f;
	const zov::core::vector2df c = BoxCenter();
	const float halfHeight = box.getHeight() / 2.f;
	// The box is moved down so that feet just above the board still overlap it; the centre was
	// taken before the move and is not affected.
	box.UpperLeftCorner.Y += STAND_REACH;
	box.LowerRightCorner.Y += STAND_REACH;
	// The height test asks for the actor's unmoved bottom edge to be above the seesaw's centre:
	// one 60 tall needs its centre more than 30 above.
	return Overlap(box, mine) && std::fabs(cx - c.X) < mine.getWidth() / 2.f && cy < c.Y - halfHeight &&
	       actor->GetV().Y >= 0.f;
}

bool CSeesaw::IsActorLeave(CActor* actor)
{
	if (!actor || !actor->m_bVisible)
		return true;
	const zov::core::rect<int> box = actor->GetActorColBoxInWorld();
	const float cx = (box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2.f;
	if (std::fabs(cx - BoxCenter().X) > GetActorColBoxInWorld().getWidth() / 2.f)
		return true;
	// Height plays no part here, so this is not the exact opposite of IsActorUpon, and an actor
	// can fail both tests.
	return actor->GetV().Y < 0.f;
}

CActor* CSeesaw::OnBoard(int which) const
{
	return which == 0 ? m_pHeroOn : m_pPuppy;
}

float CSeesaw::DisBetweenActorAndCenter(int which)
{
	CActor* actor = OnBoard(which);
	if (!actor)
		return 0.f;
	const zov::core::rect<int> box = actor->GetActorColBoxInWorld();
	const double dx = (box.UpperLeftCorner.X + box.LowerRightCorner.X) / 2.0 - BoxCenter().X;
	const double degrees = std::trunc(std::fabs(static_cast<double>(m_fCurrentAngle)));
	// Turns the level distance into one along the tilted board, with the angle cut to whole
	// degrees. An actor 50 to the right at 30.7° counts as 30° and gives about 57.7; to the left
	// the result is negative.
	return static_cast<float>(dx / std::cos(degrees * zov::core::DEGTORAD));
}

void CSeesaw::CalcAndSetDovo()
{
	if (m_bPress)
	{
		// A press sets only the angle and leaves the launch strength as it was.
		m_fLaunchAngle = 0.f;
		return;
	}
	m_fLaunchAngle = m_fCurrentAngle + 90.f;
	// The strength is the puppy's share of the half board, signed by side: 50 to the right on a
	// level board 200 wide gives 0.5. A board without width gives 0, which avoids dividing by
	// zero.
	m_fLaunchStrength = m_fBoardWidth > 0.f ? 2.f * DisBetweenActorAndCenter(1) / m_fBoardWidth : 0.f;
}

void CSeesaw::SendMsgToDovo()
{
	CalcAndSetDovo();
	CDovo* puppy = CDovo::OfLevel(Level());
	// Only a press checks here that the puppy is standing on it; a swaying board sends the message
	// without asking.
	if (!puppy || (m_bPress && !IsActorUpon(puppy)))
		return;
	RQ_MESSAGE_PACK throwIt{RQ_MESSAGE_TAG_SEESAW, -1, 0, 0, this};
	puppy->ReceiveMsg(throwIt);
}

void CSeesaw::CalcAndSetSway(float angle)
{
	zov::core::quaternion q;
	q.fromAngleAxis(angle * zov::core::DEGTORAD, {0.f, 0.f, 1.f});
	RenderFX& fx = GetRenderFX();
	fx.SetRotate(q);
	const zov::core::vector2df c = BoxCenter();
	// The picture turns about the centre of the collision box, the same point the distances are
	// measured from.
	fx.m_pivotX = c.X;
	fx.m_pivotY = c.Y;
	m_fAngle = angle * zov::core::DEGTORAD;
}

void CSeesaw::CalcAndSetPress(float angle)
{
	m_fAngle = angle * zov::core::DEGTORAD;
}

void CSeesaw::ResetSwayState()
{
	m_fOmega = 0.f;
	m_bBounceArmed = true;
}

void CSeesaw::ClearCollideState()
{
	const int half = static_cast<int>(m_fBoardWidth / 2.f);
	// Both sides are whole numbers: with a board 201 wide half is 100, so a hero at 100.9 stays on
	// and one at 101 is off. Moving upward also takes him off. Only the flag is cleared, and
	// m_pHeroOn keeps its value.
	if (m_bHeroOn && (static_cast<int>(std::fabs(DisBetweenActorAndCenter(0))) > half ||
	                  (m_pHeroOn && m_pHeroOn->GetV().Y < 0.f)))
		m_bHeroOn = false;
	if (m_bPuppyOn && (static_cast<int>(std::fabs(DisBetweenActorAndCenter(1))) > half ||
	                   (m_pPuppy && m_pPuppy->GetV().Y < 0.f)))
		m_bPuppyOn = false;
}
