/*
 * Runs a boss fight between the heroes and a heap that drives its own box, horn, magnet, spring
 * and seven fish. Two counters carry the round. The magnet's phase is 0 bringing a box, 1 bringing
 * the horn, 2 box falling, 3 horn loose, 4 going home to reload. The box's phase is 0 gone, 1
 * carried, 2 falling, 3 standing, 4 rolling, 5 leaving, 6 on the spring, 7 thrown, 8 crashing.
 * Update turns contacts and hits into phases and hit flags, moves the parts accordingly and then
 * calls the base update. The states read those flags and call back for damage, volley and death
 * walk.
 */
#include "AI/Junkyard/CChunkManager.h"

#include "AI/Effects/CEffect.h"
#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/IActorLevel.h"
#include "AI/Framework/ILevelSetPieces.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Framework/MaxHPFromLua.h"
#include "AI/Hero/CWorm.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Junkyard/CChunkManagerStates.h"
#include "Common/Math.h"
#include "Game/Camera/Camera.h"
#include "Game/Physics/Physics.h"
#include "core/zovAssert.h"
#include "generated/LvScraptonChunkAnim.h"
#include "generated/LvScraptonGarbageTruckAnim.h"
#include "generated/SoundIds.h"

#include <cmath>

namespace
{
constexpr const char* kChunkBank = "data/2d/lv_scrapton/chunk.celpack";
constexpr const char* kTruckBank = "data/2d/lv_scrapton/garbage_truck.celpack";
constexpr const char* kEffectBank = "data/2d/lv_common/effect_bullet.celpack";
// Y grows downwards, so a part beyond this height has dropped out of play: a box goes to phase 0,
// a fish is hidden, and a horn sends the magnet home.
constexpr float kLostY = 2500.f;
// Floor height for dropped parts: a falling box past it counts as landed, and the horn's bottom
// edge is set on it.
constexpr float kLandedY = 1800.f;

namespace ChunkAnim = LvScraptonChunkAnim;

// The heap is named as the attacker even when its horn or a fish made the contact. The hero is
// dereferenced, so callers test contact first, which fails for a null actor.
void Hurt(CActor* heap, CWorm* hero, int kind)
{
	hero->AddAttacker(heap, CWeaponInfo::GetDamage(heap->Level(), kind, hero), kind);
}

bool Is(const CActor* part, int anim)
{
	return part->m_nAnim == anim;
}
} // namespace

CChunkManager::CChunkManager()
{
	CChunkManager::Init();
}

CChunkManager::~CChunkManager()
{
	CChunkManager::Release();
}

bool CChunkManager::Init()
{
	CActor::Init();
	m_Type = RQ_MESSAGE_TAG_CHUNK;
	m_bAnimating = true;
	ClearHittedState();
	m_nMagnetPhase = 0;
	m_nBoxPhase = 1;
	GetFrameTime();
	RefreshLua();
	return true;
}

// Sets hit points to the level's maximum as well as reading the numbers, so a call during the
// fight also heals the heap.
void CChunkManager::RefreshLua()
{
	m_nMaxHP = GetMaxHPFromLua<int>("CHUNK", Level());
	SetHP(m_nMaxHP);
	m_Tuning.ReadFromScript();
}

bool CChunkManager::LoadRes()
{
	if (!CLevelActor::LoadRes())
		return false;
	// Keeps the address of the member pointer, not its value, so that the piece from the pool ends
	// up in the member while one loop serves all parts.
	struct PartSpec
	{
		CAttachActor** part;
		const char* bank;
		int anim;
		bool aimable;
	};
	std::vector<PartSpec> parts = {{&m_pBox, kChunkBank, ChunkAnim::box_stand, false},
	                               {&m_pTrump, kTruckBank, LvScraptonGarbageTruckAnim::trump, true},
	                               {&m_pMagnet, kChunkBank, ChunkAnim::magnet, false},
	                               {&m_pSpring, kChunkBank, ChunkAnim::spring_rest, false}};
	for (CAttachActor*& fish : m_pFish)
		parts.push_back({&fish, kChunkBank, ChunkAnim::fish, false});
	for (const PartSpec& spec : parts)
	{
		CAttachActor* part = PooledPiece::Take(*this, *spec.part);
		if (!part || !part->Load(spec.bank, true))
			return false;
		part->SetAnimation(spec.anim, 1, true);
		part->InitActorColBox();
		// The horn alone starts as a target for the hero's aim. The box gets its mask in phase 3,
		// when it stands ready to be knocked.
		if (!spec.aimable)
			part->m_nAutoAimingMask = 0;
	}
	for (auto& effect : m_pDeadEffect)
	{
		effect = std::make_unique<AnimObject2D>();
		if (!effect->Load(kEffectBank))
			return false;
		effect->m_bAnimating = true;
		effect->m_bVisible = false;
	}
	return true;
}

