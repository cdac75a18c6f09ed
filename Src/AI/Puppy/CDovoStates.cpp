/*
 * Moves the puppy from state to state. The states are singletons, so whatever changes is kept on
 * the CDovo reached through the state machine. The transition checks in DovoChecks read its
 * message pool, attacks, animation or flags and return the next state or null, and some of them
 * also set speed or position on the way. Enter prepares speed, gravity, ground contact and
 * animation for the state, and Update steps the animation on before handing over to
 * CActorState::Update. Flags such as m_bSpringJump and m_bVisible carry information from one state
 * to the next.
 */
#include "AI/Puppy/CDovoStates.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Puppy/CDovo.h"
#include "AI/Puppy/IDovoHolder.h"
#include "AI/Puppy/IDovoLauncher.h"
#include "core/zovAssert.h"
#include "core/zovMath.h"
#include "generated/LvPlanetDovoAnim.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// A throw slower upwards than this leaves the puppy walking.
constexpr float kMinThrowSpeedY = -200.f;
// The puppy hangs this far below its hook, and comes out this far above the plant.
constexpr float kHangBelowHook = 100.f;
constexpr float kOutAbovePlant = 50.f;
// Within this of the drop-off the monster spits; within the slow range it flies at a fifth.
constexpr int kSpitRange = 20;
constexpr int kSlowRange = 80;
// The roar comes at this share of the transformation.
constexpr double kRoarAt = 0.7;
constexpr int kSpitFromFrame = 4;

namespace DovoAnim = LvPlanetDovoAnim;

CDovo* Puppy(CStateMachine* m)
{
	return ActorCast<CDovo>(m);
}

bool AnimEnded(const CDovo* d, int anim)
{
	return d->m_nAnim == anim && d->HasEnded();
}

CActor* Sender(const RQ_MESSAGE_PACK* msg)
{
	return msg ? static_cast<CActor*>(msg->pSender) : nullptr;
}

// Without a level each hero counts as out of the game.
bool GameOver(IActorLevel* level, int hero)
{
	return !level || level->IsMainPlayerGameOver(hero);
}

// Gives -1 for an actor that is not among the level's heroes, which must not be passed on as an
// index.
int HeroIndex(const CActor* hero)
{
	for (int i = 0; i < CLevelActor::HeroCount(hero->Level()); ++i)
		if (CLevelActor::Hero(hero->Level(), i) == hero)
			return i;
	return -1;
}
} // namespace

