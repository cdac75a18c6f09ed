/*
 * Carries a pooled thing through the race tube from its hand-out to its return to the pool.
 * ResetIfPassed gives a free slot its kind, angle, distance and player; CheckActivate wakes it
 * when the camera comes near, Update tests it against its hero before the state runs, and
 * InActivate frees the slot. Distances fall as the race goes on, so what lies ahead has the
 * smaller number and depth is camera minus object. Two flags steer the rest: m_bPassed marks a
 * free slot, while m_bCollided ends further hits and switches a rock's drawing to its pieces.
 */
#include "AI/Space/CSpaceObject.h"
#include "Game/Achievements/CAchievements.h"
#include "core/zovMath.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Hero/WeaponInfo.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/CSpaceHUDObject.h"
#include "AI/Space/CSpaceObjectManager.h"
#include "AI/Space/CSpaceObjectStates.h"
#include "AI/Space/SpaceRace.h"
#include "Common/IPhonePad.h"
#include "Common/Math.h"
#include "Game/LevelData/SpriteBankTable.h"
#include "Sound/CSoundManager.h"
#include "core/quaternion.h"
#include "core/zovAssert.h"
#include "generated/Lv02SpaceAnim.h"
#include "generated/SoundIds.h"

#include <cmath>
#include <string>

namespace
{
constexpr const char* kSpaceObjectBank = "data/2d/lv02/space.celpack";
// Objects within this angle of the hero and 0..500 ahead of him hit him.
constexpr float kHitAngle = zov::core::PI / 8.f;
constexpr float kHitAhead = 500.f;
constexpr float kTubeRadius = 320.f;
constexpr float kFocal = 500.f;

struct Tilt
{
	float cosX, sinX, cosZ, sinZ;
};

// The tube is tilted by -15 degrees about the screen's x axis and rolled back
// by +15 about the view axis.
const Tilt& TubeTilt()
{
	// Computed on the first call and kept, since Project needs the same four values for each
	// object it places.
	static const Tilt t{std::cos(-zov::core::PI / 12.f), std::sin(-zov::core::PI / 12.f),
	                    std::cos(zov::core::PI / 12.f), std::sin(zov::core::PI / 12.f)};
	return t;
}
} // namespace

CSpaceObject::CSpaceObject()
{
	CSpaceObject::Init();
}

CSpaceObject::~CSpaceObject()
{
	CSpaceObject::Release();
}

bool CSpaceObject::Init()
{
	CActor::Init();
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_bAnimating = true;
	m_fTubeAngle = m_fDistance = m_fScale = 0.f;
	m_bCollided = false;
	m_bPassed = true;
	m_bBubbleCounted = false;
	// The pieces stay loaded and are only hidden, so a slot can be handed out again without
	// reading the bank anew. They are null until the record overload of Init has run.
	for (auto& piece : m_Pieces)
		if (piece)
		{
			piece->m_bAnimating = true;
			piece->m_bVisible = false;
		}
	return true;
}

bool CSpaceObject::Release()
{
	for (auto& piece : m_Pieces)
		piece.reset();
	return true;
}

bool CSpaceObject::Init(const short* record)
{
	// The record must hold at least WordCount words, whatever the kind.
	std::copy(record, record + ActorRecord::WordCount, m_Params);
	m_nClassID = record[ActorRecord::CLASS_ID];
	m_nID = record[ActorRecord::ID];
	const char* bank = SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(m_nClassID));
	if (!Load(bank ? bank : kSpaceObjectBank, true))
		return false;
	m_vStartPos.set(record[ActorRecord::POSX], record[ActorRecord::POSY]);
	m_bStartFace2Right = false;
	m_nStartAnimID = m_nStartFrameID = record[ActorRecord::FRAME_ID];
	if (m_nMaxHP == 0)
		m_nMaxHP = record[ActorRecord::HP_ID];
	RefreshLua();
	if (m_nClassID == kRock || m_nClassID == kBall)
		SetTagByClassId(m_nClassID);
	for (auto& piece : m_Pieces)
	{
		piece = std::make_unique<AnimObject2D>();
		if (!piece->Load(kSpaceObjectBank, true))
			return false;
		piece->m_bAnimating = true;
		piece->m_bVisible = false;
	}
	return true;
}