bool CChunkManager::Release()
{
	for (CAttachActor** part : {&m_pBox, &m_pTrump, &m_pMagnet, &m_pSpring})
		PooledPiece::RemoveAndGive(*part);
	for (CAttachActor*& fish : m_pFish)
		PooledPiece::RemoveAndGive(fish);
	for (auto& effect : m_pDeadEffect)
		effect.reset();
	return true;
}

void CChunkManager::Reset()
{
	if (m_pBox)
	{
		m_pBox->SetGroundResponse(false);
		m_pBox->m_nAutoAimingMask = 0;
		m_pBox->SetHitFromAbove(false);
	}
	m_nMagnetPhase = 0;
	m_nBoxPhase = 1;
	m_bLevelEndCalled = false;
	CLevelActor::Reset();
}

void CChunkManager::Activate()
{
	ActivateAttchedActor(true);
	CLevelActor::Activate();
	ChangeState(CChunkStateInit::GetSingletonPtr());
}

void CChunkManager::InActivate()
{
	CLevelActor::InActivate();
	ActivateAttchedActor(false);
}

// Holds the boss active until the death walk has reached its end, wherever the given point lies;
// from then on the base test decides.
bool CChunkManager::CheckInActivate(float cx, float cy)
{
	return m_bFinished && CActor::CheckInActivate(cx, cy);
}

void CChunkManager::ActivateAttchedActor(bool on)
{
	// The box is the first part LoadRes takes, so a null box stands for parts that are not there.
	// Update relies on the same test.
	if (!m_pBox)
		return;
	if (!on)
	{
		for (CAttachActor* part : {m_pBox, m_pTrump, m_pMagnet})
		{
			part->InActivate();
			RemoveBody(part);
		}
		for (CAttachActor* fish : m_pFish)
		{
			fish->InActivate();
			RemoveBody(fish);
		}
		return;
	}
	auto start = [](CAttachActor* part, int anim, int loops, float x, float y, bool place)
	{
		part->Activate();
		AddBody(part);
		part->SetAnimation(anim, loops, true);
		if (place)
			part->SetPosition(x, y, 0.f);
		part->m_bAnimating = true;
		part->ChangeState(AttachActorStateInit::GetSingletonPtr());
	};
	const auto gx = static_cast<float>(m_Tuning.goodsInitPosX),
	           gy = static_cast<float>(m_Tuning.goodsInitPosY);
	start(m_pBox, ChunkAnim::box_stand, 1, gx, gy, true);
	start(m_pTrump, LvScraptonGarbageTruckAnim::trump, -1, gx, gy, true);
	start(m_pMagnet, ChunkAnim::magnet, 1, static_cast<float>(m_Tuning.magnetInitPosX),
	      static_cast<float>(m_Tuning.magnetInitPosY), true);
	start(m_pSpring, ChunkAnim::spring_rest, 1, static_cast<float>(m_Tuning.springInitPosX),
	      static_cast<float>(m_Tuning.springInitPosY), true);
	for (CAttachActor* part : {m_pBox, m_pMagnet, m_pSpring})
	{
		part->SetCollisionType(2);
		part->SetGroundResponse(false);
	}
	m_pTrump->SetGroundResponse(false);
	m_pTrump->m_bVisible = false;
	for (CAttachActor* fish : m_pFish)
	{
		// Fish get no place here: they wait unseen until VolleyStep sets each at the mouth.
		start(fish, ChunkAnim::fish, 1, 0.f, 0.f, false);
		fish->m_bVisible = false;
		fish->SetBounceFactor(0.2f);
	}
}

// A null actor touches nothing, so loops over the heroes can pass an empty slot without a test of
// their own.
bool CChunkManager::IsTwoActorsTouched(CActor* a, CActor* b)
{
	return a && b && a->GetActorColBoxInWorld().isRectCollided(b->GetActorColBoxInWorld());
}

// Picks the hero the horn is meant for. Heroes count as in the arena when they stand right of
// chunkInitPosX - 1200: with 5000 there, x 3900 counts and x 3800 does not. With nobody inside the
// answer is hero 0.
int CChunkManager::GetRandTarget()
{
	const int count = HeroCount();
	if (count <= 1)
		return 0;
	int inArena = 0, last = 0;
	for (int i = 0; i < count; ++i)
		if (Hero(i) && Hero(i)->GetX() > static_cast<float>(m_Tuning.chunkInitPosX - 1200))
		{
			++inArena;
			last = i;
		}
	if (inArena == 0)
		return 0;
	if (inArena == 1)
		return last == 0 ? 0 : 1;
	return Math::Rand() % count;
}