// The transition checks, friends of the puppy.
struct DovoChecks
{
	static CState* ToBye(CStateMachine* m)
	{
		// Any kind of door message will do here; CDovoBye::Update then waits for kind 2 before it
		// shows the puppy again.
		return Puppy(m)->m_pool.GetMsg(0, RQ_MESSAGE_TAG_DOVO_DOOR, -1) ? CDovoBye::GetSingletonPtr()
		                                                                : nullptr;
	}
	static CState* ToHang(CStateMachine* m)
	{
		return Puppy(m)->m_pool.GetMsg(0, RQ_MESSAGE_TAG_MOVE_HOOK, CDovo::kHold)
		           ? CDovoHang::GetSingletonPtr()
		           : nullptr;
	}
	static CState* ToBind(CStateMachine* m)
	{
		return Puppy(m)->m_pool.GetMsg(0, RQ_MESSAGE_TAG_PLANT, -1) ? CDovoBind::GetSingletonPtr() : nullptr;
	}
	// A whip hop, or a throw by a seesaw or a spring.
	static CState* ToJump(CStateMachine* m)
	{
		CDovo* d = Puppy(m);
		// A whip hop leaves m_bSpringJump false, as CDovoMove::Enter set it, while a throw sets it
		// in Launch. CDovoJump::Enter tells the two apart by that flag.
		if (d->CheckAttack(WP_WHIP))
		{
			Sfx::Play(SoundId::YIPP);
			return CDovoJump::GetSingletonPtr();
		}
		const RQ_MESSAGE_PACK* msg = d->m_pool.GetMsg(0, RQ_MESSAGE_TAG_SEESAW, -1);
		// The cast gives null for a sender that is no launcher, and Throw refuses null, so such a
		// message leaves the puppy walking.
		return msg && Throw(d, dynamic_cast<const IDovoLauncher*>(Sender(msg))) ? CDovoJump::GetSingletonPtr()
		                                                                        : nullptr;
	}
	static CState* ToGrovel(CStateMachine* m)
	{
		return Puppy(m)->CheckAttack(WP_SHOOT) ? CDovoGrovel::GetSingletonPtr() : nullptr;
	}
	static CState* ToChange(CStateMachine* m)
	{
		return Puppy(m)->CheckOutCamera() ? CDovoChange::GetSingletonPtr() : nullptr;
	}
	static CState* InitToMove(CStateMachine* m)
	{
		return Puppy(m)->m_bLanded ? CDovoMove::GetSingletonPtr() : nullptr;
	}
	static CState* JumpToMove(CStateMachine* m)
	{
		return AnimEnded(Puppy(m), DovoAnim::land) ? CDovoMove::GetSingletonPtr() : nullptr;
	}
	static CState* GrovelToMove(CStateMachine* m)
	{
		return Puppy(m)->m_fCowerTime <= 0.f ? CDovoMove::GetSingletonPtr() : nullptr;
	}
	// Whatever the board's angle, a cowering puppy goes straight up.
	static CState* GrovelToJump(CStateMachine* m)
	{
		CDovo* d = Puppy(m);
		if (!d->m_pool.GetMsg(0, RQ_MESSAGE_TAG_SEESAW, -1))
			return nullptr;
		// The same speeds as Throw gives for angle 0: with the default tuning 100 across and
		// -1500, which is upwards.
		Launch(d, d->m_Tuning.moveSpeedX, -d->m_Tuning.springSpeedY);
		return CDovoJump::GetSingletonPtr();
	}
	static CState* HangToInit(CStateMachine* m)
	{
		// A holder that is no IDovoHolder casts to null, and the puppy then keeps hanging.
		const auto* hook = dynamic_cast<const IDovoHolder*>(Puppy(m)->m_pHolder);
		return hook && hook->LetsDovoGo() ? CDovoInit::GetSingletonPtr() : nullptr;
	}
	static CState* BindToChange(CStateMachine* m)
	{
		CDovo* d = Puppy(m);
		const auto* plant = dynamic_cast<const IDovoHolder*>(d->m_pHolder);
		if (!plant || !plant->LetsDovoGo())
			return nullptr;
		// The puppy is still hidden at this point, and CDovoChange relies on it: it leaves out the
		// flight upwards and transforms right here.
		d->SetPosition(d->m_pHolder->GetX(), d->m_pHolder->GetY() - kOutAbovePlant, d->m_fPosZ);
		return CDovoChange::GetSingletonPtr();
	}
	static CState* ChangeToGrab(CStateMachine* m)
	{
		CDovo* d = Puppy(m);
		// Chase sets this flag when there is no further hero to fetch; CDovoInit::Enter clears it
		// after the drop-off, ready for the next change.
		if (!d->m_bGrabReady)
			return nullptr;
		d->SetV(0.f, 0.f);
		return CDovoGrab::GetSingletonPtr();
	}
	static CState* GrabToInit(CStateMachine* m)
	{
		return AnimEnded(Puppy(m), DovoAnim::spit) ? CDovoInit::GetSingletonPtr() : nullptr;
	}

	static void Launch(CDovo* d, float vx, float vy)
	{
		// These writes must come before CDovoJump::Enter, which chooses its animation by
		// m_bSpringJump. Ground contact stays off until CDovoJump::Update sees that the puppy no
		// longer rises.
		d->SetV(vx, vy);
		d->m_bGroundContact = false;
		d->m_bSpringJump = true;
	}
	// The throw the launcher's angle and strength give; false when it would
	// not lift the puppy (or the sender offers none).
	static bool Throw(CDovo* d, const IDovoLauncher* launcher)
	{
		if (!launcher)
			return false;
		const CDovoTuning& t = d->m_Tuning;
		const float angle = launcher->GetLaunchAngle();
		// Angle 0 needs its own case: in the formula below sin(0) would give no lift, and the
		// throw would be refused.
		if (angle == 0.f)
		{
			Launch(d, t.moveSpeedX, -t.springSpeedY);
			return true;
		}
		// The strength is cut to a whole number, so 0.9 becomes 0 and lifts nothing. With the
		// default tuning, strength 1 at 30 degrees gives vy = -1500 * 0.5 = -750 and vx = 150 *
		// 0.866 + 100, about 230. At 5 degrees vy is only about -131, which is above -200, so the
		// throw is refused.
		const double strength = std::trunc(std::fabs(static_cast<double>(launcher->GetLaunchStrength())));
		const double r = angle * zov::core::DEGTORAD64;
		const auto vy = static_cast<float>(-(strength * t.seesawSpeedY) * std::sin(r));
		if (vy > kMinThrowSpeedY)
			return false;
		const auto vx = static_cast<float>(strength * t.seesawSpeedX * std::cos(r)) + t.moveSpeedX;
		Launch(d, vx, vy);
		return true;
	}
};

