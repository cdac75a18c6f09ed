/*
 * Draws a mesh piece stage by stage from a parsed shader script, animating vertices and texture
 * coordinates on the CPU. SourceBuffer keeps the vertices as cloned, while DrawBuffer holds the
 * copy that the vertextransform methods overwrite. The constructor clones the geometry and loads
 * one texture list per shader group; later OnAnimate stores the time, OnRegisterSceneNode picks
 * the render pass, and render walks the groups, calling animate before it draws. What one stage
 * writes into DrawBuffer stays there for the next, so the order of groups matters.
 */
#include "scene/CQuake3ShaderSceneNode.h"

#include "io/IFileSystem.h"
#include "scene/ICameraSceneNode.h"
#include "scene/IMeshManipulator.h"
#include "scene/ISceneManager.h"
#include "scene/SViewFrustum.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <limits>

namespace zov::scene
{
namespace
{
const c8* const DepthWords[] = {"lequal", "equal"};
// animate() skips lines whose name is not listed here. The first two entries must keep the
// positions given in ELineKind; for the other three it is enough to be found, as the content word
// then picks the operation.
const c8* const LineNames[] = {"tcmod", "deformvertexes", "rgbgen", "tcgen", "map"};
// The position of a word is its EOperation value, so both lists must change together, along with
// the count of 15 passed to isEqual.
const c8* const Operations[] = {"scroll",      "scale",     "rotate", "stretch",    "turb",
                                "wave",        "identity",  "vertex", "texture",    "lightmap",
                                "environment", "$lightmap", "bulge",  "autosprite", "autosprite2"};
const c8* const WaveForms[] = {"sin", "cos", "square", "triangle", "sawtooth", "inversesawtooth"};

enum ELineKind
{
	LINE_TCMOD = 0,
	LINE_DEFORMVERTEXES = 1,
};

enum EOperation
{
	OP_SCROLL = 0,
	OP_SCALE,
	OP_ROTATE,
	OP_STRETCH,
	OP_TURB,
	OP_WAVE,
	OP_IDENTITY,
	OP_VERTEX,
	OP_TEXTURE,
	OP_LIGHTMAP,
	OP_ENVIRONMENT,
	OP_DOLLAR_LIGHTMAP,
	OP_BULGE,
	OP_AUTOSPRITE,
	OP_AUTOSPRITE2
};

// The content of the first variable of that name; empty when there is none.
const core::stringc& contentOf(const quake3::SVarGroup* group, const c8* name)
{
	return group ? group->get(name) : quake3::zovEmptyStringc;
}

// Whether a "blendfunc" or "alphafunc" content makes the stage see-through;
// an absent or unknown first word keeps the flag.
void blendTransparency(const core::stringc& content, bool& transparent)
{
	u32 pos = 0;
	const s32 first = quake3::isEqual(content, pos, quake3::BlendFuncWords, 16);
	if (first < 0)
		return;
	const s32 second = quake3::isEqual(content, pos, quake3::BlendFuncWords, 16);
	switch (first)
	{
	// For words 1 and 4 the second word decides: index 0 gives an opaque stage, anything else a
	// transparent one. A missing second word is negative, differs from 0 and so counts as
	// transparent.
	case 1:
		transparent = second != 0;
		return;
	case 4:
		transparent = second != 0;
		return;
	case 12:
		transparent = false;
		return;
	default:
		transparent = true;
		return;
	}
}

// The wave form word (kept when absent) and the four numbers after it.
void getModifierFunc(quake3::SModifierFunction& fill, const core::stringc& content, u32& pos)
{
	const s32 form = quake3::isEqual(content, pos, WaveForms, 6);
	fill.WaveForm = form < 0 ? 0 : form;
	fill.Base = quake3::getAsFloat(content, pos);
	fill.Amplitude = quake3::getAsFloat(content, pos);
	fill.Phase = quake3::getAsFloat(content, pos);
	fill.Frequency = quake3::getAsFloat(content, pos);
}

// floor(value) mod count for any float, without the undefined conversion of
// values beyond the integer range.
u32 wrapFrame(f64 value, u32 count)
{
	// Infinity and NaN map to frame 0. The count must not be zero, as it is the divisor below;
	// pickFrame() ensures that by leaving early on an empty list.
	if (!std::isfinite(value))
		return 0;
	const f64 whole = std::floor(value);
	if (whole >= std::numeric_limits<s32>::min() && whole <= std::numeric_limits<s32>::max())
		return static_cast<u32>(static_cast<s32>(whole)) % count;
	f64 r = std::fmod(whole, static_cast<f64>(count));
	if (r < 0)
		r += count;
	return static_cast<u32>(r) % count;
}
} // namespace

// The shader is stored as a plain pointer and read at once, so it must be non-null and outlive the
// node. The passed buffer is copied and not kept.
CQuake3ShaderSceneNode::CQuake3ShaderSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id,
                                               io::IFileSystem* fileSystem,
                                               CMeshBuffer<video::S3DVertex2TCoords>* buffer,
                                               const quake3::SShader* shader)
    : ISceneNode(parent, mgr, id, core::vector3df(0, 0, 0), core::quaternion(), core::vector3df(1, 1, 1)),
      SourceBuffer(new (EMH_DEFAULT) CMeshBuffer<video::S3DVertex2TCoords>()),
      DrawBuffer(new (EMH_DEFAULT) CMeshBuffer<video::S3DVertex>()), Shader(shader)
{
	setName(Shader->name);
	cloneBuffer(buffer);
	// Has to follow cloneBuffer(), because a "$lightmap" stage takes its texture from the material
	// copied there.
	loadTextures(fileSystem);
	setAutomaticCulling(EAC_BOX);
}