// Restarts one crash animation at the point, with its sound and a camera shake on each call. The
// index must lie in 0 to 2, which the modulo in DeathWalk ensures.
void CChunkManager::ShowDeadEffect(int index, float x, float y)
{
	AnimObject2D* effect = m_pDeadEffect[static_cast<std::size_t>(index)].get();
	if (!effect)
		return;
	effect->SetAnimation(0, 1, true);
	effect->m_bVisible = true;
	effect->GetRenderFX().SetScale(1.3f, 1.3f);
	effect->m_fPosX = x;
	effect->m_fPosY = y;
	effect->m_fPosZ = 0.f;
	Sfx::Play(SoundId::CRASH2);
	if (Camera* camera = CameraOf(Level()))
		camera->ShakeMe(1);
}

// With three effects used in turn, a gap of 150 means that an effect is restarted no sooner than
// 450 after its last start.
bool CChunkManager::IfCanShowEffect()
{
	return Now() - m_nDeadEffectTime >= CHUNK_TIME_DEAD_EFFECT;
}

void CChunkManager::TakeBoxHit()
{
	// The result is cut to a whole number: 10 hit points less a factor of 1.5 give 8.5, stored as
	// 8.
	SetHP(static_cast<int>(static_cast<float>(GetHP()) - CWeaponInfo::EnemyMultiple(Level())));
}

bool CChunkManager::IsPatrolling()
{
	return GetHP() <= GetMaxHP() - m_Tuning.chunkMoveHitNumber * m_Tuning.chunkMoveHitNumber;
}

// The limit is measured in box hits, since TakeBoxHit takes the same factor each time. With 20 hit
// points at most, a hit number of 5 and a factor of 2, it holds from 10 downwards.
bool CChunkManager::IsFiringEndlessly()
{
	return static_cast<float>(GetHP()) <=
	       static_cast<float>(GetMaxHP()) -
	           static_cast<float>(m_Tuning.chunkShootHitNumber) * CWeaponInfo::EnemyMultiple(Level());
}

// Alternates two animations and acts only when one has ended: after the open mouth a fish leaves,
// after the spit the next fish is chosen. The shoot state calls it each update and watches
// m_bVolleyDone.
void CChunkManager::VolleyStep()
{
	if (!HasEnded())
		return;
	// Read before SetAnimation and handed to the next animation, so the time already run is
	// carried over and the rhythm does not drift.
	const float over = m_fAnimTime;
	if (m_nAnim == ChunkAnim::heap_mouth_open)
	{
		// Each later fish is slowed less: the divisors run 1, 1.5, 2.25 and so on. With the same
		// starting speed it gets 1.5 times as far sideways as the one before until it stops, which
		// spreads the volley. Fish 0 starts the row again.
		m_fAccelDivisor = m_nFishIndex == 0 ? 1.f : m_fAccelDivisor * 1.5f;
		CAttachActor* fish = m_pFish[static_cast<std::size_t>(m_nFishIndex)];
		fish->SetAnimation(ChunkAnim::fish, -1, true);
		fish->SetPosition(static_cast<float>(GetActorColBox().UpperLeftCorner.X) + m_fPosX, m_fPosY - 80.f,
		                  0.f);
		fish->SetV(static_cast<float>(m_Tuning.fishMoveSpeedX), static_cast<float>(m_Tuning.fishMoveSpeedY));
		fish->SetA(static_cast<float>(m_Tuning.fishAcceSpeedX) / m_fAccelDivisor,
		           static_cast<float>(m_Tuning.fishAcceSpeedY));
		fish->m_bVisible = true;
		Sfx::Play(SoundId::PUKE5);
		SetAnimation(ChunkAnim::heap_spat, 1, true);
		SetAnimationTime(over);
		return;
	}
	// While firing endlessly the index wraps from 6 to 0 and the volley is not marked done, so a
	// fish is reused wherever it is by then. Otherwise the index climbs to 6, and after that
	// seventh fish the volley ends.
	if (IsFiringEndlessly())
		m_nFishIndex = (m_nFishIndex + 1) % FISH_NUM;
	else if (m_nFishIndex <= FISH_NUM - 2)
		++m_nFishIndex;
	else
	{
		m_nFishIndex = 0;
		m_bVolleyDone = true;
		return;
	}
	SetAnimation(ChunkAnim::heap_mouth_open, 1, true);
	SetAnimationTime(over);
}

