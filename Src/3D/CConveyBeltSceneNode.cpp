/*
 * Builds the belt mesh once in the constructor and afterwards edits its vertices in place. Strip
 * quads come first in the buffer, then the roller at the far end, then the roller at the start,
 * and the later methods rely on that order and on the corner order inside a quad. Moving the node
 * rewrites positions, while drawing first rewrites texture coordinates, from the clock or from the
 * current animation frame. The four corners in m_shape are copied again after each change of
 * geometry.
 */
#include "3D/CConveyBeltSceneNode.h"

#include "Common/UniqueTimer.h"
#include "Utility/AnimObject2D.h"
#include "Utility/Celbank.h"
#include "Utility/CelbankRecords.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstdio>
#include <numbers>

using namespace zov;

// Slice height and belt width are cut to whole numbers, so a height of 32.7 builds slices of 32.
// The buffer made here is released by the drop() in the destructor.
CConveyBeltSceneNode::CConveyBeltSceneNode(scene::ISceneNode* parent, scene::ISceneManager* mgr, s32 id,
                                           const UniqueTimer* clock, const BeltProperty_t& p, s32 x, s32 y,
                                           s32 angle)
    : ISceneNode(parent, mgr, id, core::vector3df(static_cast<f32>(x), 0.f, static_cast<f32>(y))),
      m_box(core::vector3df(-1.f, -1.f, -1.f), core::vector3df(1.f, 1.f, 1.f)),
      m_pBuffer(new scene::SMeshBuffer()), m_nSliceHeight(static_cast<s32>(p.sliceHeight)),
      m_nBeltWidth(static_cast<s32>(p.beltWidth)), m_pClock(clock), m_nSlices(p.sliceNum),
      m_nRollerSlices(p.cylinderSlice), m_fLeftIncline(p.leftIncline), m_fRightIncline(p.rightIncline),
      m_fRadius(p.cylinderRadius)
{
	core::quaternion q;
	q.fromAngleAxis(static_cast<f32>(angle), core::vector3df(0.f, 1.f, 0.f));
	setRotation(q);
	m_material.setFlag(video::EMF_LIGHTING, false);
	m_material.setFlag(video::EMF_ZWRITE_ENABLE, true);
	m_material.setFlag(video::EMF_BACK_FACE_CULLING, false);
	m_material.setFlag(video::EMF_FRONT_FACE_CULLING, false);
	m_material.setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
	// The buffer takes the settings made so far; from here on SetTexture() and render() work with
	// the buffer's material.
	m_pBuffer->Material = m_material;
	BuildGeometry();
}

CConveyBeltSceneNode::~CConveyBeltSceneNode()
{
	m_pBuffer->drop();
}