CQuake3ShaderSceneNode::~CQuake3ShaderSceneNode()
{
	SourceBuffer->drop();
	DrawBuffer->drop();
}

void CQuake3ShaderSceneNode::cloneBuffer(CMeshBuffer<video::S3DVertex2TCoords>* buffer)
{
	SourceBuffer->Material = buffer->Material;
	DrawBuffer->Material = buffer->Material;
	SourceBuffer->Indices = buffer->Indices;
	DrawBuffer->Indices = buffer->Indices;

	const u32 count = buffer->Vertices.size();
	SourceBuffer->Vertices.reallocate(count);
	DrawBuffer->Vertices.reallocate(count);
	for (u32 i = 0; i < count; ++i)
	{
		const video::S3DVertex2TCoords& v = buffer->Vertices[i];
		SourceBuffer->Vertices.push_back(v);
		// The draw copy starts white with the first texture coordinates. The original colours and
		// the second coordinates stay in SourceBuffer until a stage asks for them.
		DrawBuffer->Vertices.push_back(
		    video::S3DVertex(v.Pos, v.Normal, video::SColor(0xFFFFFFFF), v.TCoords));
	}

	// Geometry around the node's origin; the position puts it back in place.
	DrawBuffer->recalculateBoundingBox();
	// A box from 10 to 20 on X gives centre 15: the node moves to 15 and the vertices end up
	// between -5 and 5, which leaves the geometry where it was.
	const core::vector3df centre = (DrawBuffer->BoundingBox.MinEdge + DrawBuffer->BoundingBox.MaxEdge) * 0.5f;
	setPosition(centre);
	core::matrix4 m;
	m.setTranslation(-centre);
	IMeshManipulator* manipulator = SceneManager ? SceneManager->getMeshManipulator() : nullptr;
	if (manipulator)
	{
		manipulator->transform(SourceBuffer, m);
		manipulator->transform(DrawBuffer, m);
	}
	else
	{
		for (u32 i = 0; i < count; ++i)
		{
			SourceBuffer->Vertices[i].Pos -= centre;
			DrawBuffer->Vertices[i].Pos -= centre;
		}
	}
	DrawBuffer->recalculateBoundingBox();
}

