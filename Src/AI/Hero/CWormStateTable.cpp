#include "AI/Hero/CWormStateTable.h"

#include "AI/Hero/CWormEndStates.h"
#include "AI/Hero/CWormHeldStates.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSpin.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStaticFunc.h"
#include "AI/Hero/CWormWhipStates.h"

std::vector<TransitionCheck> CWormStateTable::Checks(Row row)
{
	using F = CWormStaticFunc;
	using H = CWormStateHang;
	using C = CWormStateClimb;
	using T = CWormStateTransfer;
	using S = CWormStateSwing;
	using P = CWormStateSpin;
	switch (row)
	{
	case Init:
		return {T::InitToTransfer, CWormStateInit::IsInitOver};
	case Wait:
		return {F::IsDead,  T::IsTransfer, F::IsHurt, F::IsJump,      F::IsSquat,   F::IsFall,
		        F::IsShoot, F::IsWhip,     F::IsRun,  F::IsExitLevel, P::IsWormSpin};
	case Run:
		return {F::IsDead,    T::IsTransfer, F::IsHurt, F::IsShoot,     F::IsWhip,    F::IsJump,
		        C::IsClimbUp, F::IsStop,     F::IsFall, F::IsExitLevel, P::IsWormSpin};
	case Jump:
		return {F::IsDead, C::IsClimbUp, H::IsCanHang, F::IsJumpAttack, F::IsLand, F::IsHurt, T::IsTransfer};
	case Squat:
		return {F::IsDead, F::IsHurt,      F::IsJump,    CWormStateSquat::IsWait, F::IsShoot, F::IsWhip,
		        F::IsFall, F::IsExitLevel, P::IsWormSpin};
	case Whip:
		return {F::IsDead,  F::IsHurt, F::IsJump,      CWormStateWhip::IsWait,
		        S::IsSwing, F::IsFall, F::IsExitLevel, P::IsWormSpin};
	case JumpAttack:
		return {F::IsDead, C::IsClimbUp, S::IsSwing,   H::IsCanHang, CWormStateJumpAttack::IsFall,
		        F::IsLand, F::IsHurt,    T::IsTransfer};
	case Shoot:
		return {F::IsDead, F::IsHurt,      F::IsJump,    CWormStateShoot::IsWaitOrSlide,
		        F::IsFall, F::IsExitLevel, P::IsWormSpin};
	case Hurt:
		return {F::IsDead, CWormStateHurt::IsCrowOrBoxHurt, CWormStateHurt::CheckChange2Fall,
		        CWormStateHurt::CheckChange2Wait};
	case Dead:
	case Exit:
		return {};
	case Hang:
		return {H::IsFallWhenHand};
	case Climb:
		return {C::IsWaitWhenAnimFinish};
	case Spin:
		return {P::ChangeToWait};
	case Swing:
		return {F::IsDead, S::IsClimbUp, S::IsSwingEnd};
	case Transfer:
		return {T::ChangeToWait};
	}
	return {};
}