void CConveyBeltSceneNode::BuildGeometry()
{
	const s32 n = m_nSlices, m = m_nRollerSlices;
	// The defaults give 36 + 2 * 10 = 56 quads. A refused size leaves the buffer empty, so
	// render() draws nothing and the shape corners keep their default values.
	if (n < 0 || m < 0 || n + 2 * m > MAX_QUADS)
	{
		std::fprintf(stderr, "conveyor belt: %d slices and %d roller slices do not fit one mesh\n", n, m);
		return;
	}
	const f32 s = static_cast<f32>(m_nSliceHeight), x = static_cast<f32>(m_nBeltWidth);
	const f32 kl = m_fLeftIncline, kr = m_fRightIncline, r = m_fRadius;
	const f32 pi = std::numbers::pi_v<f32>;
	const video::SColor white(0xFFFFFFFFu);
	const f32 bottom = static_cast<f32>(n) * s;
	// A zero slice height leaves the rollers' texture unstretched.
	auto rollerV = [&](s32 j)
	{ return s != 0.f ? -static_cast<f32>(j) * pi * r / (s * static_cast<f32>(m)) : 0.f; };
	// Corners go right edge at the start, right edge at the end, left edge at the end, left edge
	// at the start. CopyShape() and UpdateTexCoords() index vertices by this order.
	auto quad = [&](const core::vector3df& p0, const core::vector3df& p1, const core::vector3df& p2,
	                const core::vector3df& p3, f32 nz, f32 va, f32 vb)
	{
		const core::vector3df normal(0.f, 0.f, nz);
		m_pBuffer->Vertices.push_back(video::S3DVertex(p0, normal, white, core::vector2df(1.f, va)));
		m_pBuffer->Vertices.push_back(video::S3DVertex(p1, normal, white, core::vector2df(1.f, vb)));
		m_pBuffer->Vertices.push_back(video::S3DVertex(p2, normal, white, core::vector2df(0.f, vb)));
		m_pBuffer->Vertices.push_back(video::S3DVertex(p3, normal, white, core::vector2df(0.f, va)));
	};
	m_pBuffer->Vertices.reallocate(4 * (n + 2 * m));
	m_pBuffer->Indices.reallocate(6 * (n + 2 * m));
	for (s32 i = 0; i < n; ++i)
	{
		const f32 y0 = static_cast<f32>(i) * s, y1 = static_cast<f32>(i + 1) * s;
		// V falls from 1 to 0 over each slice, so the last slice ends at 0, where the roller that
		// follows begins.
		quad({x + y0 * kr, y0, 0.f}, {x + y1 * kr, y1, 0.f}, {y1 * kl, y1, 0.f}, {y0 * kl, y0, 0.f}, 1.f, 1.f,
		     0.f);
	}
	// Far roller: the angle runs from 0 to pi, taking Z from 0 to twice the radius while Y bulges
	// past the strip's end. The sideways incline goes on with the arc length, not with the height.
	for (s32 j = 0; j < m; ++j)
	{
		const f32 a = static_cast<f32>(j) * pi / static_cast<f32>(m),
		          b = static_cast<f32>(j + 1) * pi / static_cast<f32>(m);
		const f32 da = static_cast<f32>(j) * pi * r / static_cast<f32>(m);
		const f32 db = static_cast<f32>(j + 1) * pi * r / static_cast<f32>(m);
		const f32 ya = bottom + r * std::sin(a), yb = bottom + r * std::sin(b);
		const f32 za = r - r * std::cos(a), zb = r - r * std::cos(b);
		quad({x + (bottom + da) * kr, ya, za}, {x + (bottom + db) * kr, yb, zb}, {(bottom + db) * kl, yb, zb},
		     {(bottom + da) * kl, ya, za}, 1.f, rollerV(j), rollerV(j + 1));
	}
	// Start roller: it comes from Z of twice the radius back to 0, where it meets the first slice.
	// It has no incline, since the strip's shift is zero at height 0.
	for (s32 j = 0; j < m; ++j)
	{
		const f32 a = static_cast<f32>(j) * pi / static_cast<f32>(m),
		          b = static_cast<f32>(j + 1) * pi / static_cast<f32>(m);
		const f32 za = r + r * std::cos(a), zb = r + r * std::cos(b);
		quad({x, -r * std::sin(a), za}, {x, -r * std::sin(b), zb}, {0.f, -r * std::sin(b), zb},
		     {0.f, -r * std::sin(a), za}, -1.f, rollerV(j), rollerV(j + 1));
	}
	// Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 6, 5 and 4, 7,
	// 6. The highest possible index is 4 * 16383 + 3 = 65535, which still fits u16.
	for (u32 q = 0; q < m_pBuffer->Vertices.size() / 4; ++q)
		for (u32 k : {0u, 2u, 1u, 0u, 3u, 2u})
			m_pBuffer->Indices.push_back(static_cast<u16>(4 * q + k));
	// Moves the whole mesh below the origin: with the defaults the strip's 0 to 1152 becomes -1192
	// to -40.
	for (u32 i = 0; i < m_pBuffer->Vertices.size(); ++i)
		m_pBuffer->Vertices[i].Pos.Y -= bottom + 2.f * r;
	CopyShape();
}

void CConveyBeltSceneNode::CopyShape()
{
	if (m_nSlices <= 0 || m_pBuffer->Vertices.empty())
		return;
	// First vertex of the last strip slice. With 36 slices it is 140, so the corners come from
	// vertices 142, 141, 3 and 0.
	const u32 last = 4 * static_cast<u32>(m_nSlices - 1);
	m_shape = {m_pBuffer->Vertices[last + 2], m_pBuffer->Vertices[last + 1], m_pBuffer->Vertices[3],
	           m_pBuffer->Vertices[0]};
}

void CConveyBeltSceneNode::SetTexture(video::ITexture* texture)
{
	m_pBuffer->Material.setTexture(0, texture);
}