// Counts the shader's groups, whether or not they name textures. Stage numbers are thus group
// indexes, and render() skips a group whose texture list is empty.
u32 CQuake3ShaderSceneNode::stageCount() const
{
	return Shader->VarGroup ? Shader->VarGroup->VariableGroup.size() : 0;
}

const quake3::SVarGroup* CQuake3ShaderSceneNode::group(u32 index) const
{
	return Shader->getGroup(index);
}

// Three passes give "map" priority over "animmap", and that over "clampmap": a later pass skips a
// stage that already has an entry.
void CQuake3ShaderSceneNode::loadTextures(io::IFileSystem* fileSystem)
{
	StageTextures.clear();
	const u32 stages = stageCount();
	StageTextures.reallocate(stages);
	for (u32 i = 0; i < stages; ++i)
		StageTextures.push_back(SStageTextures());

	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;

	for (u32 i = 0; i < stages; ++i)
	{
		const core::stringc& map = contentOf(group(i), "map");
		if (map.size() == 0)
			continue;
		if (map == "$lightmap")
			StageTextures[i].Textures.push_back(SourceBuffer->Material.getTexture(1));
		else
		{
			u32 pos = 0;
			quake3::getTextures(StageTextures[i].Textures, map, pos, fileSystem, driver);
		}
	}

	for (u32 i = 0; i < stages; ++i)
	{
		if (!StageTextures[i].Textures.empty())
			continue;
		const core::stringc& animmap = contentOf(group(i), "animmap");
		if (animmap.size() == 0)
			continue;
		u32 pos = 0;
		const f32 rate = quake3::getAsFloat(animmap, pos);
		// pickFrame() reads a rate of 0 as no animation, so zero and negative rates are raised to
		// 0.0001, one frame in 10000 seconds.
		StageTextures[i].FrameRate = rate > 0.0001f ? rate : 0.0001f;
		quake3::getTextures(StageTextures[i].Textures, animmap, pos, fileSystem, driver);
	}

	for (u32 i = 0; i < stages; ++i)
	{
		if (!StageTextures[i].Textures.empty())
			continue;
		const core::stringc& clampmap = contentOf(group(i), "clampmap");
		if (clampmap.size() == 0)
			continue;
		StageTextures[i].AddressMode = 1;
		u32 pos = 0;
		quake3::getTextures(StageTextures[i].Textures, clampmap, pos, fileSystem, driver);
	}
}

void CQuake3ShaderSceneNode::OnAnimate(u32 timeMs)
{
	ShaderTime = static_cast<f32>(timeMs) * 0.001f;
	ISceneNode::OnAnimate(timeMs);
}