void CSpaceObject::RefreshLua()
{
	m_Tuning.ReadFromScript();
}

void CSpaceObject::SetTagByClassId(int id)
{
	// Kinds other than rock and ball get the neutral tag, which also clears the tag a reused slot
	// had from its last kind.
	m_Type = id == kRock   ? RQ_MESSAGE_TAG_SPACE_ROCK
	         : id == kBall ? RQ_MESSAGE_TAG_SPACE_BALL
	                       : RQ_MESSAGE_TAG_NONE;
}

void CSpaceObject::Reset()
{
	CActor::Reset();
	m_bPassed = true;
}

bool CSpaceObject::ResetIfPassed(int classId, float angle, float distance, int player)
{
	if (!m_bPassed)
		return false;
	// Init zeroes angle and distance and sets m_bPassed, so it has to run before the new placement
	// is written; called later it would free the slot at once.
	Init();
	m_nClassID = classId;
	SetTagByClassId(classId);
	m_fTubeAngle = angle;
	m_fDistance = distance;
	m_nPlayerIndex = player;
	m_bPassed = false;
	m_bBubbleCounted = false;
	return true;
}

float CSpaceObject::GetCameraPos(const IActorLevel* level, int player)
{
	return SpaceRace::GetCameraPos(level, player);
}

bool CSpaceObject::CheckActivate(float, float)
{
	if (m_bPassed || m_bActive)
		return false;
	// True once the depth is below cameraMaxDistance. With the camera at -1000 and a limit of
	// 5000, an object at -5900 wakes and one at -6100 waits.
	return m_fDistance > GetCameraPos(Level(), m_nPlayerIndex) - m_Tuning.race.cameraMaxDistance;
}

void CSpaceObject::Activate()
{
	CActor::Activate();
	if (m_nClassID == kBall && m_Pieces[1])
	{
		// The ball alone uses piece 1 while it flies, as its halo; Update turns it and Draw lays
		// it over the ball.
		m_Pieces[1]->SetAnimation(Lv02SpaceAnim::halo, 1, true);
		m_Pieces[1]->m_bVisible = true;
		m_fHaloRotation = 0.f;
	}
	ChangeState(CSpaceObjectStateInit::GetSingletonPtr());
}

bool CSpaceObject::IsAnyPieceVisible() const
{
	for (const auto& piece : m_Pieces)
		if (piece && piece->m_bVisible)
			return true;
	return false;
}

bool CSpaceObject::CheckInActivate(float, float)
{
	// A visible piece keeps the object awake, so a broken rock's pieces can finish even when the
	// camera has gone by.
	if (m_bPassed || !m_bActive || IsAnyPieceVisible())
		return false;
	return m_fDistance > GetCameraPos(Level(), m_nPlayerIndex) - SpaceRace::kNearDepth;
}

void CSpaceObject::InActivate()
{
	CActor::InActivate();
	// Frees the slot: the manager's next ResetIfPassed may turn it into another kind.
	m_bPassed = true;
	if (m_nClassID == kBubble && !m_bCollided && !m_bBubbleCounted)
	{
		if (CSpaceHUDObject* hud = SpaceRace::Hud(Level()))
			hud->ComboBreak(m_nPlayerIndex);
		m_bBubbleCounted = true;
	}
}

void CSpaceObject::SetPosition(float x, float y, float z)
{
	CActor::SetPosition(x, y, z);
	// The race draws far before near.
	m_fDepth = z;
}