CDovoInit::CDovoInit()
{
	m_Checks = {DovoChecks::InitToMove};
}

void CDovoInit::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	d->SetV(0.f, 0.f);
	// Hanging and the monster's flight switch gravity and ground contact off; both come back on
	// here so that the puppy can drop to the ground.
	d->SetA(0.f, CDovo::kGravity);
	d->m_bGrabReady = false;
	d->m_bGroundContact = true;
	d->m_bSpringJump = false;
}

CDovoMove::CDovoMove()
{
	m_Checks = {DovoChecks::ToBye,  DovoChecks::ToHang,   DovoChecks::ToBind,
	            DovoChecks::ToJump, DovoChecks::ToGrovel, DovoChecks::ToChange};
}

void CDovoMove::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	d->SetAnimation(DovoAnim::walk, -1, true);
	d->SetFace2(true);
	// A landing and a cower both end with zero speed, so the walk has to be set going again on
	// each entry.
	d->SetV(d->m_Tuning.moveSpeedX, 0.f);
	d->SetA(0.f, CDovo::kGravity);
	d->m_bSpringJump = false;
}

CDovoJump::CDovoJump()
{
	m_Checks = {DovoChecks::ToBye, DovoChecks::ToHang, DovoChecks::ToBind, DovoChecks::ToChange,
	            DovoChecks::JumpToMove};
}

void CDovoJump::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	// A thrown puppy shows the fall loop from the start, while a hop passes through hop, rise and
	// fall in Update.
	if (d->m_bSpringJump)
		d->SetAnimation(DovoAnim::fall, -1, true);
	else
		d->SetAnimation(DovoAnim::hop, 1, true);
	d->ResetJumpSpeed();
	d->SetA(0.f, CDovo::kGravity);
}

void CDovoJump::Update(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	if (AnimEnded(d, DovoAnim::hop))
		d->SetAnimation(DovoAnim::rise, -1, true);
	// Y grows downwards, so a speed of 0 or more means that the puppy is at its peak or falling.
	// Only then does ground contact return after a throw.
	if (d->GetV().Y >= 0.f)
	{
		d->m_bGroundContact = true;
		if (d->m_nAnim == DovoAnim::rise)
			d->SetAnimation(DovoAnim::fall, -1, true);
	}
	// Requiring the fall animation means m_bLanded is ignored during hop and rise. The land
	// animation started here is the one JumpToMove waits for.
	if (d->m_bLanded && d->m_nAnim == DovoAnim::fall)
	{
		Sfx::Play(SoundId::FALL);
		d->SetAnimation(DovoAnim::land, 1, true);
		d->SetV(0.f, 0.f);
	}
	// A whip hit in the air starts a new rise. Standing after the landing step, it also overrides
	// a landing made in the same frame and so puts off the return to walking.
	if (d->CheckAttack(WP_WHIP))
	{
		Sfx::Play(SoundId::YIPP);
		d->SetAnimation(DovoAnim::rise, -1, true);
		d->ResetJumpSpeed();
	}
	CActorState::Update(m);
}

CDovoGrovel::CDovoGrovel()
{
	m_Checks = {DovoChecks::GrovelToMove, DovoChecks::GrovelToJump};
}

void CDovoGrovel::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	d->SetAnimation(DovoAnim::cower_down, 1, true);
	d->m_fCowerTime = d->m_Tuning.fallDownTime;
	d->SetV(0.f, 0.f);
	d->CleanAttackerInfo();
	Sfx::Play(SoundId::FIDO);
}

