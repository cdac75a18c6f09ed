/*
 * Gives level actors their common life: setup from a level record, waking and sleeping by the
 * camera, motion, damage, scoring, boxes and a physics body. ReadParams fills the start values and
 * Activate copies them into the live ones, so an actor that wakes again begins afresh. While it is
 * active, Update runs the state machine, clears the attacker record and then advances the
 * animation. Healing and damage both go through SetHP, which also settles the score from the
 * attacker record, so that record must be set before the damage is taken off.
 */
#include "AI/Framework/Actor.h"

#include "AI/Framework/IActorLevel.h"
#include "AI/Trigger/Trigger.h"
#include "Common/UniqueTimer.h"
#include "Game/Achievements/CAchievements.h"
#include "Game/Application.h"
#include "Game/LevelData/SpriteBankTable.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Root.h"
#include "Utility/Celbank.h"
#include "core/zovAssert.h"

#include <algorithm>

namespace
{
// The kind of the line message that says the actor went past its line's end.
constexpr int kLineLeftKind = 2;

zov::core::rect<int> ToRect(const CelRect& r)
{
	return {r.left, r.top, r.right, r.bottom};
}

// One axis of UpdatePosition: the new velocity, and the position advanced.
float IntegrateAxis(float v, float a, float lo, float hi, float dt, float& p)
{
	// A speed outside the limits counts as the nearer limit for the whole step. std::clamp needs
	// lo to be no greater than hi.
	const float vs = std::clamp(v, lo, hi);
	const float ve = vs + a * dt;
	auto toLimit = [&](float limit)
	{
		// Already at the limit, or no acceleration to divide by: the whole step runs at the limit.
		if (vs == limit || a == 0.f)
		{
			p += limit * dt;
			return limit;
		}
		// t is when the limit is reached. With v 0, a 100, hi 50 and dt 1, t is 0.5: 12.5 while
		// speeding up plus 25 at the limit moves p by 37.5.
		const float t = std::clamp((limit - vs) / a, 0.f, dt);
		p += static_cast<float>((static_cast<double>(limit) + vs) / 2.0 * t + (dt - t) * limit);
		return limit;
	};
	if (ve < lo)
		return toLimit(lo);
	if (ve > hi)
		return toLimit(hi);
	// Under constant acceleration the mean speed gives the exact distance: from 0 to 10 in one
	// second is 5.
	p += static_cast<float>((static_cast<double>(vs) + ve) / 2.0 * dt);
	return ve;
}
} // namespace

CActor::CActor()
{
	m_ShapeProperties.owner = this;
	m_ShapeProperties.dirMask = 0;
	CActor::Init();
}

// The body is not destroyed here. DestroyPhysics has to come first, because the body keeps this
// actor as its owner and the shape points at m_ShapeProperties.
CActor::~CActor()
{
	CActor::Release();
}

CActor* CActor::CastPointer(CStateMachine* machine)
{
	if (!machine)
		ZOV_ASSERT(false);
	// The cast moves from the state machine base to the whole actor, so it holds only for a
	// machine that is part of a CActor.
	return static_cast<CActor*>(machine);
}

bool CActor::Init()
{
	m_pShape = nullptr;
	ResetVLimit();
	// A copy keeps its source's list until the copier gives it its own.
	if (!m_pSoundManager)
		m_pSoundManager = new CMySoundManager();
	// Called for its side effect of finding the timer; the time itself is not used.
	GetFrameTime();
	return true;
}

// The pointers are cleared after the deletes, so the destructor may run this again after an
// earlier call.
bool CActor::Release()
{
	delete m_pShapeDef;
	m_pShapeDef = nullptr;
	delete m_pSoundManager;
	m_pSoundManager = nullptr;
	return true;
}

unsigned CActor::GetFrameTime()
{
	// The clock is looked up until one is found and then kept. Before that the answer is 0, and
	// the next call tries again.
	if (!m_pTimer)
	{
		Root* root = Root::msSingleton;
		CApplication* app = root ? root->GetApplication() : nullptr;
		m_pTimer = app ? app->GetTimer() : nullptr;
	}
	return m_pTimer ? m_pTimer->GetIntervalTime() : 0u;
}

