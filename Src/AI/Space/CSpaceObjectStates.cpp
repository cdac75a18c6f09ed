/*
 * Flies a race object along the tube, reports what it meets to the rival racer, and throws out its
 * pieces when it bursts. Init hands over to Fly at its first check. Fly stays until HasHitHero
 * answers true, then goes to Collide for a rock and back to Init for the rest; Collide returns to
 * Init once no piece is visible. The states are singletons shared between objects, so velocities,
 * pieces and hit flags live on the CSpaceObject and must not be kept in a state.
 */
#include "AI/Space/CSpaceObjectStates.h"
#include "core/zovMath.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceObject.h"
#include "AI/Space/CWormRocketStates.h"
#include "AI/Space/SpaceRace.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"
#include "generated/Lv02SpaceAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
constexpr float kPieceSpeed = 800.f;
constexpr float kPieceFall = 100.f;

// Without a rival in the level the report is dropped, so callers need not check for one.
void TellRival(CSpaceObject* object, int kind)
{
	CSpaceGorVane* rival = SpaceRace::Rival(object->Level());
	if (!rival)
		return;
	RQ_MESSAGE_PACK msg;
	msg.nTag = RQ_MESSAGE_TAG_SPACE_ROCK;
	msg.nKind = kind;
	msg.pSender = object;
	rival->ReceiveMsg(msg);
}
} // namespace

CSpaceObjectStateInit::CSpaceObjectStateInit()
{
	m_Checks = {CheckChange2Fly};
}

CState* CSpaceObjectStateInit::CheckChange2Fly(CStateMachine*)
{
	return CSpaceObjectStateFly::GetSingletonPtr();
}

CSpaceObjectStateFly::CSpaceObjectStateFly()
{
	m_Checks = {CheckChange2Collide};
}

void CSpaceObjectStateFly::Enter(CStateMachine* machine)
{
	ActorCast<CSpaceObject>(machine)->StartAnimation();
}

void CSpaceObjectStateFly::Update(CStateMachine* machine)
{
	CSpaceObject* object = ActorCast<CSpaceObject>(machine);
	const int r = object->IsCollideWithCrow();
	// BALL_HIT is the one result that marks the object as collided here; the two warnings and
	// ROCK_HIT set no flag and are just passed on.
	if (r == RQ_MESSAGE_KIND_BALL_HIT)
	{
		object->m_bCollided = true;
		object->SetCollidedInManager();
		if (object->m_nClassID == CSpaceObject::kBall)
			TellRival(object, r);
	}
	else if (r == RQ_MESSAGE_KIND_ROCK_AHEAD || r == RQ_MESSAGE_KIND_BALL_AHEAD ||
	         r == RQ_MESSAGE_KIND_ROCK_HIT)
		TellRival(object, r);
	object->CalculatePosAndScale();
}

CState* CSpaceObjectStateFly::CheckChange2Collide(CStateMachine* machine)
{
	const CSpaceObject* object = ActorCast<CSpaceObject>(machine);
	if (!object->HasHitHero())
		return nullptr;
	// A rock bursts; whatever else was met waits for its next placement.
	return object->m_nClassID == CSpaceObject::kRock
	           ? static_cast<CState*>(CSpaceObjectStateCollide::GetSingletonPtr())
	           : CSpaceObjectStateInit::GetSingletonPtr();
}

CSpaceObjectStateCollide::CSpaceObjectStateCollide()
{
	m_Checks = {CheckChange2Init};
}

void CSpaceObjectStateCollide::Enter(CStateMachine* machine)
{
	CSpaceObject* object = ActorCast<CSpaceObject>(machine);
	object->m_bVisible = false;
	for (int i = 0; i < CSpaceObject::kPieces; ++i)
	{
		// A whole-degree angle turned to radians: 90 gives a velocity of about (0, 800), so pieces
		// differ in direction but start at one speed.
		const float a = static_cast<float>(Math::Rand(360) - 180) * zov::core::DEGTORAD;
		const int k = Math::Rand(5);
		object->m_PieceVelocities[i].set(kPieceSpeed * std::cos(a), kPieceSpeed * std::sin(a));
		object->m_PieceAccelerations[i].set(0.f, kPieceFall);
		AnimObject2D* piece = object->m_Pieces[i].get();
		if (!piece)
			continue;
		piece->GetRenderFX().SetScale(0.2f * k, 0.2f * k);
		piece->SetAnimation(Lv02SpaceAnim::rock, -1, true);
		piece->m_fPosX = object->GetX();
		piece->m_fPosY = object->GetY();
		piece->m_fPosZ = 0.f;
		piece->m_bVisible = true;
	}
}

void CSpaceObjectStateCollide::Update(CStateMachine* machine)
{
	CSpaceObject* object = ActorCast<CSpaceObject>(machine);
	const float ms = static_cast<float>(object->GetFrameTime());
	const float t = ms / 1000.f;
	for (int i = 0; i < CSpaceObject::kPieces; ++i)
	{
		const zov::core::vector2df v = object->m_PieceVelocities[i];
		const zov::core::vector2df w = v + object->m_PieceAccelerations[i] * t;
		object->m_PieceVelocities[i] = w;
		AnimObject2D* piece = object->m_Pieces[i].get();
		if (!piece)
			continue;
		// The mean of the old and new speed is exact under constant acceleration: from rest at
		// 100, a 0.1 s frame ends at speed 10 and moves 0.5.
		const float y = piece->m_fPosY + (v.Y + w.Y) * 0.5f * t;
		const float x = piece->m_fPosX + (v.X + w.X) * 0.5f * t;
		// A piece past a third of the screen size on any side is hidden and keeps its last place.
		// Nothing in this Update shows it again, which is what lets CheckChange2Init end the
		// burst.
		if (y >= static_cast<float>(SCREEN_HEIGHT / 3) || x >= static_cast<float>(SCREEN_WIDTH / 3) ||
		    y <= static_cast<float>(SCREEN_HEIGHT / -3) || x <= static_cast<float>(SCREEN_WIDTH / -3))
			piece->m_bVisible = false;
		else
		{
			piece->m_fPosX = x;
			piece->m_fPosY = y;
		}
		piece->Update(ms);
	}
}

CState* CSpaceObjectStateCollide::CheckChange2Init(CStateMachine* machine)
{
	return ActorCast<CSpaceObject>(machine)->IsAnyPieceVisible() ? nullptr
	                                                             : CSpaceObjectStateInit::GetSingletonPtr();
}