void CDovoGrovel::Update(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	if (AnimEnded(d, DovoAnim::cower_down))
		d->SetAnimation(DovoAnim::cower, -1, true);
	// The countdown waits for the cower loop, so the time spent going down comes on top. A further
	// shot refills it before the frame is taken off: with the default 2000 and a 16 ms frame, 1984
	// is left. GrovelToMove ends the state at 0.
	if (d->m_nAnim == DovoAnim::cower)
	{
		if (d->CheckAttack(WP_SHOOT))
			d->m_fCowerTime = d->m_Tuning.fallDownTime;
		d->m_fCowerTime = std::max(0.f, d->m_fCowerTime - d->FrameMs());
	}
	CActorState::Update(m);
}

CDovoHang::CDovoHang()
{
	m_Checks = {DovoChecks::HangToInit};
}

void CDovoHang::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	// Reads again the message that ToHang found, so it must still be in the pool when the state is
	// entered.
	const RQ_MESSAGE_PACK* msg = d->m_pool.GetMsg(0, RQ_MESSAGE_TAG_MOVE_HOOK, CDovo::kHold);
	ZOV_ASSERT(msg);
	d->m_pHolder = Sender(msg);
	RQ_MESSAGE_PACK caught{RQ_MESSAGE_TAG_DOVO, CDovo::kHold, 0, 0, d};
	d->m_pHolder->ReceiveMsg(caught);
	d->SetAnimation(DovoAnim::hook_catch, 1, true);
	d->SetV(0.f, 0.f);
	// Update sets the position from the hook, so neither gravity nor ground contact may move the
	// puppy meanwhile.
	d->SetA(0.f, 0.f);
	d->m_bGroundContact = false;
	Sfx::Play(SoundId::WORMHOP);
}

void CDovoHang::Update(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	// Follows the hook on each update: a hook at y 300 holds the puppy at y 400.
	d->SetPosition(d->m_pHolder->GetX(), d->m_pHolder->GetY() + kHangBelowHook, d->m_fPosZ);
	if (AnimEnded(d, DovoAnim::hook_catch))
		d->SetAnimation(DovoAnim::hang, -1, true);
	CActorState::Update(m);
}

CDovoBind::CDovoBind()
{
	m_Checks = {DovoChecks::BindToChange};
}

void CDovoBind::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	const RQ_MESSAGE_PACK* msg = d->m_pool.GetMsg(0, RQ_MESSAGE_TAG_PLANT, -1);
	ZOV_ASSERT(msg);
	d->m_pHolder = Sender(msg);
	RQ_MESSAGE_PACK swallowed{RQ_MESSAGE_TAG_DOVO, -1, 0, 0, d};
	d->m_pHolder->ReceiveMsg(swallowed);
	d->SetAnimation(DovoAnim::fall, 1, true);
	d->SetV(0.f, 0.f);
	d->SetA(0.f, 0.f);
	d->m_bGroundContact = false;
	// Besides hiding the puppy inside the plant, this tells CDovoChange that it did not come from
	// walking or jumping out of the camera. The state has no Update; BindToChange waits for the
	// plant to let go.
	d->m_bVisible = false;
	Sfx::Play(SoundId::FIDO);
}

CDovoChange::CDovoChange()
{
	m_Checks = {DovoChecks::ChangeToGrab};
}

void CDovoChange::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	d->SetAnimation(DovoAnim::fall, 1, true);
	// A hidden puppy comes from a plant and keeps the zero speed that CDovoBind::Enter gave it.
	if (d->m_bVisible)
		d->SetV(0.f, -d->m_Tuning.changeUpSpeedY);
	d->SetA(0.f, 0.f);
	d->m_bGroundContact = false;
	// Fixed before the chase carries the monster elsewhere; CDovoGrab flies back to this x.
	d->m_fDropOffX = d->GetBackPosition();
}

