/*
 * Builds a flat belt or a stair as a scene node and takes its geometry from that node.
 * InitFromRecord reads the record, loads the bank, makes the node and measures m_rcArea from its
 * vertices. The activation tests, the body's position and BuildPolygons rely on that area, so they
 * need a successful InitFromRecord first. The stair state selects the texture, the node's speed,
 * the transfer velocity and the set of polygons.
 */
#include "AI/Common/CTransferBelt.h"

#include "3D/CConveyBeltSceneNode.h"
#include "AI/Framework/Kit/ActorSensorBody.h"
#include "AI/Framework/Kit/GroundMasks.h"
#include "Common/ErrorLog.h"
#include "Game/Root.h"
#include "scene/ISceneManager.h"
#include "Utility/Celbank.h"
#include "video/ITexture.h"
#include "ZovDevice.h"

#include <algorithm>

namespace
{
zov::scene::ISceneManager* BeltScene()
{
	// Null without a root or a device; InitFromRecord then logs and fails.
	Root* root = Root::msSingleton;
	zov::ZovDevice* device = root ? root->GetDevice() : nullptr;
	return device ? device->getSceneManager() : nullptr;
}

// Both tests use the activation area: a stair sleeps as soon as it leaves it.
const zov::core::rect<float> kBeltActivateMods(ACTOR_DEFAULT_ACTIVATE_BOX_MOD_LEFT,
                                               ACTOR_DEFAULT_ACTIVATE_BOX_MOD_TOP,
                                               ACTOR_DEFAULT_ACTIVATE_BOX_MOD_RIGHT,
                                               ACTOR_DEFAULT_ACTIVATE_BOX_MOD_BOTTOM);
} // namespace

CTransferBelt::CTransferBelt()
{
	CTransferBelt::Init();
}

bool CTransferBelt::Init()
{
	CActor::Init();
	m_bAnimating = true;
	m_nAutoAimingMask = 0;
	return true;
}

CTransferBelt::~CTransferBelt()
{
	CTransferBelt::Release();
}

bool CTransferBelt::InitFromRecord(const ActorRecord& record)
{
	// A second read replaces the node of the first.
	Release();
	// The record and the bank first: the node is made from both.
	CLevelActor::InitFromRecord(record);
	if (!CLevelActor::LoadRes())
		return false;
	const auto& words = record.words;
	const int type = words[kWordType];
	// Any type other than 0 (stair) and 1 (flat) becomes a flat belt.
	m_nBeltType = type == 0 || type == 1 ? type : 1;
	m_fSpeed = words[kWordSpeed] == -1 ? kDefaultSpeed : float(words[kWordSpeed]);
	m_bStartFace2Right = m_bFace2Right = m_fSpeed > 0.f;
	const int length = std::max<int>(words[kWordLength], 1);
	m_bStair = m_nBeltType == 0;
	m_fSlope = m_bStair ? -1.f : 0.f;
	// Texture 0 is the flat belt's, 1 the running stair's and 2 the stopped stair's; SetStairState
	// has to choose by the same rule.
	const int texIndex = m_bStair ? (m_eStairState == STAIR_RUNNING ? 1 : 2) : 0;
	const Celbank* bank = m_pCelbank.get();
	zov::video::ITexture* texture = bank ? bank->GetTex(texIndex) : nullptr;
	if (!texture)
	{
		LogError("transfer belt %d: its bank has no texture %d", m_nID, texIndex);
		return false;
	}
	float w = 0.f, h = 0.f;
	if (m_bStair)
	{
		w = float(texture->getSize().Width);
		h = float(texture->getSize().Height);
	}
	else
	{
		// A flat belt swaps the axes: the module's height becomes the belt's width, and its
		// horizontal size the length of a slice.
		w = float(bank->GetModuleHeight(0));
		h = float(bank->GetModule(0).sizeX);
	}
	// The slice count below divides by h, so a segment shorter than 1 is refused.
	if (!(w > 0.f && h >= 1.f))
	{
		LogError("transfer belt %d: segment %g x %g", m_nID, double(w), double(h));
		return false;
	}
	m_fSegment = h;
	BeltProperty_t property;
	// Rounds up to whole slices: length 100 with h = 32 gives int(99 / 32 + 1) = 4 slices, 128
	// long.
	property.sliceNum = int((float(length) - 1.f) / h + 1.f);
	property.cylinderSlice = 0;
	property.leftIncline = m_fSlope;
	property.rightIncline = m_fSlope;
	property.cylinderRadius = 0.f;
	property.beltWidth = w;
	property.sliceHeight = h;
	zov::scene::ISceneManager* scene = BeltScene();
	if (!scene)
	{
		LogError("transfer belt %d: no scene", m_nID);
		return false;
	}
	GetFrameTime();
	m_pBeltNode = new CConveyBeltSceneNode(scene->getRootSceneNode(), scene, -1, m_pTimer, property, 0, 0, 0);
	m_pBeltNode->SetSpeed(m_bStair && m_eStairState == STAIR_STOPPED ? 0.f : m_fSpeed);
	// The scene now holds the node, and m_pBeltNode is a plain pointer that is good until Release
	// removes the node.
	m_pBeltNode->drop();
	// With slope -1, a stair of 4 slices of 32 puts its node 128 to the right of the start; a flat
	// belt is not shifted.
	m_pBeltNode->setPosition(m_vStartPos.X - m_fSlope * h * float(property.sliceNum), m_vStartPos.Y, 0.f,
	                         m_bStair);
	if (m_bStair)
		m_pBeltNode->SetTexture(texture);
	else
	{
		// Each activation restarts the surface, whatever frame the record names.
		m_nStartAnimID = 0;
		SetAnimation(0, -1, true);
		m_pBeltNode->SetAnimation(this);
	}
	const auto& v = m_pBeltNode->GetShapeVertices();
	// The node's Y points up and the level's down, hence the change of sign. The box starts at the
	// first vertex rather than empty, so that the origin is not drawn into it.
	m_rcArea = {v[0].Pos.X, -v[0].Pos.Y, v[0].Pos.X, -v[0].Pos.Y};
	for (const auto& p : v)
		m_rcArea.addInternalPoint({p.Pos.X, -p.Pos.Y});
	return true;
}

