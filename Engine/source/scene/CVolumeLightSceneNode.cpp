/*
 * Builds a light shaft out of a foot rectangle and two crossing sets of translucent quads, then
 * draws it as one mesh buffer. constructLight does the geometry and passes each corner through
 * addToBuffer, which shares equal vertices with the help of MergeCandidates. Slice counts, colours
 * and size are baked into the vertices, so the setters and deserializeAttributes rebuild the whole
 * mesh. Slice limits must be applied before a build, since the indices have 16 bits.
 */
#include "scene/CVolumeLightSceneNode.h"

#include "io/IAttributes.h"
#include "os/Printer.h"
#include "scene/ISceneManager.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstring>

namespace zov::scene
{
namespace
{
// Each slice adds at most eight vertices: more slices than this would pass
// 65535 vertices, which 16-bit indices cannot reach.
u32 limitSlices(u32 count)
{
	if (count <= CVolumeLightSceneNode::MaxSlices)
		return count;
	os::Printer::log("Volume light: too many slices, using 4094", ELL_WARNING);
	// Both loops in constructLight run one slice more than their count, so two counts of 4094 give
	// 8190 slices, or 65520 vertices; with the 4 of the foot rectangle that is 65524 at most.
	return CVolumeLightSceneNode::MaxSlices;
}

u32 floatBits(f32 value)
{
	value += 0.f; // -0 and +0 compare equal: give them one key
	u32 bits;
	std::memcpy(&bits, &value, sizeof(bits));
	return bits;
}

// Hashes just the fields that sameVertex compares exactly. Positions and normals are matched with
// a tolerance, so near-equal ones could land under different keys and would never meet. Different
// vertices sharing a key do no harm, because sameVertex decides in the end.
u64 mergeKey(const video::S3DVertex& v)
{
	u64 key = v.Color.color();
	key = key * 0x9E3779B97F4A7C15ull ^ floatBits(v.TCoords.X);
	key = key * 0x9E3779B97F4A7C15ull ^ floatBits(v.TCoords.Y);
	return key;
}

bool sameVertex(const video::S3DVertex& a, const video::S3DVertex& b)
{
	const f32 e = 1e-6f;
	auto near = [e](f32 x, f32 y) { return x + e >= y && x - e <= y; };
	return near(a.Pos.X, b.Pos.X) && near(a.Pos.Y, b.Pos.Y) && near(a.Pos.Z, b.Pos.Z) &&
	       near(a.Normal.X, b.Normal.X) && near(a.Normal.Y, b.Normal.Y) && near(a.Normal.Z, b.Normal.Z) &&
	       a.Color == b.Color && a.TCoords.X == b.TCoords.X && a.TCoords.Y == b.TCoords.Y;
}
} // namespace

CVolumeLightSceneNode::CVolumeLightSceneNode(s32 id, u32 subdivU, u32 subdivV, video::SColor foot,
                                             video::SColor tail, const core::vector3df& position,
                                             const core::vector3df& rotation, const core::vector3df& scale)
    : IVolumeLightSceneNode(id, position, core::quaternion(rotation), scale),
      LightBuffer(new (EMH_DEFAULT) SMeshBuffer()), SliceCountU(limitSlices(subdivU)),
      SliceCountV(limitSlices(subdivV)), FootColour(foot), TailColour(tail)
{
	LightBuffer->setHardwareMappingHint(EHM_STATIC, EBT_VERTEX_AND_INDEX);
	constructLight();
}

CVolumeLightSceneNode::~CVolumeLightSceneNode()
{
	LightBuffer->drop();
}

// Appends one index per call, but a vertex only when no equal one exists. The map holds positions
// in the current vertex array, so it has to be cleared whenever that array is emptied.
void CVolumeLightSceneNode::addToBuffer(const video::S3DVertex& v)
{
	std::vector<u16>& candidates = MergeCandidates[mergeKey(v)];
	for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
		if (sameVertex(LightBuffer->Vertices[*it], v))
		{
			LightBuffer->Indices.push_back(*it);
			return;
		}
	const u16 index = static_cast<u16>(LightBuffer->Vertices.size());
	LightBuffer->Indices.push_back(index);
	LightBuffer->Vertices.push_back(v);
	candidates.push_back(index);
}

void CVolumeLightSceneNode::constructLight()
{
	const u32 reserve = 6 + 12 * (SliceCountU + SliceCountV);
	LightBuffer->Vertices.set_used(0);
	LightBuffer->Indices.set_used(0);
	LightBuffer->Vertices.reallocate(reserve);
	LightBuffer->Indices.reallocate(reserve);
	MergeCandidates.clear();

	const f32 ax = Dimensions.X * 0.5f;
	const f32 az = Dimensions.Z * 0.5f;
	const f32 h = SourceDistance * Dimensions.Y;

	// Moves a foot point by Dimensions.Y along the ray that comes from a point h below the centre,
	// so the shaft widens. With SourceDistance 8 and Dimensions.Y 0.5, h is 4, and (3, 0, 0) goes
	// along (0.6, 0.8, 0) to (3.3, 0.4, 0).
	auto tail = [&](const core::vector3df& p)
	{
		core::vector3df direction(p.X, h, p.Z);
		direction.normalize();
		return p + direction * Dimensions.Y;
	};
	auto F = [&](const core::vector3df& p, f32 u, f32 v)
	{ addToBuffer(video::S3DVertex(p, core::vector3df(0, 0, 0), FootColour, core::vector2df(u, v))); };
	auto T = [&](const core::vector3df& p, f32 u, f32 v)
	{ addToBuffer(video::S3DVertex(tail(p), core::vector3df(0, 0, 0), TailColour, core::vector2df(u, v))); };

	F({-ax, 0, az}, 0, 1);
	F({ax, 0, az}, 1, 1);
	F({ax, 0, -az}, 1, 0);
	F({ax, 0, -az}, 1, 0);
	F({-ax, 0, -az}, 0, 0);
	F({-ax, 0, az}, 0, 1);

	f32 bx = -ax;
	f32 tu = 0.f;
	// Runs from one edge to the other, both included: a width of 10 with 4 slices puts bx at -5,
	// -2.5, 0, 2.5 and 5, while tu goes from 0 to 1 in steps of 0.25. Each pass also adds the quad
	// at -bx with opposite winding, so with a nonzero count each plane ends up with one quad
	// facing either way.
	for (u32 i = 0; i <= SliceCountU; ++i)
	{
		const core::vector3df a(bx, 0, az), b(bx, 0, -az), a2(-bx, 0, -az), b2(-bx, 0, az);
		F(a, tu, 1);
		F(b, tu, 0);
		T(a, tu, 1);
		F(b, tu, 0);
		T(b, tu, 0);
		T(a, tu, 1);
		T(a2, tu, 1);
		F(a2, tu, 1);
		F(b2, tu, 0);
		F(b2, tu, 0);
		T(b2, tu, 0);
		T(a2, tu, 1);
		// With no slice count the one slice needs no step.
		if (SliceCountU)
		{
			bx += Dimensions.X / static_cast<f32>(SliceCountU);
			tu += 1.f / static_cast<f32>(SliceCountU);
		}
	}

	f32 bz = -az;
	f32 tv = 0.f;
	// The same scheme along Z, with the v texture coordinate stepping instead of u.
	for (u32 j = 0; j <= SliceCountV; ++j)
	{
		const core::vector3df c(-ax, 0, bz), d(ax, 0, bz), c2(ax, 0, -bz), d2(-ax, 0, -bz);
		F(c, 0, tv);
		F(d, 1, tv);
		T(d, 1, tv);
		T(d, 1, tv);
		T(c, 0, tv);
		F(c, 0, tv);
		F(c2, 0, tv);
		F(d2, 1, tv);
		T(d2, 1, tv);
		T(d2, 1, tv);
		T(c2, 0, tv);
		F(c2, 0, tv);
		if (SliceCountV)
		{
			bz += Dimensions.Z / static_cast<f32>(SliceCountV);
			tv += 1.f / static_cast<f32>(SliceCountV);
		}
	}
	MergeCandidates.clear();

	LightBuffer->recalculateBoundingBox();

	video::SMaterial& material = LightBuffer->Material;
	material.setMaterialType(video::EMT_ONETEXTURE_BLEND);
	// Colour scale 1, source colour onto source alpha.
	material.setParam1(66566.0f);
	// The vertices carry zero normals, which lighting could not use. Depth writes are off so that
	// a slice drawn early does not hide one drawn later behind it.
	material.setFlag(video::EMF_LIGHTING, false);
	material.setFlag(video::EMF_ZWRITE_ENABLE, false);

	// The mapping hint is EHM_STATIC, so a rebuild must be announced for a hardware copy to be
	// refreshed.
	LightBuffer->setDirty(EBT_VERTEX_AND_INDEX);
}

void CVolumeLightSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, &LightBuffer->Material, nullptr, ERP_TRANSPARENT,
		                                       nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CVolumeLightSceneNode::render(void*)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
	driver->setMaterial(LightBuffer->Material);
	driver->drawMeshBuffer(LightBuffer);
}