void CChunkManager::StartDeathWalk()
{
	ClearHittedState();
	// Beaten: crossed eyes and a slack mouth as it totters off, not its
	// pushing grin.
	SetAnimation(ChunkAnim::heap_beaten, -1, true);
	m_nDeadEffectTime = Now();
	m_nDeadEffectIndex = 0;
	ShowDeadEffect(0, m_fPosX + 60.f, m_fPosY - 170.f);
	SetFace2(true);
	SetV(-CHUNK_DEAD_MOVE_SPEED_X, 0.f);
	m_nDeadStep = 0;
	// DeathWalk measures its first three turns from here, so this has to be set before its first
	// step.
	m_fDeadStartX = m_fPosX;
}

// Walks by steps 0 to 3. From a start at x 5000 it goes left to 4280, right to 5000, left to 4720,
// and then right until chunkInitPosX + 450, where the level ends.
void CChunkManager::DeathWalk()
{
	if (IfCanShowEffect())
	{
		m_nDeadEffectIndex = (m_nDeadEffectIndex + 1) % DEAD_EFFECT_NUM;
		ShowDeadEffect(m_nDeadEffectIndex, IsFace2Right() ? m_fPosX + 60.f : m_fPosX - 60.f, m_fPosY - 170.f);
		m_nDeadEffectTime = Now();
	}
	auto turn = [this](bool right, int next)
	{
		// The facing flag is true for a walk to the left, the same pairing StartDeathWalk uses.
		SetFace2(!right);
		SetV(right ? CHUNK_DEAD_MOVE_SPEED_X : -CHUNK_DEAD_MOVE_SPEED_X, 0.f);
		m_nDeadStep = next;
	};
	switch (m_nDeadStep)
	{
	case 0:
		if (m_fPosX <= m_fDeadStartX - 720.f)
			turn(true, 1);
		break;
	case 1:
		if (m_fPosX >= m_fDeadStartX)
			turn(false, 2);
		break;
	case 2:
		if (m_fPosX <= m_fDeadStartX - 280.f)
			turn(true, 3);
		break;
	default:
		if (m_fPosX >= static_cast<float>(m_Tuning.chunkInitPosX + 450))
		{
			// Lets CheckInActivate release the heap from now on. The step stays at 3, so this
			// branch can run again on later frames; only the level's end needs a guard.
			m_bFinished = true;
			SetHP(0);
			// Ending the level stops every sound and flushes achievements: once.
			if (!m_bLevelEndCalled)
			{
				m_bLevelEndCalled = true;
				if (IActorLevel* level = Level())
				{
					ILevelSetPieces::Pass(level, SetPieceEvent::BossBeaten);
					level->EndLevel(level->GetLevelId() + 1, 1, true);
				}
			}
		}
		break;
	}
}

// A hero gets the message on each frame he touches the spring, while the sound is played just when
// the press begins. It also runs during the death walk, so the spring keeps working then.
void CChunkManager::UpdateSpring()
{
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (!IsTwoActorsTouched(hero, m_pSpring))
			continue;
		if (!Is(m_pSpring, ChunkAnim::spring_pressed))
		{
			m_pSpring->SetAnimation(ChunkAnim::spring_pressed, 1, true);
			Sfx::Play(SoundId::WORMHOP);
		}
		RQ_MESSAGE_PACK msg;
		msg.nTag = RQ_MESSAGE_TAG_CHUNK;
		msg.nKind = SPRING_MESSAGE_KIND;
		msg.nParam1 = m_pSpring->GetActorColBoxInWorld().UpperLeftCorner.Y;
		msg.nParam2 = 0;
		msg.pSender = m_pSpring;
		hero->ReceiveMsg(msg);
	}
	if (Is(m_pSpring, ChunkAnim::spring_pressed) && m_pSpring->HasEnded())
		m_pSpring->SetAnimation(ChunkAnim::spring_release, 1, true);
	else if (Is(m_pSpring, ChunkAnim::spring_release) && m_pSpring->HasEnded())
		m_pSpring->SetAnimation(ChunkAnim::spring_rest, 1, true);
	// The spring is advanced here and not with the other parts at the end of Update. A press that
	// ends now is still seen as ended by UpdateBoxOnSpring in this frame; advanced later, the
	// lines above would swap in the release first and the box would miss its throw.
	m_pSpring->Update();
}