void CSpaceObject::StartAnimation()
{
	switch (m_nClassID)
	{
	case kRock:
		SetAnimation(Lv02SpaceAnim::rock, -1, true);
		break;
	case kBubble:
		SetAnimation(Lv02SpaceAnim::bubble, -1, true);
		break;
	case kBall:
		SetAnimation(Lv02SpaceAnim::ball, -1, true);
		break;
	case kShield:
		SetAnimation(Lv02SpaceAnim::shield, -1, true);
		break;
	default:
		break;
	}
}

// Turns a tube angle and a depth into a screen place and scale by tilting the point about x,
// dividing by its depth and rolling it about the view axis. The stored z is the distance along the
// race, not the depth d.
void CSpaceObject::Project(float angle, float d)
{
	// Written as a negated comparison so that a NaN depth is rejected too. The old position stays;
	// the zero scale is what keeps Draw from showing it.
	if (!(d >= SpaceRace::kNearDepth))
	{
		m_fScale = 0.f;
		return;
	}
	const Tilt& t = TubeTilt();
	// Takes off the 15 degrees that the roll below adds back, so the roll moves only the shift
	// that comes from the tilt.
	const float a = angle - zov::core::PI / 12.f;
	const float x0 = kTubeRadius * std::cos(a);
	const float y0 = kTubeRadius * std::sin(a);
	// The tilt hinges at depth 500. There z0 is 0 and the scale is 1, so angle 0 lands at (320,
	// 0); at depth 1000, z1 is about 983 and the scale about 0.51.
	const float z0 = d - kFocal;
	const float y1 = z0 * t.sinX + y0;
	const float z1 = z0 * t.cosX + kFocal;
	m_fScale = kFocal / z1;
	const float sx = (x0 * t.cosZ - y1 * t.sinZ) * kFocal / z1;
	const float sy = (x0 * t.sinZ + y1 * t.cosZ) * kFocal / z1;
	SetPosition(sx, sy, m_fDistance);
}

void CSpaceObject::CalculatePosAndScale()
{
	Project(m_fTubeAngle, GetCameraPos(Level(), m_nPlayerIndex) - m_fDistance);
}

bool CSpaceObject::IsCollideWithHero()
{
	const CFlyWorm* hero = SpaceRace::Hero(Level(), m_nPlayerIndex);
	if (!hero || m_bCollided)
		return false;
	// Negative while the object is still ahead. With the hero at -1000, an object at -1300 gives
	// -300 and can hit, while one at -900 gives 100 and is already behind him.
	const float dz = m_fDistance - hero->Distance();
	return std::fabs(hero->TubeAngle() - m_fTubeAngle) < kHitAngle && dz >= -kHitAhead && dz <= 0.f;
}

int CSpaceObject::IsCollideWithCrow()
{
	const CSpaceGorVane* rival = SpaceRace::Rival(Level());
	if (!rival || m_bCollided)
		return 0;
	// The three kinds other than rock share the codes 2 and 8; the range test relies on their
	// class ids being consecutive.
	const bool rock = m_nClassID == kRock;
	if (!rock && (m_nClassID < kBubble || m_nClassID > kShield))
		return 0;
	// Below zero while the object lies ahead of the rival.
	const float h = m_fDistance - rival->m_fDistance;
	const float turn = rival->IsAngleDecreasing() ? -zov::core::PI / 320.f : zov::core::PI / 320.f;
	// A rival that stands still predicts nothing.
	const float ahead = rival->Speed() != 0.f ? (h + 200.f) / rival->Speed() : 0.f;
	// The rival's angle when it will be 200 short of the object, if it keeps its speed and turning
	// direction. With h at -800 and a speed of -600, ahead is 1 and the angle shifts by 30 * PI /
	// 320, about 0.29.
	const float p = rival->m_fTubeAngle + ahead * turn * 30.f;
	const float u = std::fabs(rival->m_fTubeAngle - m_fTubeAngle);
	const float v = std::fabs(p - m_fTubeAngle);
	int result = 0;
	if (rock)
	{
		if (v < zov::core::PI / 16.f && h >= -m_Tuning.rockAvoidDistance && h <= -200.f)
			result = 1;
	}
	else if (v < zov::core::PI / 16.f && h >= -m_Tuning.ballAvoidDistance &&
	         h <= -m_Tuning.ballCollideDistance)
		result = 2;
	// Tested last so that a hit replaces a warning: at h exactly -200 both ranges apply. It uses
	// the rival's present angle, not the predicted one, and a margin four times narrower.
	if (u < zov::core::PI / 64.f && h >= -200.f && h <= 0.f)
		result = rock ? 4 : 8;
	return result;
}

