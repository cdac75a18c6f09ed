/*
 * Lists, state by state, the checks that may move the hero on. The states' Init functions ask
 * Checks for their row and keep the result in m_Checks. Listed only names the check functions,
 * without calling them, and Checks then puts the single grabs in place of the IsBindHurt entry.
 * The order inside a row is carried over, so a check written earlier gets its look earlier.
 */
#include "AI/Hero/CWormStateTable.h"

#include "AI/Hero/CWormStateBaxFall.h"
#include "AI/Hero/CWormStateBindHurt.h"
#include "AI/Hero/CWormStateBlown.h"
#include "AI/Hero/CWormStateEnd.h"
#include "AI/Hero/CWormStateHeld.h"
#include "AI/Hero/CWormStateInit.h"
#include "AI/Hero/CWormStateShoot.h"
#include "AI/Hero/CWormStateSlide.h"
#include "AI/Hero/CWormStateSpin.h"
#include "AI/Hero/CWormStateSquat.h"
#include "AI/Hero/CWormStateStandOnVehicle.h"
#include "AI/Hero/CWormStateWhip.h"
#include "AI/Hero/CWormStaticFunc.h"

namespace
{
std::vector<TransitionCheck> Listed(CWormStateTable::Row row)
{
	using enum CWormStateTable::Row;
	using F = CWormStaticFunc;
	using H = CWormStateHang;
	using C = CWormStateClimb;
	using T = CWormStateTransfer;
	using B = CWormStateBlown;
	using BF = CBaxFallStaticFunc;
	using S = CWormStateSwing;
	using P = CWormStateSpin;
	using L = CWormStateSlide;
	using V = CWormStateStandOnVehicle;
	switch (row)
	{
	case Init:
		return {T::InitToTransfer, BF::InitToFall, CWormStateInit::IsInitOver};
	case Wait:
		// No boarding check here: from standing he can be captured by the monster but does not
		// step onto a vehicle.
		return {F::IsDead,  T::IsTransfer, F::IsBindHurt,      F::IsHurt,      F::IsJump,
		        F::IsSquat, F::IsFall,     B::IsBlown,         L::IsCanSlide,  F::IsShoot,
		        F::IsWhip,  F::IsRun,      V::IsCaptureByDovo, F::IsExitLevel, P::IsWormSpin};
	case Run:
		return {F::IsDead,          T::IsTransfer,
		        F::IsBindHurt,      F::IsHurt,
		        L::IsCanSlide,      F::IsShoot,
		        F::IsWhip,          F::IsJump,
		        C::IsClimbUp,       F::IsStop,
		        F::IsFall,          B::IsRunBlown,
		        F::IsExitLevel,     V::IsCanStandOnVehicle,
		        V::IsCaptureByDovo, P::IsWormSpin};
	case Jump:
		// Vehicles, climbing, slides and hanging stand before IsLand, so a hero who touches ground
		// in the same frame can still be caught by them.
		return {F::IsDead,    V::IsCanStandOnVehicle, V::IsCaptureByDovo, C::IsClimbUp, L::IsCanSlide,
		        H::IsCanHang, F::IsJumpAttack,        F::IsLand,          B::IsBlown,   F::IsBindHurt,
		        F::IsHurt,    F::IsPutOnArmor,        P::IsWormSpin,      T::IsTransfer};
	case Squat:
		return {F::IsDead,      F::IsHurt,    F::IsBindHurt, F::IsJump,  CWormStateSquat::IsWait,
		        F::IsShoot,     F::IsWhip,    F::IsFall,     B::IsBlown, V::IsCaptureByDovo,
		        F::IsExitLevel, P::IsWormSpin};
	case Whip:
		return {F::IsDead,    F::IsBindHurt, F::IsHurt,  F::IsJump,          CWormStateWhip::IsWait,
		        S::IsSwing,   F::IsFall,     B::IsBlown, V::IsCaptureByDovo, F::IsExitLevel,
		        P::IsWormSpin};
	case JumpAttack:
		// IsBindHurt is not in this row, so the grabs do not cut off a whip in the air.
		return {F::IsDead,          V::IsCanStandOnVehicle,
		        V::IsCaptureByDovo, C::IsClimbUp,
		        S::IsSwing,         H::IsCanHang,
		        BF::AirWhipToFall,  CWormStateJumpAttack::IsFall,
		        F::IsLand,          CWormStateBlownWhip::IsAirWhipBlown,
		        F::IsHurt,          T::IsTransfer};
	case Shoot:
		// Serves standing and hanging fire alike. The two hang checks stand ahead of IsJump and
		// IsWaitOrSlide, so the hold on the line is settled first.
		return {F::IsDead,
		        F::IsBindHurt,
		        F::IsHurt,
		        H::IsFallWhenHand,
		        F::IsCanStillHang,
		        F::IsJump,
		        CWormStateShoot::IsWaitOrSlide,
		        F::IsFall,
		        B::IsBlown,
		        V::IsCaptureByDovo,
		        F::IsExitLevel,
		        P::IsWormSpin};
	case Hurt:
		return {F::IsDead,
		        CWormStateHurt::IsCrowOrBoxHurt,
		        H::IsFallWhenHand,
		        CWormStateHurt::CheckChange2StillHang,
		        CWormStateHurt::CheckChange2Fall,
		        CWormStateHurt::CheckChange2Jump,
		        CWormStateHurt::CheckChange2Wait};
	case BindHurt:
		// Three grabs are named directly instead of through IsBindHurt, so Checks passes this row
		// on as it is.
		return {F::IsDead, F::IsCaughtByHercules, F::IsCaughtByGranny, F::IsCaughtByUsbSnake,
		        CWormStateBindHurt::CheckChange2Wait};
	case Dead:
	case Exit:
		// An empty row gives no way out by checks; leaving these states takes a direct change.
		return {};
	case Hang:
		return {F::IsDead,         F::IsBindHurt, F::IsHurt,  H::IsFallWhenHand,
		        F::IsJumpWhenHand, B::IsBlown,    F::IsShoot, F::IsExitLevel};
	case Climb:
		// Death is not looked for here, nor in Spin and Transfer, so these moves are not broken
		// off by it.
		return {C::IsWaitWhenAnimFinish};
	case Spin:
		return {P::ChangeToWait};
	case Swing:
		return {F::IsDead, S::IsClimbUp, S::IsSwingEnd};
	case Transfer:
		return {BF::TransferToFall, T::ChangeToWait};
	case Blown:
		return {F::IsDead, F::IsHurt, C::IsClimbUp, B::IsBlownToJump, B::IsShoot, B::IsWhip, F::IsExitLevel};
	case BlownShoot:
		return {F::IsDead,     F::IsHurt, C::IsClimbUp, B::IsBlownToJump, CWormStateBlownShoot::IsBlown,
		        F::IsExitLevel};
	case BlownWhip:
		return {F::IsDead,
		        F::IsHurt,
		        C::IsClimbUp,
		        CWormStateBlownWhip::IsBlownToJump,
		        CWormStateBlownWhip::IsBlown,
		        F::IsExitLevel};
	case FallFly:
		return {F::IsDead, BF::CheckChange2Shoot, BF::IsWhip, F::IsExitLevel};
	case FallShoot:
		return {F::IsDead, CBaxFallStateShoot::IsFall, F::IsExitLevel};
	case FallWhip:
		return {F::IsDead, CBaxFallStateWhip::IsWait, F::IsExitLevel};
	case Slide:
		// Both fall checks want the slide ground gone. IsFallWaitWhenSlide comes first to give the
		// landing its chance when no key is held, and IsFall takes what is left.
		return {F::IsDead, L::IsFallWaitWhenSlide, L::IsFall, L::IsShoot, F::IsExitLevel};
	case Vehicle:
		// No hurt check: a hit does not throw him off, and the ride ends by death or by the
		// vehicle's parting message.
		return {F::IsDead, V::IsLeaveVehicle};
	}
	// Reached for a value without a case above, giving a state with no checks. Leaving out a
	// default label lets compilers warn when a new row has no case.
	return {};
}
} // namespace

std::vector<TransitionCheck> CWormStateTable::Checks(Row row)
{
	// The grabs stand one by one, so each looks in its turn.
	std::vector<TransitionCheck> checks;
	// The grabs take the very place of the entry: Wait names 15 checks with IsBindHurt third, so
	// with 4 grabs it would get 18, the grabs third to sixth and IsHurt seventh. Begin and end
	// come from separate calls, so GrabChecks has to hand out the same container each time.
	for (TransitionCheck check : Listed(row))
		if (check == CWormStaticFunc::IsBindHurt)
			checks.insert(checks.end(), CWormStaticFunc::GrabChecks().begin(),
			              CWormStaticFunc::GrabChecks().end());
		else
			checks.push_back(check);
	return checks;
}