void CChunkManager::UpdatePatrol()
{
	if (!IsPatrolling())
		return;
	// Halts the heap at an edge. A start time of 0 means no wait is running; once Now() has moved
	// on by 2000 the heap gets the given speed and the time is cleared for the next edge.
	auto pause = [this](float vx)
	{
		m_V.set(0.f, 0.f);
		if (m_nWaitStartTime == 0)
			m_nWaitStartTime = Now();
		else if (Now() - m_nWaitStartTime > 1999)
		{
			m_V.set(vx, static_cast<float>(m_Tuning.chunkMoveSpeedY));
			m_nWaitStartTime = 0;
		}
	};
	// Each edge sends the heap back the other way. Between them a heap at a standstill sets off to
	// the left, which is how the patrol begins.
	if (m_fPosX >= static_cast<float>(m_Tuning.chunkMoveRightX))
		pause(-static_cast<float>(m_Tuning.chunkMoveSpeedX));
	else if (m_fPosX <= static_cast<float>(m_Tuning.chunkMoveLeftX))
		pause(static_cast<float>(m_Tuning.chunkMoveSpeedX));
	else if (m_V.X == 0.f)
		m_V.set(-static_cast<float>(m_Tuning.chunkMoveSpeedX), static_cast<float>(m_Tuning.chunkMoveSpeedY));
}

// Throws the horn up and sideways after a hero's hit or a thrown box. The flip makes it harmless
// to HurtHeroes, and the cleared mask keeps the box from knocking it again while they still
// overlap. Phase 3 leaves the fall to UpdateMagnet.
void CChunkManager::KnockTrump(float vx, bool ownSound)
{
	m_nMagnetPhase = 3;
	m_pTrump->SetV(vx, -static_cast<float>(m_Tuning.trumpMoveSpeedY));
	m_pTrump->m_nFlags |= CEL_FLIP_Y;
	m_pTrump->SetGroundResponse(false);
	if (ownSound)
		m_pTrump->playSound(SoundId::PYOONG, false, false, false, 0);
	else
		Sfx::Play(SoundId::PYOONG);
	m_pTrump->m_nAutoAimingMask = 0;
}

// Zero speed alone would also fit the horn just released by the magnet; ground response is on at
// that moment, which tells the two apart.
bool CChunkManager::TrumpRests() const
{
	return m_pTrump->m_bVisible && !m_pTrump->RespondsToGround() && m_pTrump->GetV().X == 0.f &&
	       m_pTrump->GetV().Y == 0.f;
}

void CChunkManager::RestTrumpOnFloor()
{
	if (!m_pTrump->m_bVisible || m_pTrump->RespondsToGround() || m_pTrump->GetV().Y <= 0.f)
		return;
	const auto bottom = static_cast<float>(m_pTrump->GetActorColBoxInWorld().LowerRightCorner.Y);
	if (bottom < kLandedY)
		return;
	// Lifts the horn by what it overshot: a bottom edge at 1812 moves it up by 12. Zero speed and
	// acceleration then make TrumpRests true.
	m_pTrump->SetPosition(m_pTrump->GetX(), m_pTrump->GetY() - (bottom - kLandedY), 0.f);
	m_pTrump->SetV(0.f, 0.f);
	m_pTrump->SetA(0.f, 0.f);
	// Lying there it is no target for the hero's aim.
	m_pTrump->m_nAutoAimingMask = 0;
	Sfx::Play(SoundId::BONK8);
}

// Update calls this after the knocks, so a horn struck in the same frame is already flipped and
// does no harm.
void CChunkManager::HurtHeroes()
{
	for (int i = 0; i < HeroCount(); ++i)
	{
		CWorm* hero = Hero(i);
		if (IsTwoActorsTouched(hero, this))
			Hurt(this, hero, ATTACK_CHUNK);
		// A horn knocked upside down or lying on the floor no longer hurts.
		if (!(m_pTrump->m_nFlags & CEL_FLIP_Y) && !TrumpRests() && IsTwoActorsTouched(hero, m_pTrump))
			Hurt(this, hero, ATTACK_TRUMP);
	}
}

// Has to be called every frame on the way, since the call that finds the magnet at home is the one
// that stops it.
void CChunkManager::MagnetReturns()
{
	if (m_pMagnet->GetX() < static_cast<float>(m_Tuning.magnetInitPosX))
		m_pMagnet->SetV(static_cast<float>(m_Tuning.goodsMoveSpeedX), 0.f);
	else
		m_pMagnet->SetV(0.f, 0.f);
}

