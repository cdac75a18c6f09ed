/*
 * Carries one piece of junk through its whole trip in a single state, choosing the phase anew on
 * each update from the piece's height against the band. Above the band it is left to its throw and
 * gravity, on the band it takes the belt's roll speed, and below it gravity returns. Y grows
 * downwards. Once out of sight the piece goes back to the belt's pool.
 */
#include "AI/Junkyard/CConveyBeltStates.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "Common/Math.h"
#include "Utility/Celbank.h"

namespace
{
CConveyBelt* Host(CAttachActor* piece)
{
	return static_cast<CConveyBelt*>(piece->GetHost());
}
} // namespace

void CConveyStuffInitState::ResetAttachState(CAttachActor* piece)
{
	CConveyBelt* belt = Host(piece);
	float left = 0.f, right = 0.f;
	belt->GetRange(left, right);
	// The + 1 makes both ends reachable: 100 to 970 gives a span of 871 and offsets 0 to 870. A
	// span of 0 would break the modulo, so without a positive one the piece starts at the left
	// end.
	const int span = static_cast<int>(right - left + 1.f);
	const float x = left + (span > 0 ? static_cast<float>(Math::Rand() % span) : 0.f);
	const float y = belt->GetAABBBox().UpperLeftCorner.Y - belt->GetBeltCylinderRadio();
	piece->SetPosition(x, y, 0.f);
	piece->SetV(0.f, belt->Tuning().stuffInitVelocityY);
	piece->SetA(0.f, CConveyBelt::JUNK_GRAVITY);
	piece->SetGroundResponse(true);
	piece->m_nAutoAimingMask = 0xFFFFFFFFu;
	piece->SetHitFromAbove(false);
}

void CConveyStuffInitState::Enter(CStateMachine* machine)
{
	auto* piece = static_cast<CAttachActor*>(CActor::CastPointer(machine));
	// Any frame but the bank's last one; a one-frame bank shows its only frame.
	const Celbank* bank = piece->GetCelbankPtr().get();
	const int frames = bank ? bank->GetNumberOfFrames() : 0;
	piece->SetCurrentFrameID(frames > 1 ? Math::Rand() % (frames - 1) : 0);
	ResetAttachState(piece);
}

void CConveyStuffInitState::Update(CStateMachine* machine)
{
	auto* piece = static_cast<CAttachActor*>(CActor::CastPointer(machine));
	CConveyBelt* belt = Host(piece);
	const zov::core::rect<float> camera = CLevelActor::CameraRect(CActor::LevelOf(machine));
	const zov::core::rect<float>& band = belt->GetAABBBox();
	const float y = piece->GetY();
	// Both limits must be passed, so a piece still in view is kept even below stuffInactivePosY.
	if (y > camera.LowerRightCorner.Y && y > belt->Tuning().stuffInactivePosY)
	{
		ResetAttachState(piece);
		belt->PutAttachActorToPool(piece);
	}
	if (y > band.UpperLeftCorner.Y && y < band.LowerRightCorner.Y)
	{
		piece->SetA(0.f, 0.f);
		piece->SetV(0.f, belt->GetRollSpeed());
		for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(machine)); ++i)
		{
			CWorm* hero = CLevelActor::Hero(CActor::LevelOf(machine), i);
			if (piece->IsCollisionWithHero(hero))
				hero->AddAttacker(
				    piece, CWeaponInfo::GetDamage(CActor::LevelOf(machine), CConveyBelt::DAMAGE_KIND, hero),
				    CConveyBelt::DAMAGE_KIND);
		}
	}
	else if (y > band.LowerRightCorner.Y)
	{
		piece->SetA(0.f, CConveyBelt::JUNK_GRAVITY);
		if (piece->HasAttacker())
		{
			// Hero 0's facing sets the side, whoever struck; with no hero 0 the piece goes left.
			const CWorm* first = CLevelActor::Hero(CActor::LevelOf(machine), 0);
			const bool right = first && first->IsFace2Right();
			piece->SetV(right ? belt->Tuning().stuffBrokenVelocityX : -belt->Tuning().stuffBrokenVelocityX,
			            -belt->Tuning().stuffBrokenVelocityY);
			piece->m_nFlags |= CEL_FLIP_Y;
		}
		piece->TryToAttack();
	}
	CActorState::Update(machine);
}