void CSpaceObject::Response()
{
	CFlyWorm* hero = SpaceRace::Hero(Level(), m_nPlayerIndex);
	CSpaceHUDObject* hud = SpaceRace::Hud(Level());
	// Keeps the index inside the HUD's two counters.
	const int player = m_nPlayerIndex & 1;
	switch (m_nClassID)
	{
	case kBall:
		if (hero)
		{
			hero->GoInsane(m_Tuning.race.wormInsaneSpeed);
			hero->SetInvincible(static_cast<float>(m_Tuning.race.insaneSpeedDuration));
			hero->playSound(SoundId::WOAHNELI, true, true, true, 0);
		}
		// Must be hidden here: Update leaves a collided ball alone, and a halo still visible would
		// make CheckInActivate refuse for good.
		if (m_Pieces[1])
			m_Pieces[1]->m_bVisible = false;
		break;
	case kShield:
		if (hud)
			++hud->m_nShieldCount[player];
		if (IActorLevel* level = Level())
			if (IPhonePad* pad = level->GetPad())
				pad->SetButtonMode(BUTTON_MODE_TILT_2);
		Sfx::Play(SoundId::GROOVY1);
		break;
	case kBubble:
	{
		if (hud)
			++hud->m_nBubbleCount[player];
		// The object's own player collects the bubble.
		CAchievements::AddBubblesCounter(m_nPlayerIndex);
		static constexpr const char* kDrips[] = {SoundId::DRIP1, SoundId::DRIP2, SoundId::DRIP3,
		                                         SoundId::DRIP4};
		Sfx::Play(kDrips[Math::Rand() % 4]);
		m_bBubbleCounted = true;
		break;
	}
	default:
		break;
	}
	// Set before the manager is told. Its search runs over the whole pool, this object included,
	// and IsNeedSetCollided passes over what has already collided, so the search goes on to the
	// twin.
	m_bCollided = true;
	SetCollidedInManager();
}

bool CSpaceObject::HitHero()
{
	// Success also means that the hero exists, which is why he is used below without a null check.
	if (!IsCollideWithHero())
		return false;
	CFlyWorm* hero = SpaceRace::Hero(Level(), m_nPlayerIndex);
	if (m_nClassID == kRock)
	{
		// An invincible hero takes no damage, yet the rock still breaks, because Response runs in
		// both cases.
		if (hero->IsInInvincibleFlight() || hero->InvincibleTime() > 0.f)
			Sfx::Play(SoundId::EXPLOSION);
		else
		{
			hero->AddAttacker(this, CWeaponInfo::GetDamage(Level(), SPACE_ROCK_ATTACK, hero),
			                  SPACE_ROCK_ATTACK);
			Sfx::Play(SoundId::BONK8);
		}
	}
	else if (m_nClassID == kBall)
		hero->AddAttacker(this, 0, 0);
	Response();
	m_fCollideScale = 1.f;
	return true;
}

void CSpaceObject::SetCollidedInManager()
{
	if (CSpaceObjectManager* manager = SpaceRace::Manager(Level()))
		manager->SetSpaceObjCollided(m_fDistance, m_fTubeAngle);
}