// Chooses the next load. A new box comes only when the last one is gone (phase 0); while it is
// still in play the horn is brought, with its aim mask and upright pose restored and a new target
// chosen.
void CChunkManager::ReloadAtHome()
{
	const auto gx = static_cast<float>(m_Tuning.goodsInitPosX),
	           gy = static_cast<float>(m_Tuning.goodsInitPosY);
	m_pMagnet->SetV(0.f, 0.f);
	if (m_nBoxPhase == 0)
	{
		m_pBox->m_bVisible = true;
		m_pBox->SetPosition(gx, gy, 0.f);
		m_pBox->SetV(0.f, 0.f);
		m_pBox->SetA(0.f, 0.f);
		m_pBox->SetGroundResponse(false);
		m_pBox->m_nAutoAimingMask = 0;
		m_pBox->SetHitFromAbove(false);
		m_nBoxPhase = 1;
		m_nMagnetPhase = 0;
		return;
	}
	// The horn left on the floor goes in a puff, not a cut.
	if (TrumpRests())
		if (IActorLevel* level = Level())
			level->PlayEffect(CEffect::EFFECT_SMOKE, m_pTrump->GetX(), m_pTrump->GetY());
	// Moved only after the test and the puff above, which need the horn's old speed and place.
	m_pTrump->m_bVisible = true;
	m_pTrump->SetPosition(gx, gy, 0.f);
	m_pTrump->SetV(0.f, 0.f);
	m_pTrump->SetA(0.f, 0.f);
	m_pTrump->SetGroundResponse(false);
	m_pTrump->SetHitFromAbove(false);
	m_pTrump->m_nAutoAimingMask = 0xFFFFFFFFu;
	m_pTrump->m_nFlags &= ~CEL_FLIP_Y;
	m_nMagnetPhase = 1;
	m_pTarget = Hero(GetRandTarget());
}

void CChunkManager::UpdateMagnet()
{
	const auto carry = -static_cast<float>(m_Tuning.goodsMoveSpeedX);
	const auto gravity = static_cast<float>(m_Tuning.goodsGravityY);
	switch (m_nMagnetPhase)
	{
	case 0:
		m_pBox->SetV(carry, 0.f);
		m_pMagnet->SetV(carry, 0.f);
		if (m_pBox->GetX() <= static_cast<float>(m_Tuning.boxMoveLeftX))
		{
			m_pBox->SetV(0.f, 0.f);
			m_pBox->SetGroundResponse(true);
			m_nMagnetPhase = 2;
			m_nBoxPhase = 2;
		}
		break;
	case 1:
	{
		m_pTrump->SetV(carry, 0.f);
		m_pMagnet->SetV(carry, 0.f);
		// Hero 0 stands in when no target was stored; with no hero at all the horn is let go at
		// once.
		CActor* target = m_pTarget ? m_pTarget : Hero(0);
		if (!target || m_pTrump->GetX() <= target->GetX())
		{
			m_pTrump->SetV(0.f, 0.f);
			m_pTrump->SetGroundResponse(true);
			m_nMagnetPhase = 3;
		}
		break;
	}
	case 2:
		// Passing the floor height counts as landing even if no ground contact was noted. The box
		// then becomes a standing one and the magnet is free to reload.
		if (m_pBox->WasHitFromAbove() || m_pBox->GetY() > kLandedY)
		{
			m_nMagnetPhase = 4;
			m_nBoxPhase = 3;
		}
		else
			m_pBox->SetA(0.f, gravity);
		MagnetReturns();
		break;
	case 3:
		RestTrumpOnFloor();
		if (m_pTrump->GetY() > kLostY || TrumpRests())
			m_nMagnetPhase = 4;
		else if (!m_pTrump->HasAttacker())
			m_pTrump->SetA(0.f, gravity);
		MagnetReturns();
		break;
	default:
		RestTrumpOnFloor();
		if (m_pMagnet->GetX() < static_cast<float>(m_Tuning.magnetInitPosX))
			m_pMagnet->SetV(static_cast<float>(m_Tuning.goodsMoveSpeedX), 0.f);
		else
			ReloadAtHome();
		break;
	}
}

