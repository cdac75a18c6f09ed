#include "AI/Hero/CWormStateTable.h"

#include "AI/Hero/CWormEndStates.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/CWormWhipStates.h"

std::vector<TransitionCheck> CWormStateTable::Checks(Row row)
{
	using F = CWormStaticFunc;
	switch (row)
	{
	case Init:
		return {CWormStateInit::IsInitOver};
	case Wait:
		return {F::IsDead,  F::IsHurt, F::IsJump, F::IsSquat,    F::IsFall,
		        F::IsShoot, F::IsWhip, F::IsRun,  F::IsExitLevel};
	case Run:
		return {F::IsDead, F::IsHurt, F::IsShoot, F::IsWhip, F::IsJump, F::IsStop, F::IsFall, F::IsExitLevel};
	case Jump:
		return {F::IsDead, F::IsJumpAttack, F::IsLand, F::IsHurt};
	case Squat:
		return {F::IsDead,  F::IsHurt, F::IsJump, CWormStateSquat::IsWait,
		        F::IsShoot, F::IsWhip, F::IsFall, F::IsExitLevel};
	case Whip:
		return {F::IsDead, F::IsHurt, F::IsJump, CWormStateWhip::IsWait, F::IsFall, F::IsExitLevel};
	case JumpAttack:
		return {F::IsDead, CWormStateJumpAttack::IsFall, F::IsLand, F::IsHurt};
	case Shoot:
		return {F::IsDead, F::IsHurt, F::IsJump, CWormStateShoot::IsWaitOrSlide, F::IsFall, F::IsExitLevel};
	case Hurt:
		return {F::IsDead, CWormStateHurt::IsCrowOrBoxHurt, CWormStateHurt::CheckChange2Fall,
		        CWormStateHurt::CheckChange2Wait};
	case Dead:
	case Exit:
		return {};
	}
	return {};
}