bool CSpaceObject::IsNeedSetCollided(float distance, float angle)
{
	// Exact float comparison works here because both courses' objects copy their distance and
	// angle from the same placement.
	if (m_bCollided || m_fDistance != distance || m_fTubeAngle != angle)
		return false;
	// The twin's slot is already free, so there is nothing to break, but the search can end.
	if (m_bPassed)
		return true;
	m_bCollided = true;
	if (m_nClassID == kRock && m_bActive)
	{
		for (int i = 0; i < SpaceRace::HeroCount(Level()); ++i)
		{
			if (i == m_nPlayerIndex)
				continue;
			const float d = GetCameraPos(Level(), i) - m_fDistance;
			// The same scale as in Project: 1 at depth 500, and 0 when nearer than the near limit.
			m_fCollideScale = d < SpaceRace::kNearDepth
			                      ? 0.f
			                      : kFocal / ((d - kFocal) * std::cos(zov::core::PI / 12.f) + kFocal);
		}
		ChangeState(CSpaceObjectStateCollide::GetSingletonPtr());
	}
	return true;
}

void CSpaceObject::Update()
{
	// The attack step: a flying object meets its hero before its state
	// chooses the next.
	m_bHitHero = m_bActive && m_pCurrentState == CSpaceObjectStateFly::GetSingletonPtr() && HitHero();
	CActor::Update();
	AnimObject2D* halo = m_Pieces[1].get();
	if (m_nClassID != kBall || !halo || !halo->m_bVisible || m_bCollided)
		return;
	// Past the near limit the halo goes first; only then can CheckInActivate let the ball go.
	if (m_fDistance > GetCameraPos(Level(), m_nPlayerIndex) - SpaceRace::kNearDepth)
	{
		halo->m_bVisible = false;
		return;
	}
	const float ms = static_cast<float>(GetFrameTime());
	// 8 degrees per sixtieth of a second, or 0.48 a millisecond: a full turn takes 750 ms.
	m_fHaloRotation += ms * 8.f * 60.f / 1000.f;
	if (m_fHaloRotation >= 360.f)
		m_fHaloRotation = 0.f;
	zov::core::quaternion q;
	q.fromAngleAxis(m_fHaloRotation * zov::core::DEGTORAD, zov::core::vector3df(0.f, 0.f, -1.f));
	RenderFX& fx = halo->GetRenderFX();
	fx.SetRotate(q);
	// Position and pivot move together, so the halo turns about the ball's centre and not about a
	// point left behind.
	halo->m_fPosX = fx.m_pivotX = m_fPosX;
	halo->m_fPosY = fx.m_pivotY = m_fPosY;
	halo->m_fPosZ = 0.f;
	halo->Update(ms);
}

void CSpaceObject::Draw()
{
	// Each object shows only in the view of the player whose course it belongs to.
	if (!m_bActive || SpaceRace::ViewIndex(Level()) != m_nPlayerIndex || !SpaceRace::IsRaceLevel(Level()))
		return;
	// Past the finish what is left of the course stays in view with the tube.
	if (!m_bCollided)
	{
		if (m_fScale > 0.f)
		{
			GetRenderFX().SetScale(m_fScale, m_fScale);
			CActor::Draw();
			if (m_nClassID == kBall && m_Pieces[1] && m_Pieces[1]->m_bVisible)
			{
				m_Pieces[1]->GetRenderFX().SetScale(m_fScale, m_fScale);
				m_Pieces[1]->Draw();
			}
		}
	}
	else if (m_nClassID == kRock)
		for (auto& piece : m_Pieces)
			if (piece && piece->m_bVisible)
			{
				RenderFX& fx = piece->GetRenderFX();
				// The piece's own scale is put back after drawing; otherwise the factor 0.2 would
				// pile up frame after frame and the piece would vanish.
				const float own = fx.GetScaleX();
				fx.SetScale(own * 0.2f * m_fCollideScale, own * 0.2f * m_fCollideScale);
				piece->Draw();
				fx.SetScale(own, own);
			}
	GetRenderFX().SetScale(1.f, 1.f);
}