// The first call after a knock sets direction and speed, and later calls watch for the end of the
// roll. It must run in the frame of the hit, because it reads who struck the box.
void CChunkManager::UpdateRollingBox()
{
	const auto gravity = static_cast<float>(m_Tuning.goodsGravityY);
	if (!Is(m_pBox, ChunkAnim::box_roll))
	{
		const AttackerInfo& hit = m_pBox->GetAttackerInfo(0);
		// The box rolls the way its attacker faces; without an attacker it goes left and so out of
		// play.
		const bool right = hit.pAttacker && hit.pAttacker->IsFace2Right();
		m_pBox->SetAnimation(ChunkAnim::box_roll, 1, true);
		const auto speed = static_cast<float>(m_Tuning.boxRollSpeedX),
		           slow = static_cast<float>(m_Tuning.boxRollSlowDownX);
		m_pBox->SetV(right ? speed : -speed, 0.f);
		m_pBox->SetA(right ? -slow : slow, gravity);
		if (!right)
		{
			// Knocked away from the spring it rolls out of the arena on the
			// floor, unslowed, and falls where the floor ends: dropping it
			// through the floor where it stood showed it sinking into the ground.
			m_pBox->SetA(0.f, gravity);
			m_nBoxPhase = 5;
			return;
		}
	}
	// A box rolling right has its slowing directed left. Once the speed reaches zero or turns, it
	// stands again in phase 3 and can be knocked anew, so several hits may be needed. Coming
	// within 50 of the spring's start position ends the roll in phase 6 instead.
	const zov::core::vector2df v = m_pBox->GetV(), a = m_pBox->GetA();
	if (m_pBox->GetX() >= static_cast<float>(m_Tuning.springInitPosX - 50))
	{
		m_pBox->SetV(0.f, 0.f);
		m_pBox->SetA(0.f, gravity);
		m_nBoxPhase = 6;
	}
	else if ((v.X <= 0.f && a.X < 0.f) || (v.X >= 0.f && a.X > 0.f) || v.X == 0.f)
	{
		m_pBox->SetV(0.f, 0.f);
		m_pBox->SetA(0.f, gravity);
		m_nBoxPhase = 3;
	}
}

// The box drops under gravity until the spring is pressed, by the box or by a hero. It is then
// held at the spring's upper left corner, and when the press has ended it is thrown straight up.
void CChunkManager::UpdateBoxOnSpring()
{
	const bool touching = IsTwoActorsTouched(m_pBox, m_pSpring);
	if (touching && !Is(m_pSpring, ChunkAnim::spring_pressed))
	{
		m_pSpring->SetAnimation(ChunkAnim::spring_pressed, 1, true);
		Sfx::Play(SoundId::WORMHOP);
	}
	if (!Is(m_pSpring, ChunkAnim::spring_pressed))
		return;
	if (m_pSpring->HasEnded())
	{
		m_pBox->SetV(0.f, -static_cast<float>(m_Tuning.boxSpringSpeedY));
		m_nBoxPhase = 7;
		return;
	}
	const zov::core::rect<int> spring = m_pSpring->GetActorColBoxInWorld();
	m_pBox->SetV(0.f, 0.f);
	m_pBox->SetPosition(static_cast<float>(spring.UpperLeftCorner.X),
	                    static_cast<float>(spring.UpperLeftCorner.Y), 0.f);
}

void CChunkManager::UpdateBox()
{
	switch (m_nBoxPhase)
	{
	case 0:
		m_pBox->m_bVisible = false;
		break;
	case 1:
		if (!Is(m_pBox, ChunkAnim::box_carried))
			m_pBox->SetAnimation(ChunkAnim::box_carried, -1, true);
		break;
	case 2:
		if (!Is(m_pBox, ChunkAnim::box_roll))
			m_pBox->SetAnimation(ChunkAnim::box_roll, -1, true);
		break;
	case 3:
		if (!Is(m_pBox, ChunkAnim::box_stand))
			m_pBox->SetAnimation(ChunkAnim::box_stand, 1, true);
		// Only a standing box can be aimed at; Update accepts a knock in this phase alone.
		m_pBox->m_nAutoAimingMask = 0xFFFFFFFFu;
		break;
	case 4:
		UpdateRollingBox();
		break;
	case 5:
		if (m_pBox->HasEnded())
			m_pBox->SetAnimation(ChunkAnim::box_roll, 1, true);
		if (m_pBox->GetY() > kLostY)
		{
			m_pBox->m_bVisible = false;
			m_nBoxPhase = 0;
		}
		break;
	case 6:
		UpdateBoxOnSpring();
		break;
	case 7:
		if (!Is(m_pBox, ChunkAnim::box_carried))
			m_pBox->SetAnimation(ChunkAnim::box_carried, -1, true);
		// Without this the ground could stop the thrown box on its way. One that misses the heap
		// is given up below boxMoveDownY, and the next reload brings another.
		m_pBox->SetGroundResponse(false);
		if (m_pBox->GetY() > static_cast<float>(m_Tuning.boxMoveDownY))
			m_nBoxPhase = 0;
		break;
	default:
		// Phase 8. The hit is reported when the crash animation has ended, not on contact, and
		// phase 0 then asks for a new box.
		if (!Is(m_pBox, ChunkAnim::box_crash))
		{
			m_pBox->SetAnimation(ChunkAnim::box_crash, 1, true);
			m_pBox->SetV(0.f, 0.f);
			m_pBox->SetA(0.f, 0.f);
		}
		else if (m_pBox->HasEnded())
		{
			m_bHitByBox = true;
			m_pBox->m_bVisible = false;
			m_nBoxPhase = 0;
		}
		break;
	}
}