void CDovoChange::Update(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	// The animation test makes this a single event: once change has started, the height no longer
	// matters.
	if (d->GetY() <= d->GetAfterChangeY() && d->m_nAnim == DovoAnim::fall)
	{
		Sfx::Play(SoundId::BUBBLES4);
		d->SetAnimation(DovoAnim::change, 1, true);
		d->SetV(0.f, 0.f);
	}
	// Coming out of a plant, the transformation starts without a climb. Making the puppy visible
	// keeps this branch from running again.
	if (!d->m_bVisible)
	{
		Sfx::Play(SoundId::BUBBLES4);
		d->SetAnimation(DovoAnim::change, 1, true);
		d->m_bVisible = true;
	}
	if (d->m_nAnim == DovoAnim::change)
	{
		const double t = d->m_fAnimTime, roar = kRoarAt * d->GetCurrentAnimationTotalTime();
		// True just in the frame whose time span crosses the 70 percent mark. With 1000 ms in
		// total and 16 ms frames, t = 704 roars because 688 < 700 <= 704, and t = 720 does not.
		if (t - d->FrameMs() < roar && roar <= t)
			Sfx::Play(SoundId::BIGMON2);
		if (d->HasEnded())
			d->SetAnimation(DovoAnim::monster_in, 1, true);
	}
	if (AnimEnded(d, DovoAnim::monster_in))
	{
		d->SetAnimation(DovoAnim::monster, -1, true);
		d->HeadForTarget();
	}
	// The animation carry_one belongs to the chase as well: the monster goes after the second hero
	// with the first one already held.
	if (d->m_nAnim == DovoAnim::monster || d->m_nAnim == DovoAnim::carry_one)
		Chase(m);
	CActorState::Update(m);
}

void CDovoChange::Chase(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	const CDovoTuning& t = d->m_Tuning;
	if (d->m_pool.GetMsg(0, RQ_MESSAGE_TAG_WORM, CDovo::kHold))
	{
		// Stays true only when there are several heroes and none besides the target is out of the
		// game. The first report then sends the monster on to another hero; a report during
		// carry_one, or with nobody else to fetch, makes it ready to fly back.
		bool othersPlay = CLevelActor::HeroCount(CActor::LevelOf(m)) > 1;
		for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
			if (CLevelActor::Hero(CActor::LevelOf(m), i) != d->m_pTarget && GameOver(CActor::LevelOf(m), i))
				othersPlay = false;
		if (othersPlay && d->m_nAnim == DovoAnim::monster)
		{
			d->SetAnimation(DovoAnim::carry_one, -1, true);
			Sfx::Play(SoundId::BIGMON2);
			for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
				if (CLevelActor::Hero(CActor::LevelOf(m), i) &&
				    CLevelActor::Hero(CActor::LevelOf(m), i) != d->m_pTarget)
				{
					d->m_pTarget = CLevelActor::Hero(CActor::LevelOf(m), i);
					break;
				}
			d->HeadForTarget();
		}
		else
			d->m_bGrabReady = true;
		return;
	}
	if (!d->m_pTarget)
		return;
	// The vertical speed changes only at the two limits, so in between the monster keeps going the
	// way it was heading and swings up and down.
	if (d->GetY() <= d->GetMoveRangeUp())
		d->GetV().Y = t.changeMoveSpeedY;
	else if (d->GetY() >= d->GetMoveRangeDown())
		d->GetV().Y = -t.changeMoveSpeedY;
	const float tx = d->m_pTarget->GetX();
	// Closer than kChangeMoveMiniX neither branch runs, and speed and facing stay as they are
	// instead of flipping above the hero.
	if (tx > d->GetX() + CDovo::kChangeMoveMiniX)
	{
		d->SetFace2(false);
		d->GetV().X = t.changeMoveSpeedX;
	}
	else if (tx < d->GetX() - CDovo::kChangeMoveMiniX)
	{
		d->SetFace2(true);
		d->GetV().X = -t.changeMoveSpeedX;
	}
	// A target that is inactive and out of the game is given up if there is another hero. The
	// index is checked for -1 before GameOver sees it.
	const int target = HeroIndex(d->m_pTarget);
	if (!d->m_pTarget->m_bActive && target >= 0 && GameOver(CActor::LevelOf(m), target))
		if (CActor* other = d->OtherHero())
			d->m_pTarget = other;
	if (d->IfChangeToGrab())
	{
		const int damage = CWeaponInfo::GetDamage(CActor::LevelOf(m), CDovo::ATTACK_DOVO, d->m_pTarget);
		// The hero's answering kHold message, read at the top of Chase, is what moves the hunt on.
		RQ_MESSAGE_PACK caught{RQ_MESSAGE_TAG_DOVO, CDovo::kHold, damage, 0, d};
		d->m_pTarget->ReceiveMsg(caught);
	}
}

