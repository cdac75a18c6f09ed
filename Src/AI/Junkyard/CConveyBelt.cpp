/*
 * Rolls the band and keeps a steady stream of junk on it. The tuning shapes a scene node, whose
 * corners give the band's bounds; while the belt is active, each update counts frame time up to
 * the spawn interval and then moves one piece from the pool, or a fresh clone of the template, to
 * the active list. Pieces come back through PutAttachActorToPool while that list is being walked,
 * so they leave it only in UpdateActiveActorList, which has to run before the next drop.
 */
#include "AI/Junkyard/CConveyBelt.h"

#include "AI/Framework/AttachActorManager.h"
#include "AI/Framework/Kit/PooledPiece.h"
#include "AI/Junkyard/CConveyBeltStates.h"
#include "Common/ErrorLog.h"
#include "Game/Application.h"
#include "Game/Physics/Physics.h"
#include "Game/Root.h"
#include "Utility/Celbank.h"
#include "ZovDevice.h"
#include "scene/ISceneManager.h"

#include <algorithm>

namespace
{
zov::scene::ISceneManager* Scene()
{
	Root* root = Root::msSingleton;
	zov::ZovDevice* device = root ? root->GetDevice() : nullptr;
	return device ? device->getSceneManager() : nullptr;
}
} // namespace

CConveyBelt::CConveyBelt()
{
	m_Type = RQ_MESSAGE_TAG_NONE;
	m_nAutoAimingMask = 0;
	CConveyBelt::Init();
}

CConveyBelt::~CConveyBelt()
{
	CConveyBelt::Release();
}

void CConveyBelt::RefreshLua(BeltProperty_t& property)
{
	m_Tuning.ReadFromScript();
	property.sliceNum = m_Tuning.sliceNum;
	property.cylinderSlice = m_Tuning.cylinderSlice;
	property.leftIncline = m_Tuning.inclineRate;
	property.rightIncline = -property.leftIncline;
	property.cylinderRadius = m_Tuning.cylinderRadius;
	property.beltWidth = m_Tuning.beltWidth;
	property.sliceHeight = m_Tuning.sliceHeight;
	m_vNodePos.set(m_Tuning.positionX, m_Tuning.positionY, 0.f);
	m_fRollSpeed = m_Tuning.rollSpeed;
	// The negated test catches NaN too. GetSpawnInterval divides by this speed, so it must end up
	// positive; the struct's own default of 0 would land here as well.
	if (!(m_fRollSpeed > 0.f))
	{
		LogError("conveybelt_property: ROLL_SPEED %g is not positive; the belt rolls at %g",
		         double(m_fRollSpeed), double(FALLBACK_ROLL_SPEED));
		m_fRollSpeed = FALLBACK_ROLL_SPEED;
	}
	// Tests the whole-number height that GetSpawnInterval works with: 0.9 truncates to 0 and is
	// replaced, while 1.5 passes and counts as 1.
	if (static_cast<int>(property.sliceHeight) < 1)
	{
		LogError("conveybelt_property: SLICE_HEIGHT %g is below 1; the belt uses %d",
		         double(property.sliceHeight), FALLBACK_SLICE_HEIGHT);
		property.sliceHeight = static_cast<float>(FALLBACK_SLICE_HEIGHT);
	}
}

bool CConveyBelt::Init()
{
	BeltProperty_t property;
	RefreshLua(property);
	m_Property = property;
	m_bAnimating = true;
	GetFrameTime();
	PooledPiece::Take(*this, m_pStuffTemplate);
	zov::scene::ISceneManager* scene = Scene();
	// Without a scene the belt still counts as initialised but has no node, and InitFromRecord
	// refuses it later.
	if (!scene)
		return true;
	auto* node = new CConveyBeltSceneNode(scene->getRootSceneNode(), scene, -1, m_pTimer, property, 0, 0, 0);
	node->SetSpeed(m_fRollSpeed);
	m_Nodes.push_back(node);
	node->drop();
	return true;
}

bool CConveyBelt::InitFromRecord(const ActorRecord& record)
{
	if (!CLevelActor::InitFromRecord(record) || !CActor::LoadRes())
		return false;
	// The junk reads the belt's record and so loads the belt's bank.
	if (!m_pStuffTemplate || !m_pStuffTemplate->CActor::Init(record.words.data()))
		return false;
	m_pStuffTemplate->InitActorColBox();
	m_vStartPos.set(7000.f, 2000.f);
	SetPosition(7000.f, 1000.f, 0.f);
	CConveyBeltSceneNode* node = GetNode();
	const Celbank* bank = GetCelbankPtr().get();
	zov::video::ITexture* texture = bank ? bank->GetTex(0) : nullptr;
	if (!node || !texture)
	{
		LogError("conveyor belt %d: %s", m_nID, node ? "its bank has no texture 0" : "no scene to roll in");
		return false;
	}
	node->setPosition(m_vNodePos, true);
	node->SetTexture(texture);
	const auto& p = node->GetShapeVertices();
	// Scene Y points up and actor Y points down, hence the minus signs: a corner at scene Y -1500
	// lies at 1500 here. The box is taken once, so the node has to be in place first.
	m_AABB = {p[2].Pos.X, -p[0].Pos.Y, p[3].Pos.X, -p[3].Pos.Y};
	return true;
}