void CVolumeLightSceneNode::setSubDivideU(u32 inU)
{
	SliceCountU = limitSlices(inU);
	constructLight();
}

void CVolumeLightSceneNode::setSubDivideV(u32 inV)
{
	SliceCountV = limitSlices(inV);
	constructLight();
}

void CVolumeLightSceneNode::setFootColour(video::SColor inColour)
{
	FootColour = inColour;
	constructLight();
}

void CVolumeLightSceneNode::setTailColour(video::SColor inColour)
{
	TailColour = inColour;
	constructLight();
}

void CVolumeLightSceneNode::serializeAttributes(io::IAttributes* out,
                                                io::SAttributeReadWriteOptions* options) const
{
	IVolumeLightSceneNode::serializeAttributes(out, options);
	if (!out)
		return;
	out->addFloat("lpDistance", SourceDistance);
	out->addInt("subDivideU", static_cast<s32>(SliceCountU));
	out->addInt("subDivideV", static_cast<s32>(SliceCountV));
	out->addColor("footColour", FootColour);
	out->addColor("tailColour", TailColour);
	out->addVector3d("lightDimension", Dimensions);
}

void CVolumeLightSceneNode::deserializeAttributes(io::IAttributes* in,
                                                  io::SAttributeReadWriteOptions* options)
{
	if (in)
	{
		const f32 distance = in->getAttributeAsFloat("lpDistance");
		// NaN falls to the minimum as well.
		SourceDistance = distance > 8.0f ? distance : 8.0f;
		const u32 u = static_cast<u32>(in->getAttributeAsInt("subDivideU"));
		// Zero becomes one slice, and a negative value wraps to a large unsigned number that
		// limitSlices cuts down: -1 turns into 4294967295.
		SliceCountU = limitSlices(u ? u : 1);
		const u32 v = static_cast<u32>(in->getAttributeAsInt("subDivideV"));
		SliceCountV = limitSlices(v ? v : 1);
		FootColour = in->getAttributeAsColor("footColour");
		TailColour = in->getAttributeAsColor("tailColour");
		Dimensions = in->getAttributeAsVector3d("lightDimension");
		constructLight();
	}
	IVolumeLightSceneNode::deserializeAttributes(in, options);
}

ISceneNode* CVolumeLightSceneNode::clone()
{
	CVolumeLightSceneNode* copy = new (EMH_DEFAULT)
	    CVolumeLightSceneNode(ID, SliceCountU, SliceCountV, FootColour, TailColour, RelativeTranslation);
	copy->cloneMembers(this);
	// The copy's constructor has set up the default material on its own buffer; this brings over
	// changes made to this node's material.
	copy->LightBuffer->Material = LightBuffer->Material;
	return copy;
}
} // namespace zov::scene
