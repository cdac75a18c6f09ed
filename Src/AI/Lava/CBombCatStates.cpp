/*
 * Sets the cat's pieces falling and reacts when they land. Both states start through StartFall and
 * then wait for the hit-from-above flag; the bomb reports back to its host cat, while a sinker
 * attacks on its way down.
 */
#include "AI/Lava/CBombCatStates.h"

#include "AI/Framework/AttachActor.h"
#include "AI/Lava/CBombCat.h"
#include "generated/Lv03BombCatAnim.h"

namespace
{
namespace BombCatAnim = Lv03BombCatAnim;

CAttachActor* Piece(CStateMachine* m)
{
	return static_cast<CAttachActor*>(CActor::CastPointer(m));
}

CBombCat* Cat(CAttachActor* piece)
{
	// Unchecked cast: these states may run only on pieces hosted by a CBombCat.
	return static_cast<CBombCat*>(piece->GetHost());
}

// Falling, shown, answering the ground's first contact.
void StartFall(CAttachActor* piece)
{
	piece->SetA(0.f, CBombCat::GRAVITY);
	piece->m_bVisible = true;
	piece->SetGroundResponse(true);
	piece->m_nAutoAimingMask = 0xFFFFFFFFu;
	// A flag left from the last fall would end the new one at once.
	piece->SetHitFromAbove(false);
}
} // namespace

void CBombInitState::Enter(CStateMachine* m)
{
	CAttachActor* bomb = Piece(m);
	const CBombCat* cat = Cat(bomb);
	const CBombCatTuning& t = cat->Tuning();
	bomb->SetAnimation(BombCatAnim::bomb, 1, true);
	bomb->SetPosition(cat->GetX() + t.bombInitOffsetX, cat->GetY() + t.bombInitOffsetY, 0.f);
	// With the default -1000 px/s against a gravity of 2200, the bomb climbs for about 0.45 s
	// before it falls.
	bomb->SetV(t.bombInitVelocityX, t.bombInitVelocityY);
	StartFall(bomb);
}

void CBombInitState::Update(CStateMachine* m)
{
	CAttachActor* bomb = Piece(m);
	// It goes off once its fuse has burnt down where it landed.
	if (bomb->HasEnded() && bomb->WasHitFromAbove() && bomb->m_bVisible)
	{
		Cat(bomb)->SetBombed();
		// Hiding also makes this run once; a second SetBombed would restart the rain.
		bomb->m_bVisible = false;
	}
	CActorState::Update(m);
}

void CSinkerInitState::Enter(CStateMachine* m)
{
	CAttachActor* sinker = Piece(m);
	sinker->SetAnimation(BombCatAnim::sinker, 1, true);
	sinker->SetV(0.f, 0.f);
	StartFall(sinker);
}

void CSinkerInitState::Update(CStateMachine* m)
{
	CAttachActor* sinker = Piece(m);
	if (sinker->WasHitFromAbove())
		sinker->m_bVisible = false;
	else if (sinker->m_bVisible)
		sinker->TryToAttack();
	CActorState::Update(m);
}