void CActor::ReadParams(const short* record)
{
	std::copy(record, record + ActorRecord::WordCount, m_Params);
	m_nClassID = record[ActorRecord::CLASS_ID];
	m_nID = record[ActorRecord::ID];
	m_nKillScore = std::max<int>(record[ActorRecord::KILLSCORE], 0);
	// The words are signed but positions are not: a stored -536 is read as 65000, so coordinates
	// up to 65535 fit.
	m_vStartPos.set(static_cast<float>(static_cast<unsigned short>(record[ActorRecord::POSX])),
	                static_cast<float>(static_cast<unsigned short>(record[ActorRecord::POSY])));
	SetPosition(m_vStartPos.X, m_vStartPos.Y, 0.f);
	m_bStartFace2Right = true;
	m_nStartAnimID = m_nStartFrameID = record[ActorRecord::FRAME_ID];
	m_fDepth = static_cast<float>(record[ActorRecord::POSZ]);
	m_fAngle = 0.f;
	// The list ends at the record's last word whatever count it claims.
	constexpr int first = ActorRecord::BandedTriggers + 1;
	// A negative count is harmless: the loop below then does not run.
	const int count =
	    std::min<int>(record[ActorRecord::BandedTriggers], ActorRecord::LastTriggerWord - first + 1);
	for (int j = 0; j < count; ++j)
		BandTriggerID(record[first + j]);
	// The member starts at 500, so the record's value counts only for a class that has set its
	// maximum to 0 beforehand.
	if (m_nMaxHP == 0)
		m_nMaxHP = record[ActorRecord::HP_ID];
}

ActorRecord CActor::GetRecord() const
{
	ActorRecord r;
	std::copy(std::begin(m_Params), std::end(m_Params), r.words.begin());
	return r;
}

bool CActor::Init(const short* record)
{
	ReadParams(record);
	return LoadRes();
}

bool CActor::LoadRes()
{
	const char* file = SpriteBankTable::GetFileName(SpriteBankTable::GetSpriteID(m_nClassID));
	// A class without a bank file fails here, so it has to override LoadRes, as CVenom does.
	return file && Load(file, true);
}

void CActor::SetPosition(float x, float y, float z)
{
	m_fPosX = x;
	m_fPosY = y;
	m_fPosZ = z;
}

void CActor::SetFace2(bool right, bool)
{
	m_bFace2Right = right;
	// The box lookups are given these flags too, so the boxes are read for the side the actor
	// faces.
	m_nFlags = right ? 0 : 1;
}

void CActor::BandTriggerID(int id)
{
	if (std::find(m_BandTriggerIDs.begin(), m_BandTriggerIDs.end(), id) == m_BandTriggerIDs.end())
		m_BandTriggerIDs.push_back(id);
}

void CActor::UnBandTriggerID(int id)
{
	const auto it = std::find(m_BandTriggerIDs.begin(), m_BandTriggerIDs.end(), id);
	if (it != m_BandTriggerIDs.end())
		m_BandTriggerIDs.erase(it);
}

void CActor::BandTrigger(CTrigger* trigger)
{
	if (!trigger)
		return;
	// Compared by id, not by pointer: a second trigger object with an id already bound is left
	// out.
	for (const CTrigger* t : m_BandTriggers)
		if (t->GetId() == trigger->GetId())
			return;
	m_BandTriggers.push_back(trigger);
}

void CActor::ForgetTrigger(const CTrigger* trigger)
{
	if (!trigger)
		return;
	std::erase(m_BandTriggers, trigger);
}

// ---- Attacks and hit points ----------------------------------------------

void CActor::AddAttacker(const AttackerInfo& info)
{
	// The strongest hit since the last clearing wins, and a tie goes to the newer one: with 10
	// held, 5 is dropped and another 10 replaces it.
	if (m_AttackerInfo.pAttacker && m_AttackerInfo.nDamage > info.nDamage)
		return;
	m_AttackerInfo = info;
}

void CActor::AddAttacker(CActor* attacker, int damage, int attackType)
{
	AddAttacker(AttackerInfo{attacker, damage, attackType});
}

const AttackerInfo& CActor::GetAttackerInfo(int)
{
	return m_AttackerInfo;
}

void CActor::CleanAttackerInfo()
{
	m_AttackerInfo = AttackerInfo();
}

bool CActor::IsAutoAimingTarget(int mode)
{
	// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
	// count, is undefined.
	return mode >= 0 && mode < 32 && ((m_nAutoAimingMask >> mode) & 1u) != 0;
}

void CActor::SetHP(int hp)
{
	// Keeps hit points between 0 and m_nMaxHP, so a raised maximum must be stored before this
	// call.
	m_nHP = hp > 0 ? std::min(hp, m_nMaxHP) : 0;
	// Being alive again arms the next death's score.
	if (m_nHP > 0)
		m_bScored = false;
	CalculateScores();
}