bool CTransferBelt::Release()
{
	if (m_pBeltNode)
		m_pBeltNode->remove();
	// InitFromRecord and the destructor both call this, so the pointer is cleared to make a
	// repeated call do nothing.
	m_pBeltNode = nullptr;
	return true;
}

void CTransferBelt::Draw()
{
	if (m_pBeltNode)
		m_pBeltNode->render(nullptr);
}

zov::core::vector2df CTransferBelt::GetTransferVelocity() const
{
	if (!m_bStair)
		return {m_fSpeed, 0.f};
	// With slope -1 and speed 150 a running stair gives (150, 150), an even diagonal; a stopped
	// one gives zero.
	if (m_eStairState == STAIR_RUNNING)
		return {-m_fSpeed * m_fSlope, m_fSpeed};
	return {};
}

void CTransferBelt::SetStairState(E_STAIR_STATE state)
{
	if (state == m_eStairState)
		return;
	// The state is stored even without a node, and InitFromRecord applies it when it makes one.
	m_eStairState = state;
	if (!m_pBeltNode)
		return;
	const Celbank* bank = m_pCelbank.get();
	m_pBeltNode->SetTexture(bank ? bank->GetTex(state == STAIR_STOPPED ? 2 : 1) : nullptr);
	m_pBeltNode->SetSpeed(state == STAIR_STOPPED ? 0.f : m_fSpeed);
}

zov::core::rect<int> CTransferBelt::AreaBox() const
{
	return {int(m_rcArea.UpperLeftCorner.X), int(m_rcArea.UpperLeftCorner.Y),
	        int(m_rcArea.LowerRightCorner.X), int(m_rcArea.LowerRightCorner.Y)};
}

bool CTransferBelt::CheckActivate(float cx, float cy)
{
	if (m_bActive || m_bFinished)
		return false;
	// Being outside the area sets m_bCanActivate, so a belt whose flag is off must be left once
	// before it can wake.
	if (CheckIsInArea(AreaBox(), cx, cy, kBeltActivateMods))
		return m_bCanActivate;
	m_bCanActivate = true;
	return false;
}