void CConveyBeltSceneNode::SetAnimation(AnimObject2D* object)
{
	// Only the pointer is kept, so the object must outlive its use here or be replaced first. Null
	// returns to scrolling and keeps the present texture.
	m_pAnim = object;
	if (object && object->GetCelbankPtr())
		SetTexture(object->GetCelbankPtr()->GetTex(0));
}

void CConveyBeltSceneNode::setPosition(float x, float y, float z, bool keepOrientation)
{
	// The old position has to be read before the base class stores the new one, because the
	// vertices move by the difference.
	const core::vector3df old = getPosition();
	for (u32 i = 0; i < m_pBuffer->Vertices.size(); ++i)
	{
		core::vector3df& v = m_pBuffer->Vertices[i].Pos;
		v.X += x - old.X;
		v.Y -= y - old.Y;
		v.Z += z - old.Z;
		if (!keepOrientation)
		{
			// Reflects the vertex in the line X + Y = x - y. At (100, 20) the sum is 80, so (10,
			// 30) becomes (50, 70), and a second pass at the same position brings it back. The old
			// X is saved because the new Y needs it.
			const f32 e = x - y;
			const f32 vx = v.X;
			v.X = e - v.Y;
			v.Y = e - vx;
		}
	}
	CopyShape();
	ISceneNode::setPosition(core::vector3df(x, y, z));
}

void CConveyBeltSceneNode::setPosition(const core::vector3df& position, bool keepOrientation)
{
	setPosition(position.X, position.Y, position.Z, keepOrientation);
}

void CConveyBeltSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, scene::ERP_AUTOMATIC, nullptr,
		                                       0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CConveyBeltSceneNode::UpdateTexCoords()
{
	video::S3DVertex* v = m_pBuffer->Vertices.pointer();
	const u32 quads = m_pBuffer->Vertices.size() / 4;
	if (!m_pAnim)
	{
		const f32 ms = m_pClock ? static_cast<f32>(m_pClock->GetIntervalTime()) : 0.f;
		// 20 ms at speed 50 and slice height 32 give 0.02 * 50 / 32 = 0.03125. Without a clock or
		// a slice height the texture stands still.
		const f32 step =
		    m_nSliceHeight != 0 ? ms / 1000.f * m_fSpeed / static_cast<f32>(m_nSliceHeight) : 0.f;
		for (u32 q = 0; q < quads; ++q, v += 4)
		{
			f32 p = v[0].TCoords.Y - step, r = v[1].TCoords.Y - step;
			// Both ends rise by a whole repeat, which leaves a repeating texture looking the same:
			// -0.02 and -1.02 become 0.98 and -0.02.
			if (r < -1.f)
			{
				p += 1.f;
				r += 1.f;
			}
			v[0].TCoords = {1.f, p};
			v[1].TCoords = {1.f, r};
			v[2].TCoords = {0.f, r};
			v[3].TCoords = {0.f, p};
		}
		return;
	}
	const CelbankPtr bank = m_pAnim->GetCelbankPtr();
	const int module = m_pAnim->m_nAFrame;
	// A frame index past the bank's modules keeps the coordinates it has.
	if (!bank || module < 0 || module >= bank->GetNumberOfModules())
		return;
	const CelbankModule mod = bank->GetModule(module);
	f32 left = mod.leftU, right = mod.rightU;
	if (m_pAnim->m_nFlags & CEL_FLIP_X)
		std::swap(left, right);
	// Each quad shows the whole frame. U runs along the belt and V across it, a quarter turn from
	// the scrolling layout.
	for (u32 q = 0; q < quads; ++q, v += 4)
	{
		v[0].TCoords = {left, mod.bottomV};
		v[1].TCoords = {right, mod.bottomV};
		v[2].TCoords = {right, mod.topV};
		v[3].TCoords = {left, mod.topV};
	}
}

void CConveyBeltSceneNode::render(void*)
{
	UpdateTexCoords();
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver || m_pBuffer->Vertices.empty())
		return;
	// The texture coordinates were just rewritten, so the buffer's vertices are marked as changed
	// before the draw.
	m_pBuffer->setDirty(scene::EBT_VERTEX);
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	driver->setMaterial(m_pBuffer->Material);
	driver->drawMeshBuffer(m_pBuffer);
}