void CChunkManager::UpdateFish()
{
	for (CAttachActor* fish : m_pFish)
	{
		if (!fish->m_bVisible)
			continue;
		for (int i = 0; i < HeroCount(); ++i)
			if (IsTwoActorsTouched(Hero(i), fish))
				Hurt(this, Hero(i), ATTACK_FISH);
		// Fish fly left while being slowed; when the sideways speed is used up it is held at zero,
		// so they drop straight down instead of turning back.
		if (fish->GetV().X >= 0.f)
		{
			fish->SetV(0.f, fish->GetV().Y);
			fish->SetA(0.f, static_cast<float>(m_Tuning.fishAcceSpeedY));
		}
		if (fish->GetY() >= kLostY)
		{
			fish->SetV(0.f, 0.f);
			fish->SetA(0.f, 0.f);
			fish->SetGroundResponse(true);
			fish->SetHitFromAbove(false);
			fish->m_bVisible = false;
		}
	}
}

// Order matters: hits and contacts set the phases first, the magnet and box then act on them, and
// the heap and its parts are updated last.
void CChunkManager::Update(float ms)
{
	if (!m_bActive || !m_pBox)
		return;
	UpdateSpring();
	// In the die state the fight stops: no phases, no damage, and the parts are hidden after each
	// base update. Only the spring and the crash effects go on.
	if (m_pCurrentState == CChunkStateDie::GetSingletonPtr())
	{
		for (auto& effect : m_pDeadEffect)
			effect->Update(FrameMs());
		CLevelActor::Update(ms);
		for (CAttachActor* part : {m_pBox, m_pTrump, m_pMagnet})
			part->m_bVisible = false;
		for (CAttachActor* fish : m_pFish)
			fish->m_bVisible = false;
		return;
	}
	UpdatePatrol();
	if (m_pBox->HasAttacker() && m_nBoxPhase == 3 && Is(m_pBox, ChunkAnim::box_stand))
		m_nBoxPhase = 4;
	if (m_pTrump->m_bVisible && m_pTrump->HasAttacker())
	{
		const CActor* by = m_pTrump->GetAttackerInfo(0).pAttacker;
		const auto speed = static_cast<float>(m_Tuning.trumpMoveSpeedX);
		KnockTrump(by && by->IsFace2Right() ? speed : -speed, true);
	}
	// The box knocks the horn away from itself. The mask test makes this happen once for each horn
	// brought.
	if (m_pTrump->m_bVisible && m_nBoxPhase == 7 && m_pTrump->m_nAutoAimingMask != 0 &&
	    IsTwoActorsTouched(m_pTrump, m_pBox))
	{
		const auto speed = static_cast<float>(m_Tuning.trumpMoveSpeedX);
		KnockTrump(m_pTrump->GetX() > m_pBox->GetX() ? -speed : speed, false);
	}
	HurtHeroes();
	if (IsTwoActorsTouched(this, m_pBox) && m_nBoxPhase == 7)
		m_nBoxPhase = 8;
	// Just the first hit is recorded until the flags are cleared. Weapons set a flag here and take
	// no hit points.
	if (HasAttacker() && !AnyHit())
	{
		m_LastAttacker = m_AttackerInfo;
		if (m_AttackerInfo.nAttackType == WP_WHIP)
			m_bHitByWhip = true;
		else if (m_AttackerInfo.nAttackType == WP_SHOOT || m_AttackerInfo.nAttackType == WP_PLASMA)
			m_bHitByGun = true;
	}
	UpdateMagnet();
	UpdateBox();
	UpdateFish();
	CLevelActor::Update(ms);
	for (CAttachActor* part : {m_pBox, m_pTrump, m_pMagnet})
		part->Update();
	for (CAttachActor* fish : m_pFish)
		fish->Update();
}

void CChunkManager::Draw()
{
	CLevelActor::Draw();
	// The parts are drawn after the heap and so appear in front of it, the crash effects last of
	// all.
	for (CAttachActor* part : {m_pSpring, m_pMagnet, m_pBox, m_pTrump})
		if (part)
			part->Draw();
	for (CAttachActor* fish : m_pFish)
		if (fish)
			fish->Draw();
	for (auto& effect : m_pDeadEffect)
		if (effect && effect->m_bVisible)
			effect->Draw();
}