CDovoGrab::CDovoGrab()
{
	m_Checks = {DovoChecks::GrabToInit};
}

void CDovoGrab::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	d->SetAnimation(
	    CLevelActor::HeroCount(CActor::LevelOf(m)) < 2 ? DovoAnim::carry_one : DovoAnim::carry_two, -1, true);
	d->SetFace2(true);
	const CDovoTuning& t = d->m_Tuning;
	const float x = d->GetX(), to = d->m_fDropOffX;
	// Sets off upwards and towards the drop-off: with the default tuning, a monster at 1600 and a
	// drop-off at 1000 give (-800, -400). Level with the drop-off it only climbs.
	d->SetV(x > to ? -t.changeMoveSpeedX : (x < to ? t.changeMoveSpeedX : 0.f), -t.changeMoveSpeedY);
}

void CDovoGrab::Update(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	const CDovoTuning& t = d->m_Tuning;
	if (d->m_nAnim == DovoAnim::carry_one || d->m_nAnim == DovoAnim::carry_two)
	{
		// Cutting to whole units makes 20.9 count as 20, still near enough to spit.
		const int dist = static_cast<int>(std::fabs(d->GetX() - d->m_fDropOffX));
		const bool high = d->GetY() <= t.grabRangeUp;
		// Spitting needs both closeness and height. Too low but close, the monster stops sideways
		// and climbs on; high but far, it flies level, with the default tuning at 800, or at 160
		// within 80 units.
		if (dist <= kSpitRange)
		{
			if (high)
			{
				d->SetV(0.f, t.spitMoveSpeedY);
				d->SetAnimation(DovoAnim::spit, 1, true);
				Sfx::Play(SoundId::BUBBLES2);
			}
			else
				d->GetV().X = 0.f;
		}
		else if (high)
		{
			const float speed = dist <= kSlowRange ? t.changeMoveSpeedX / 5.f : t.changeMoveSpeedX;
			d->SetV(d->GetX() > d->m_fDropOffX ? -speed : speed, 0.f);
		}
	}
	// The message is sent on each update from this frame until the animation ends, so a hero can
	// receive it repeatedly.
	if (d->m_nAnim == DovoAnim::spit && d->m_nAFrame >= kSpitFromFrame)
		for (int i = 0; i < CLevelActor::HeroCount(CActor::LevelOf(m)); ++i)
			if (CWorm* hero = CLevelActor::Hero(CActor::LevelOf(m), i);
			    hero && !GameOver(CActor::LevelOf(m), i))
			{
				RQ_MESSAGE_PACK spit{RQ_MESSAGE_TAG_DOVO, CDovo::kSpit, 0, 0, d};
				hero->ReceiveMsg(spit);
			}
	CActorState::Update(m);
}

void CDovoBye::Enter(CStateMachine* m)
{
	CDovo* d = Puppy(m);
	d->SetV(0.f, 0.f);
	d->SetA(0.f, 0.f);
	d->m_bGroundContact = false;
	d->m_bVisible = false;
}

void CDovoBye::Update(CStateMachine* m)
{
	// Runs through three steps: hidden until the door lets the puppy out, wave, then bye, whose
	// end finishes the level. The visibility test keeps a door message still in the pool from
	// starting the wave again.
	CDovo* d = Puppy(m);
	if (AnimEnded(d, DovoAnim::wave))
		d->SetAnimation(DovoAnim::bye, 1, true);
	else if (AnimEnded(d, DovoAnim::bye))
	{
		d->SetAnimation(DovoAnim::bye, -1, true);
		if (IActorLevel* level = CActor::LevelOf(m))
			level->EndLevel(level->GetLevelId() + 1, 1, true);
	}
	else if (const RQ_MESSAGE_PACK* msg = d->m_pool.GetMsg(0, RQ_MESSAGE_TAG_DOVO_DOOR, -1);
	         !d->m_bVisible && msg && msg->nKind == 2)
	{
		const CActor* door = Sender(msg);
		d->SetPosition(door->GetX() + d->m_Tuning.byePosX, door->GetY() + d->m_Tuning.byePosY, d->m_fPosZ);
		d->m_bVisible = true;
		d->SetAnimation(DovoAnim::wave, 1, true);
	}
	CActorState::Update(m);
}