void CConveyBelt::GetRange(float& left, float& right) const
{
	left = right = 0.f;
	if (const CConveyBeltSceneNode* node = GetNode())
	{
		left = node->GetShapeVertices()[0].Pos.X;
		right = node->GetShapeVertices()[1].Pos.X;
	}
}

bool CConveyBelt::CheckInActivate(float cx, float cy)
{
	const CConveyBeltSceneNode* node = GetNode();
	// A belt without a node counts as out of range, so CheckActivate refuses it.
	if (!node)
		return true;
	const auto& p = node->GetShapeVertices();
	const zov::core::rect<int> box(static_cast<int>(p[2].Pos.X), static_cast<int>(-p[0].Pos.Y),
	                               static_cast<int>(p[3].Pos.X), static_cast<int>(-p[2].Pos.Y));
	const zov::core::rect<float> mods(ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT, ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
	                                  ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT,
	                                  ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM);
	return !CheckIsInArea(box, cx, cy, mods);
}

bool CConveyBelt::CheckActivate(float cx, float cy)
{
	return !CheckInActivate(cx, cy);
}

CAttachActor* CConveyBelt::GetAttachActor()
{
	if (m_StuffPool.empty())
		return m_pStuffTemplate ? m_pStuffTemplate->Clone() : nullptr;
	CAttachActor* piece = m_StuffPool.back();
	m_StuffPool.pop_back();
	return piece;
}

// Until UpdateActiveActorList runs, the piece is in the pool and the active list at once. Hand it
// over only once per frame, or it lands in the pool twice.
void CConveyBelt::PutAttachActorToPool(CAttachActor* piece)
{
	if (!piece)
		return;
	piece->InActivate();
	m_RemoveList.push_back(piece);
	m_StuffPool.push_back(piece);
}

void CConveyBelt::UpdateActiveActorList()
{
	for (CAttachActor* piece : m_RemoveList)
	{
		RemoveBody(piece);
		m_ActiveStuff.remove(piece);
	}
	m_RemoveList.clear();
}

unsigned CConveyBelt::GetSpawnInterval() const
{
	// The time the band takes to roll stuffIntervalSliceNum slices: 32 high times 10 is 320 units,
	// and at 100 units a second, or 0.1 a ms, that is 3200 ms.
	const int s = static_cast<int>(m_Property.sliceHeight);
	const float rolled = static_cast<float>(s) * m_Tuning.stuffIntervalSliceNum;
	const double interval = static_cast<double>(rolled) / (static_cast<double>(m_fRollSpeed) / 1000.0);
	// Negative or absurd intervals from the tuning: a piece at most every frame.
	if (!(interval >= MIN_INTERVAL_MS))
		return MIN_INTERVAL_MS;
	// Caps the value, infinity included, because converting a double too large for unsigned is
	// undefined.
	return interval >= 4e9 ? 4000000000u : static_cast<unsigned>(interval);
}

void CConveyBelt::DropPiece()
{
	CAttachActor* piece = GetAttachActor();
	// The timer is left alone here, so the next active update tries again.
	if (!piece)
		return;
	m_ActiveStuff.push_back(piece);
	piece->Activate();
	AddBody(piece);
	piece->ChangeState(CConveyStuffInitState::GetSingletonPtr());
	m_nSpawnTime = 0;
}

void CConveyBelt::Update(float ms)
{
	if (m_bActive)
	{
		const unsigned interval = GetSpawnInterval();
		// The timer starts at 10000, so with an interval of 3200 ms the first active update takes
		// the else branch and drops at once.
		if (interval > m_nSpawnTime)
		{
			m_nSpawnTime += GetFrameTime();
			if (m_nSpawnTime >= interval)
				DropPiece();
		}
		else
			DropPiece();
		for (CAttachActor* piece : m_ActiveStuff)
			piece->Update();
		UpdateActiveActorList();
	}
	CLevelActor::Update(ms);
}

void CConveyBelt::Draw()
{
	for (CConveyBeltSceneNode* node : m_Nodes)
		node->render(nullptr);
	for (CAttachActor* piece : m_ActiveStuff)
		piece->Draw();
}

bool CConveyBelt::Release()
{
	for (CConveyBeltSceneNode* node : m_Nodes)
		node->remove();
	m_Nodes.clear();
	// Live pieces leave the physics world before the pool takes them back.
	for (CAttachActor*& piece : m_ActiveStuff)
		PooledPiece::RemoveAndGive(piece);
	m_ActiveStuff.clear();
	// These pieces are in the pool as well, which gives them back below, so this list is only
	// cleared.
	m_RemoveList.clear();
	for (CAttachActor*& piece : m_StuffPool)
		PooledPiece::Give(piece);
	m_StuffPool.clear();
	PooledPiece::Give(m_pStuffTemplate);
	return true;
}