void CActor::AddHP(int hpIncrease)
{
	ZOV_ASSERT(hpIncrease >= 0);
	// SetHP is virtual, so a class that overrides it handles healing and damage there as well.
	SetHP(m_nHP + hpIncrease);
}

void CActor::DecreaseHP(int hpDecrease)
{
	ZOV_ASSERT(hpDecrease >= 0);
	SetHP(m_nHP - hpDecrease);
}

void CActor::CalculateScores()
{
	// SetHP calls this on every change; it goes on only for an unfinished, unscored actor at 0 hit
	// points with an attacker on record.
	if (m_bFinished || m_bScored || m_nHP > 0 || !m_AttackerInfo.pAttacker)
		return;
	if (m_AttackerInfo.pAttacker->GetType() != RQ_MESSAGE_TAG_WORM)
		return;
	const int player = m_AttackerInfo.pAttacker->GetScoringPlayer();
	// One score per death: the dying frames set 0 HP again until the death
	// state finishes the actor.
	m_bScored = true;
	CAchievements::AddScore_Achievement(m_nKillScore, player);
	// A kill worth 0 points is marked as scored but is not counted in the kill statistics.
	if (m_nKillScore != 0)
		CAchievements::SetKillEnemyStats_Achievement(player, m_nClassID, 1);
}

// ---- Activation ------------------------------------------------------------

bool CActor::CheckIsInArea(const zov::core::rect<int>& box, float cx, float cy,
                           const zov::core::rect<float>& mods)
{
	const IActorLevel* level = Level();
	const int w = level ? level->GetCameraWidth() : 0;
	const int h = level ? level->GetCameraHeight() : 0;
	const double x = cx, y = cy;
	// The area is the camera view around (cx, cy) moved out by mods: a width of 800 at cx 1000
	// with -100 and 100 spans 500 to 1500. Without a level the view has no size and only mods
	// remain.
	const float left = static_cast<float>(x - w / 2.0 + mods.UpperLeftCorner.X);
	const float top = static_cast<float>(y - h / 2.0 + mods.UpperLeftCorner.Y);
	const float right = static_cast<float>(x + w / 2.0 + mods.LowerRightCorner.X);
	const float bottom = static_cast<float>(y + h / 2.0 + mods.LowerRightCorner.Y);
	// The comparisons are strict, so a box that merely touches the edge is outside.
	return bottom > static_cast<float>(box.UpperLeftCorner.Y) &&
	       top < static_cast<float>(box.LowerRightCorner.Y) &&
	       right > static_cast<float>(box.UpperLeftCorner.X) &&
	       left < static_cast<float>(box.LowerRightCorner.X);
}

bool CActor::CheckActivateArea(float cx, float cy, const zov::core::rect<float>& mods)
{
	// Tests the start position, where Activate will put the actor, and not where it last stood.
	const zov::core::rect<int> box =
	    GetActorColBox() +
	    zov::core::vector2d<int>(static_cast<int>(m_vStartPos.X), static_cast<int>(m_vStartPos.Y));
	return CheckIsInArea(box, cx, cy, mods);
}

bool CActor::CheckInActivateArea(float cx, float cy, const zov::core::rect<float>& mods)
{
	return !CheckIsInArea(GetActorColBoxInWorld(), cx, cy, mods);
}

bool CActor::CheckActivate(float cx, float cy)
{
	return CheckActivateWith(cx, cy,
	                         {ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
	                          ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM});
}

bool CActor::CheckInActivate(float cx, float cy)
{
	// Sleeping takes a wider margin than waking, 200 against 100, so an actor near the edge does
	// not flip between the two.
	return CheckInActivateWith(cx, cy,
	                           {ACTOR_DEFAULT_INACTIVATE_BOX_MOD_LEFT, ACTOR_DEFAULT_INACTIVATE_BOX_MOD_TOP,
	                            ACTOR_DEFAULT_INACTIVATE_BOX_MOD_RIGHT,
	                            ACTOR_DEFAULT_INACTIVATE_BOX_MOD_BOTTOM});
}

bool CActor::CheckActivateWith(float cx, float cy, const zov::core::rect<float>& mods)
{
	if (m_bActive || m_bFinished)
		return false;
	if (CheckActivateArea(cx, cy, mods))
		return m_bCanActivate;
	// Seeing the start place out of range permits the next waking. Without this step, an actor
	// that went to sleep elsewhere would reappear at once while its start is still in view.
	m_bCanActivate = true;
	return false;
}

