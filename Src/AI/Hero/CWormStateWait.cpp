#include "AI/Hero/CWormStateWait.h"

#include "AI/Common/CArmor.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/CWormStateJump.h"
#include "AI/Hero/CWormStateTable.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/WormContact.h"
#include "AI/Hero/WormSlide.h"
#include "BaxAllAnim.h"
#include "Common/GameKeys.h"
#include "Common/Input/Keyboard.h"

bool CWormStateWait::Init()
{
	m_nStateID = 1;
	m_Checks = CWormStateTable::Checks(CWormStateTable::Wait);
	return true;
}

void CWormStateWait::Enter(CStateMachine* machine)
{
	auto* hero = CWorm::CastPointer(machine);
	const bool fromTheAir = CWormStaticFunc::IsNormalStateInTheAir(hero->m_pPreviousState);
	if (!hero->IsBare() && fromTheAir)
		hero->Land();
	// Landing on fast-slide ground carries the jump's speed into the slide.
	if (fromTheAir && hero->IsContactKind(CWormContact::kSlideDownFast))
		CWormSlide::StartFastSlide(hero, true);
	// He stands still (a tyre under him throws him up again at its next
	// touch); slide-down ground keeps his speed (he pauses there by himself).
	if (!hero->IsContactKind(CWormContact::kSlideDown))
		hero->SetV(0.f, 0.f);
	hero->SetAnimation(BaxAllAnim::wait, -1, false);
	// Landing from a jump on a suit that told him of itself: he wears it again.
	if (hero->IsBare() && hero->m_pPreviousState == CWormStateJump::GetSingletonPtr())
		if (CArmor* suit = CArmor::Notified(hero->GetMessages()); suit && suit->PutOnArmor())
		{
			hero->SetAnimation(BaxAllAnim::wait, -1, true);
			hero->SetBareState(false);
			hero->SetPosition(suit->GetX(), suit->GetY());
			hero->playSound("SFX/DRIP1", true, false, false, 0);
		}
}

void CWormStateWait::Exit(CStateMachine* machine)
{
	CWormSlide::OnGroundExit(CWorm::CastPointer(machine));
}

void CWormStateWait::Update(CStateMachine* machine)
{
	auto* hero = CWorm::CastPointer(machine);
	CWormSlide::OnGroundFrame(hero, false, false);
	if (hero->m_bOnSlideGround)
	{
		const Keyboard* keys = CWorm::GetKeyboard();
		if (keys && keys->WasKeyReleased(GAME_KEY_LEFT | GAME_KEY_RIGHT))
			hero->GetV().X = 0.f;
		CWormSlide::UpdateOnSlideGround(hero, false, false, hero->GetFrameMs() / 1000.f, true);
	}
	else if (!hero->m_bFastSlide)
		hero->GetV().X = 0.f;
	if (hero->IsCanAttackByBody())
		hero->AttackByBody();
	CWormSlide::Move(hero);
}