bool CTransferBelt::CheckInActivate(float cx, float cy)
{
	if (m_bFinished)
		return true;
	// A flat belt, once running, runs for good.
	return m_bStair && !CheckIsInArea(AreaBox(), cx, cy, kBeltActivateMods);
}

std::vector<CTransferBelt::Polygon> CTransferBelt::BuildPolygons() const
{
	std::vector<Polygon> out;
	if (!m_pBeltNode)
		return out;
	const auto& v = m_pBeltNode->GetShapeVertices();
	b2Vec2 c[4];
	for (int i = 0; i < 4; ++i)
		c[i] = {v[i].Pos.X - m_rcArea.UpperLeftCorner.X, -v[i].Pos.Y - m_rcArea.UpperLeftCorner.Y};
	if (!m_bStair)
	{
		// This order walks round the outline; the stair's below takes the same round in the
		// opposite direction.
		const b2Vec2 u[4] = {c[0], c[2], c[3], c[1]};
		out.push_back({{u[0], u[1], u[2], u[3]}, GroundKind::Transfer, true});
		const float a = (u[0].y - u[3].y) / 4.f + u[3].y;
		const float b = u[2].y;
		const int s = int(m_fSegment);
		if (s <= 0)
			return out;
		const int count = int(m_rcArea.getWidth() / float(s) + 0.5f);
		// Each segment gets a ground piece with an off-centre peak: for s = 30 it stands 10 from
		// the segment's left edge when facing right, 20 otherwise. Its height 2a - b lies as far
		// from a as b does, on the other side.
		const float offset = m_bFace2Right ? float(s) / 3.f : 2.f * float(s) / 3.f;
		for (int i = 0; i < count; ++i)
		{
			const float x = u[0].x + float(i * s);
			out.push_back({{{x, a},
			                {u[0].x + offset + float(i * s), 2.f * a - b},
			                {x + float(s), a},
			                {x + float(s), b + 50.f},
			                {x, b + 50.f}},
			               GroundKind::Ground,
			               false});
		}
		return out;
	}
	b2Vec2 p[4] = {c[0], c[1], c[3], c[2]};
	// The transfer polygon needs the true corners, so it is added before they are moved.
	if (m_eStairState == STAIR_RUNNING)
		out.push_back({{p[0], p[1], p[2], p[3]}, GroundKind::Transfer, true});
	const float p3x = p[3].x;
	p[0] = {p[0].x - 90.f, p[0].y - 10.f};
	// Both far corners are drawn in to a third: p[1].x = 90 becomes 30 - 10 = 20, and a p[2] that
	// was 90 from p3x ends 30 from it.
	p[1] = {p[1].x / 3.f - 10.f, p[1].y - 10.f};
	p[2] = {(p[2].x - p3x) / 3.f + p3x, p[2].y};
	p[3] = {p3x - 80.f, p[3].y};
	// A stopped stair is a fast slide and carries a record; a running one is plain ground without
	// one.
	out.push_back({{p[0], p[1], p[2], p[3]},
	               m_eStairState == STAIR_RUNNING ? GroundKind::Ground : GroundKind::SlideDownFast,
	               m_eStairState != STAIR_RUNNING});
	return out;
}

void CTransferBelt::CreatePhysics(b2World* world)
{
	ActorSensorBody body(*this, world, m_rcArea.UpperLeftCorner.X, m_rcArea.UpperLeftCorner.Y);
	if (!body)
		return;
	// The speed is stored in unsigned 16 bits: -150 becomes 65386, so a reader has to turn it back
	// into a signed value.
	m_ShapeProperties = {this, 0, static_cast<std::uint16_t>(int(GetTransferVelocity().X))};
	m_SlideProperties = {this, 2, 3000};
	// Only a transfer polygon sets this, so it stays null for a stopped stair.
	m_pShape = nullptr;
	for (const Polygon& poly : BuildPolygons())
	{
		void* record = nullptr;
		if (poly.withRecord)
			record = poly.category == GroundKind::SlideDownFast ? &m_SlideProperties : &m_ShapeProperties;
		b2Fixture* f = body.Add(poly.points, poly.category, record);
		if (poly.category == GroundKind::Transfer)
			m_pShape = f;
	}
	body.Finish();
}