bool CActor::CheckInActivateWith(float cx, float cy, const zov::core::rect<float>& mods)
{
	// A finished actor asks to sleep wherever it is.
	return m_bFinished || CheckInActivateArea(cx, cy, mods);
}

void CActor::Activate()
{
	m_bActive = true;
	SetPosition(m_vStartPos.X, m_vStartPos.Y, 0.f);
	m_bFace2Right = m_bStartFace2Right;
	m_nFlags = m_bFace2Right ? 0 : 1;
	SetCurrentFrameID(m_nStartFrameID);
	SetAnimation(m_nStartAnimID, -1, true);
	SetHP(m_nMaxHP);
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
	m_bAnimating = true;
	m_bVisible = true;
	CleanAttackerInfo();
}

void CActor::InActivate()
{
	ChangeState(nullptr);
	m_bActive = false;
	// Holds off waking until CheckActivateWith finds the start place out of range, or until Reset.
	m_bCanActivate = false;
	SetCurrentFrameID(m_nStartFrameID);
	SetAnimation(m_nStartAnimID, -1, true);
	m_bAnimating = true;
	m_bVisible = true;
}

// Clears the finished mark and permits waking at once, even with the start in view. Position and
// animation are left for Activate to restore.
void CActor::Reset()
{
	SetHP(m_nMaxHP);
	m_nFlag = 0;
	m_bCanActivate = true;
	m_bLineEnabled = false;
	m_bFace2Right = false;
	m_bFinished = false;
	m_bScored = false;
	m_pLinkActor = nullptr;
	m_V.set(0.f, 0.f);
	m_A.set(0.f, 0.f);
}

// ---- Frame -----------------------------------------------------------------

void CActor::Update()
{
	if (!m_bActive)
		return;
	CStateMachine::Update();
	// The states have had their chance to read the hit; one added after this point waits for the
	// next Update.
	CleanAttackerInfo();
	AnimObject2D::Update(static_cast<float>(GetFrameTime()));
	if (m_pSoundManager)
		m_pSoundManager->MySoundUpdate();
}

void CActor::Draw()
{
	if (!m_bActive)
		return;
	AnimObject2D::Draw();
	// PostUpdate belongs to drawing: it runs once per Draw, and not for a sleeping actor.
	PostUpdate();
}

void CActor::UpdatePosition(float ms)
{
	// Velocities are per second, while the frame time comes in milliseconds.
	const float dt = ms / 1000.f;
	float x = m_fPosX, y = m_fPosY;
	m_V.X = IntegrateAxis(m_V.X, m_A.X, m_VLimit.UpperLeftCorner.X, m_VLimit.LowerRightCorner.X, dt, x);
	m_V.Y = IntegrateAxis(m_V.Y, m_A.Y, m_VLimit.UpperLeftCorner.Y, m_VLimit.LowerRightCorner.Y, dt, y);
	// Both axes are set in one call, and z goes back to 0.
	SetPosition(x, y, 0.f);
}

// ---- Boxes -----------------------------------------------------------------

namespace
{
// Rectangle n of the shown frame, or its bounding rectangle when it has none.
zov::core::rect<int> FrameRect(const AnimObject2D& sprite, int n, bool boundingOnly)
{
	// Callers make sure that a bank is loaded. A running animation takes precedence over a single
	// frame, and with neither the rectangle is empty.
	const Celbank* bank = sprite.m_pCelbank.get();
	CelRect r;
	if (sprite.m_nAnim >= 0)
	{
		if (boundingOnly || !bank->GetAnimFrameRect(r, sprite.m_nAnim, sprite.m_nAFrame, n, sprite.m_nFlags))
			bank->GetAnimFrameBoundingRect(r, sprite.m_nAnim, sprite.m_nAFrame, sprite.m_nFlags);
		return ToRect(r);
	}
	if (sprite.m_nFrameID >= 0)
	{
		if (boundingOnly || !bank->GetFrameRect(r, sprite.m_nFrameID, n, sprite.m_nFlags))
			bank->GetFrameBoundingRect(r, sprite.m_nFrameID, sprite.m_nFlags);
		return ToRect(r);
	}
	return {};
}
} // namespace

zov::core::rect<int> CActor::GetActorColBox()
{
	return m_pCelbank ? FrameRect(*this, 0, false) : m_colBox;
}

// On a frame without rectangle 1 this gives the bounding box, so ask HasAttackBox first when that
// matters.
zov::core::rect<int> CActor::GetAttackBox()
{
	return m_pCelbank ? FrameRect(*this, 1, false) : zov::core::rect<int>();
}