void CQuake3ShaderSceneNode::OnRegisterSceneNode()
{
	if (isVisible() && SceneManager)
		SceneManager->registerNodeForRendering(
		    this, nullptr, nullptr, isTransparent() ? ERP_TRANSPARENT : ERP_SOLID, nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

const core::aabbox3df& CQuake3ShaderSceneNode::getBoundingBox() const
{
	return DrawBuffer->getBoundingBox();
}

// Valid indexes share a single material object, the one in DrawBuffer, so a second call changes
// what an earlier pointer shows. render() builds its own material instead.
video::SMaterial* CQuake3ShaderSceneNode::getMaterial(u32 i)
{
	if (i >= StageTextures.size())
		return nullptr;
	video::SMaterial& material = DrawBuffer->Material;
	material.setTexture(0, nullptr);
	const SStageTextures& stage = StageTextures[i];
	if (stage.FrameIndex != 0 && stage.FrameIndex < stage.Textures.size())
		material.setTexture(0, stage.Textures[stage.FrameIndex]);
	return &material;
}

bool CQuake3ShaderSceneNode::isTransparent() const
{
	const quake3::SVarGroup* general = group(1);
	// A group can hold several surfaceparm lines, and contentOf() would see just the first, so the
	// list is searched.
	if (general)
		for (u32 i = 0; i < general->Variable.size(); ++i)
			if (general->Variable[i].name == "surfaceparm" && general->Variable[i].content == "trans")
				return true;

	for (u32 k = 0; k < StageTextures.size(); ++k)
	{
		if (StageTextures[k].Textures.empty())
			continue;
		// The first textured stage decides for the whole node. alphafunc comes after blendfunc and
		// overrides it when its first word is known.
		bool transparent = false;
		blendTransparency(contentOf(group(k), "blendfunc"), transparent);
		blendTransparency(contentOf(group(k), "alphafunc"), transparent);
		return transparent;
	}
	return false;
}

void CQuake3ShaderSceneNode::render(void*)
{
	if (!SceneManager)
		return;
	video::IVideoDriver* driver = SceneManager->getVideoDriver();
	if (!driver)
		return;
	const E_SCENE_NODE_RENDER_PASS pass = SceneManager->getSceneNodeRenderPass();

	video::SMaterial material;
	material.setFlag(video::EMF_LIGHTING, false);
	const core::stringc& cull = contentOf(group(1), "cull");
	material.setFlag(video::EMF_BACK_FACE_CULLING, cull.size() == 0 || !quake3::isDisabled(cull));

	driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);

	u32 drawn = 0;
	for (u32 k = 0; k < stageCount() && k < StageTextures.size(); ++k)
	{
		core::matrix4 textureMatrix;
		// This has to come before the texture test: a deformvertexes line in a group without
		// textures still moves the vertices in DrawBuffer, and the stages drawn after it show the
		// result.
		animate(k, textureMatrix);
		const SStageTextures& stage = StageTextures[k];
		if (stage.Textures.empty())
			continue;
		video::ITexture* texture =
		    stage.Textures[stage.FrameIndex < stage.Textures.size() ? stage.FrameIndex : 0];
		material.setTexture(0, texture);

		const quake3::SVarGroup* g = group(k);
		u32 pos = 0;
		material.setZBufferFunc(quake3::isEqual(contentOf(g, "depthfunc"), pos, DepthWords, 2) >= 0 ? 1 : 3);
		// Outside the transparent pass the first stage drawn also writes depth. drawn counts real
		// draws, so if groups 0 and 1 have no textures, group 2 is still the first.
		material.setFlag(video::EMF_ZWRITE_ENABLE,
		                 (g && g->isDefined("depthwrite")) || (drawn == 0 && pass != ERP_TRANSPARENT));

		quake3::SBlendFunc blend;
		quake3::getBlendFunc(contentOf(g, "blendfunc"), blend);
		quake3::getBlendFunc(contentOf(g, "alphafunc"), blend);
		material.setMaterialType(static_cast<video::E_MATERIAL_TYPE>(blend.type));
		material.setParam1(blend.param);

		material.setTextureMatrix(0, textureMatrix);
		// The wrap mode is set on the texture itself, which stages may share, so it is renewed
		// before each draw.
		if (texture)
			texture->setWrap(stage.AddressMode ? video::ETC_CLAMP : video::ETC_REPEAT);

		driver->setMaterial(material);
		driver->drawMeshBuffer(DrawBuffer);
		++drawn;
	}

	if (isDebugDataVisible() & 1)
	{
		video::SMaterial debug;
		debug.setFlag(video::EMF_LIGHTING, false);
		driver->setMaterial(debug);
		driver->draw3DBox(getBoundingBox(), video::SColor(0x00FFFFFF));
	}
}

void CQuake3ShaderSceneNode::pickFrame(SStageTextures& stage) const
{
	// A rate of 0 leaves the frame index as it is. With rate 10, time 0.35 and 3 textures the
	// product 3.5 floors to 3 and wraps to frame 0.
	if (stage.FrameRate == 0.f || stage.Textures.empty())
		return;
	stage.FrameIndex = wrapFrame(static_cast<f64>(stage.FrameRate * ShaderTime), stage.Textures.size());
}

// Works through the group's lines in script order. Vertex and colour operations act on DrawBuffer
// at once, tcmod lines are collected in textureMatrix, and the texture coordinate source is noted
// until the loop ends, so the last line naming one wins.
void CQuake3ShaderSceneNode::animate(u32 stage, core::matrix4& textureMatrix)
{
	const quake3::SVarGroup* g = group(stage);
	if (!g)
		return;
	if (stage < StageTextures.size())
		pickFrame(StageTextures[stage]);

	core::matrix4 m;
	quake3::SModifierFunction function;
	const f32 t = ShaderTime;

	for (u32 v = 0; v < g->Variable.size(); ++v)
	{
		const quake3::SVarEntry& line = g->Variable[v];
		u32 pos = 0;
		function.LineKind = quake3::isEqual(line.name, pos, LineNames, 5);
		if (function.LineKind < 0)
			continue;
		if (function.LineKind == LINE_TCMOD)
			m.makeIdentity();

		const core::stringc& content = line.content;
		pos = 0;
		function.Operation = quake3::isEqual(content, pos, Operations, 15);
		switch (function.Operation)
		{
		case OP_SCROLL:
		{
			const f32 s = quake3::getAsFloat(content, pos) * t;
			const f32 u = quake3::getAsFloat(content, pos) * t;
			m[8] = s;
			m[9] = u;
			if (s != 0.f || u != 0.f)
				m.setDefinitelyIdentityMatrix(false);
			break;
		}
		case OP_SCALE:
		{
			const f32 s = quake3::getAsFloat(content, pos);
			const f32 u = quake3::getAsFloat(content, pos);
			m[0] = s;
			m[5] = u;
			if (s != 1.f || u != 1.f)
				m.setDefinitelyIdentityMatrix(false);
			break;
		}
		case OP_ROTATE:
		{
			const f32 r = quake3::getAsFloat(content, pos) * 0.017453292f * t;
			const f32 c = std::cos(r);
			const f32 n = std::sin(r);
			m[0] = c;
			m[1] = n;
			m[4] = -n;
			m[5] = c;
			// These offsets keep the texture's middle fixed: (0.5, 0.5) turns into itself at any
			// angle.
			m[8] = 0.5f + (n - c) * 0.5f;
			m[9] = 0.5f - (n + c) * 0.5f;
			if (r != 0.f)
				m.setDefinitelyIdentityMatrix(false);
			break;
		}
		case OP_STRETCH:
		{
			getModifierFunc(function, content, pos);
			// The scale is the reciprocal of the wave, around the texture's middle. A wave value
			// of 2 gives k = 0.5 and offset 0.25, so coordinates 0 to 1 become 0.25 to 0.75.
			const f32 k = 1.f / function.evaluate(t);
			m[0] = k;
			m[5] = k;
			m[8] = 0.5f - 0.5f * k;
			m[9] = 0.5f - 0.5f * k;
			if (k != 1.f)
				m.setDefinitelyIdentityMatrix(false);
			break;
		}
		case OP_TURB:
			getModifierFunc(function, content, pos);
			break;
		case OP_WAVE:
			if (function.LineKind == LINE_DEFORMVERTEXES)
			{
				// A deform wave has one more number in front of the wave form, so it must be read
				// first. A value of 100 gives a Spread of 0.01.
				function.Spread = 1.f / quake3::getAsFloat(content, pos);
				getModifierFunc(function, content, pos);
				vertextransform_wave(t, function);
			}
			else
			{
				getModifierFunc(function, content, pos);
				vertextransform_rgbgen(t, function);
			}
			break;
		case OP_IDENTITY:
		case OP_VERTEX:
			vertextransform_rgbgen(t, function);
			break;
		case OP_TEXTURE:
		case OP_LIGHTMAP:
		case OP_ENVIRONMENT:
			function.TexCoordSource = function.Operation;
			break;
		case OP_DOLLAR_LIGHTMAP:
			function.TexCoordSource = OP_LIGHTMAP;
			break;
		case OP_BULGE:
			function.Base = quake3::getAsFloat(content, pos);
			function.Amplitude = quake3::getAsFloat(content, pos);
			function.Frequency = quake3::getAsFloat(content, pos);
			function.WaveForm = 0;
			function.Spread = 1.f / function.Base;
			vertextransform_bulge(t, function);
			break;
		case OP_AUTOSPRITE:
		case OP_AUTOSPRITE2:
			vertextransform_autosprite(t, function);
			break;
		default:
			break;
		}

		if (function.LineKind == LINE_TCMOD && !m.getDefinitelyIdentityMatrix())
		{
			if (textureMatrix.getDefinitelyIdentityMatrix())
				textureMatrix = m;
			else
			{
				// The new matrix acts on the coordinates before the collected one: scale 2
				// followed by scroll 0.5 gives an offset of 2 * 0.5 = 1. The copy is needed
				// because the loop overwrites elements it reads again later.
				const core::matrix4 old = textureMatrix;
				for (s32 r = 0; r < 4; ++r)
					for (s32 c = 0; c < 4; ++c)
						textureMatrix[4 * r + c] = old[c] * m[4 * r] + old[4 + c] * m[4 * r + 1] +
						                           old[8 + c] * m[4 * r + 2] + old[12 + c] * m[4 * r + 3];
				textureMatrix.setDefinitelyIdentityMatrix(false);
			}
		}
	}

	vertextransform_tcgen(t, function);
	DrawBuffer->setDirty(EBT_VERTEX);
}

void CQuake3ShaderSceneNode::vertextransform_wave(f32 time, quake3::SModifierFunction& function)
{
	// Kept aside because the loop overwrites function.Phase; otherwise the shifts would add up
	// from vertex to vertex.
	const f32 phase = function.Phase;
	const u32 count = DrawBuffer->Vertices.size();
	for (u32 i = 0; i < count; ++i)
	{
		const video::S3DVertex2TCoords& src = SourceBuffer->Vertices[i];
		function.Phase = phase + (src.Pos.X + src.Pos.Y + src.Pos.Z) * function.Spread;
		DrawBuffer->Vertices[i].Pos = src.Pos + src.Normal * function.evaluate(time);
	}
}

void CQuake3ShaderSceneNode::vertextransform_bulge(f32 time, quake3::SModifierFunction& function)
{
	const f32 phase = function.Phase;
	const f32 at = time * function.Frequency * 0.1f;
	const u32 count = DrawBuffer->Vertices.size();
	for (u32 i = 0; i < count; ++i)
	{
		const video::S3DVertex2TCoords& src = SourceBuffer->Vertices[i];
		function.Phase = phase + src.TCoords.X * function.Spread;
		DrawBuffer->Vertices[i].Pos = src.Pos + src.Normal * function.evaluate(at);
	}
}

void CQuake3ShaderSceneNode::vertextransform_rgbgen(f32 time, quake3::SModifierFunction& function)
{
	const u32 count = DrawBuffer->Vertices.size();
	switch (function.Operation)
	{
	case OP_WAVE:
	{
		// Clamped in floating point: a wild wave never reaches the integer conversion.
		const f32 level = std::floor(function.evaluate(time) * 255.f);
		// A wave of 0.5 gives floor(127.5) = 127. NaN fails the first comparison and ends up as 0.
		const u32 g = level > 0.f ? (level < 255.f ? static_cast<u32>(level) : 255u) : 0u;
		for (u32 i = 0; i < count; ++i)
			DrawBuffer->Vertices[i].Color = video::SColor(g, g, g, g);
		break;
	}
	case OP_IDENTITY:
		for (u32 i = 0; i < count; ++i)
			DrawBuffer->Vertices[i].Color = video::SColor(0xFFFFFFFF);
		break;
	case OP_VERTEX:
		for (u32 i = 0; i < count; ++i)
			DrawBuffer->Vertices[i].Color = SourceBuffer->Vertices[i].Color;
		break;
	default:
		break;
	}
}

void CQuake3ShaderSceneNode::vertextransform_autosprite(f32, quake3::SModifierFunction&)
{
	const ICameraSceneNode* camera = SceneManager ? SceneManager->getActiveCamera() : nullptr;
	if (!camera || !camera->getViewFrustum())
		return;
	const core::matrix4& view = camera->getViewFrustum()->getTransform(video::ETS_VIEW);
	// A column of the view rotation is a camera axis in world space, as the inverse of a rotation
	// is its transpose. The third is negated to point back at the viewer.
	const core::vector3df right(view[0], view[4], view[8]);
	const core::vector3df up(view[1], view[5], view[9]);
	const core::vector3df normal(-view[2], -view[6], -view[10]);

	// Whole quads only: a trailing partial group keeps its vertices.
	const u32 count = DrawBuffer->Vertices.size() & ~3u;
	for (u32 g = 0; g < count; g += 4)
	{
		// The size comes from Z and Y of the source quad: 2 wide on Z and 4 high on Y gives hz = 1
		// and hy = 2. Its extent on X is not used.
		core::aabbox3df box(SourceBuffer->Vertices[g].Pos);
		for (u32 i = 1; i < 4; ++i)
			box.addInternalPoint(SourceBuffer->Vertices[g + i].Pos);
		const core::vector3df c = (box.MinEdge + box.MaxEdge) * 0.5f;
		const f32 hz = (box.MaxEdge.Z - box.MinEdge.Z) * 0.5f;
		const f32 hy = (box.MaxEdge.Y - box.MinEdge.Y) * 0.5f;
		video::S3DVertex* v = &DrawBuffer->Vertices[g];
		// The cloned indices refer to these four places, so the order right-up, left-down,
		// right-down, left-up must not change.
		v[0].Pos = c + right * hz + up * hy;
		v[1].Pos = c - right * hz - up * hy;
		v[2].Pos = c + right * hz - up * hy;
		v[3].Pos = c - right * hz + up * hy;
		for (u32 i = 0; i < 4; ++i)
			v[i].Normal = normal;
	}
}

void CQuake3ShaderSceneNode::vertextransform_tcgen(f32, quake3::SModifierFunction& function)
{
	const u32 count = DrawBuffer->Vertices.size();
	switch (function.TexCoordSource)
	{
	// Copies back from SourceBuffer, since an earlier stage may have left other coordinates in the
	// draw vertices.
	case OP_TEXTURE:
		for (u32 i = 0; i < count; ++i)
			DrawBuffer->Vertices[i].TCoords = SourceBuffer->Vertices[i].TCoords;
		break;
	case OP_LIGHTMAP:
		for (u32 i = 0; i < count; ++i)
			DrawBuffer->Vertices[i].TCoords = SourceBuffer->Vertices[i].TCoords2;
		break;
	case OP_ENVIRONMENT:
	{
		const ICameraSceneNode* camera = SceneManager ? SceneManager->getActiveCamera() : nullptr;
		if (!camera || !camera->getViewFrustum())
			break;
		const SViewFrustum* frustum = camera->getViewFrustum();
		const core::matrix4& view = frustum->getTransform(video::ETS_VIEW);
		const core::matrix4& inverse = frustum->getTransform(SViewFrustum::ETS_VIEW_INVERSE);
		core::vector3df a(1, 0, 0), b(0, 1, 0);
		inverse.transformVect(a);
		inverse.transformVect(b);
		a.normalize();
		b.normalize();
		for (u32 i = 0; i < count; ++i)
		{
			core::vector3df n = SourceBuffer->Vertices[i].Pos;
			view.transformVect(n);
			n.normalize();
			// Maps -1 to 1 onto 0 to 1 with Y flipped: a dot product of 0 lands at 0.5, and 1
			// gives X = 1 or Y = 0.
			DrawBuffer->Vertices[i].TCoords.X = (a.dotProduct(n) + 1.f) * 0.5f;
			DrawBuffer->Vertices[i].TCoords.Y = 1.f - (b.dotProduct(n) + 1.f) * 0.5f;
		}
		break;
	}
	default:
		break;
	}
}
} // namespace zov::scene