zov::core::rect<int> CActor::GetFrameBox()
{
	return m_pCelbank ? FrameRect(*this, 0, true) : m_frameBox;
}

bool CActor::HasAttackBox()
{
	if (!m_pCelbank)
		return false;
	// Rectangle 0 is the collision box, so an attack box needs at least two.
	if (m_nAnim >= 0)
		return m_pCelbank->GetAnimFrameRectCount(m_nAnim, m_nAFrame) > 1;
	return m_nFrameID >= 0 && m_pCelbank->GetFrameRectCount(m_nFrameID) > 1;
}

zov::core::rect<int> CActor::GetActorColBoxInWorld()
{
	// The casts cut toward zero: 10.9 becomes 10 and -10.9 becomes -10.
	return GetActorColBox() + zov::core::vector2d<int>(static_cast<int>(m_fPosX), static_cast<int>(m_fPosY));
}

zov::core::rect<int> CActor::GetAttackBoxInWorld()
{
	return GetAttackBox() + zov::core::vector2d<int>(static_cast<int>(m_fPosX), static_cast<int>(m_fPosY));
}

zov::core::vector2df CActor::GetKeyPoint(int /*lineType*/)
{
	// The key point is the position itself. A class that shifts it must undo the same shift in
	// ConvertKeyPoint2ActorPoint.
	return GetWorldPos();
}

zov::core::vector2df CActor::ConvertKeyPoint2ActorPoint(int /*lineType*/, const zov::core::vector2df& point)
{
	return point;
}

// ---- Physics ---------------------------------------------------------------

void CActor::InitActorColBox()
{
	if (!m_pShapeDef)
		m_pShapeDef = new b2CircleDef();
	m_pShapeDef->radius = 20.f;
	// With radius 20 the circle reaches from 32 above the position to 8 below it. As a sensor it
	// reports contacts without pushing.
	m_pShapeDef->localPosition.Set(0.f, -12.f);
	m_pShapeDef->density = 1.f;
	m_pShapeDef->isSensor = true;
}

void CActor::CreatePhysics(b2World* world)
{
	if (!world)
		return;
	if (!m_pBody)
	{
		b2BodyDef bd;
		bd.fixedRotation = true;
		// Bullet bodies get continuous collision, so a fast actor does not pass through thin
		// shapes between steps.
		bd.bullet = true;
		bd.position.Set(m_fPosX, m_fPosY);
		m_pBody = world->CreateBody(&bd);
	}
	if (!m_pShapeDef)
		InitActorColBox();
	m_ShapeProperties.owner = this;
	m_ShapeProperties.dirMask = 0;
	m_ShapeProperties.damage = 0;
	// The shape keeps a pointer into this actor, so the actor must stay at its address for as long
	// as the shape exists.
	m_pShapeDef->userData = &m_ShapeProperties;
	m_pShape = box2d_adapter::CreateShape(m_pBody, *m_pShapeDef);
	// The mass is worked out from the shapes, so the shape has to be attached first.
	box2d_adapter::SetMassFromShapes(m_pBody);
	box2d_adapter::SetBodyOwner(m_pBody, this);
}

void CActor::OnLine(int slopeType, int height, int resting)
{
	RQ_MESSAGE_PACK msg;
	msg.nTag = RQ_MESSAGE_TAG_LINE;
	msg.nKind = slopeType;
	msg.nParam1 = height;
	msg.nParam2 = resting;
	ReceiveMsg(msg);
}

void CActor::OnLeftLine()
{
	RQ_MESSAGE_PACK msg;
	msg.nTag = RQ_MESSAGE_TAG_LINE;
	// Shares nKind with the slope type of OnLine, so a receiver tells leaving from riding by this
	// value.
	msg.nKind = kLineLeftKind;
	ReceiveMsg(msg);
}

// The shape definition is kept, so CreatePhysics can build the body again later. A second call
// finds no body to destroy.
void CActor::DestroyPhysics(b2World* world)
{
	if (world && m_pBody)
		world->DestroyBody(m_pBody);
	m_pBody = nullptr;
	// The shape went with the body.
	m_pShape = nullptr;
}

// ---- Sounds ----------------------------------------------------------------

CSoundHandel CActor::playSound(const char* name, bool once, bool cuttable, bool exclusive, int n)
{
	// Without a sound list, as after Release, the handle is -1.
	return m_pSoundManager ? m_pSoundManager->MyPlaySound(name, once, cuttable, exclusive, n) : -1;
}

void CActor::stopSound(const char* name)
{
	if (m_pSoundManager)
		m_pSoundManager->MyStopSound(name);
}
