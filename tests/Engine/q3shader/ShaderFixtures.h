#pragma once

// Hand-made Quake 3 shaders and level buffers for the shader node tests, and
// a driver that keeps every material it is given and every buffer it draws.
#include "RecordingVideoDriver.h"
#include "scene/CMeshBuffer.h"
#include "scene/IQ3Shader.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zov::test
{
using ShaderLines = std::vector<std::pair<std::string, std::string>>;

// A shader of the given groups (group 1 the general one); releases its list.
class TestShader
{
public:
	TestShader(std::initializer_list<ShaderLines> groups, const char* name = "textures/test/shader")
	{
		Shader.name = name;
		Shader.VarGroup = new scene::quake3::SVarGroupList();
		for (const ShaderLines& lines : groups)
		{
			scene::quake3::SVarGroup group;
			for (const auto& [key, value] : lines)
				group.Variable.push_back(scene::quake3::SVarEntry(key.c_str(), value.c_str()));
			Shader.VarGroup->VariableGroup.push_back(group);
		}
	}
	~TestShader()
	{
		if (Shader.VarGroup)
			Shader.VarGroup->drop();
	}
	TestShader(const TestShader&) = delete;
	TestShader& operator=(const TestShader&) = delete;

	const scene::quake3::SShader* get() const { return &Shader; }

	scene::quake3::SShader Shader;
};

// One stage after an empty group 0 and the given general group.
inline TestShader* oneStage(const ShaderLines& stage, const ShaderLines& general = {})
{
	return new TestShader({{}, general, stage});
}

// A quad of `quads` × 4 vertices side by side along x in the plane z = 0,
// plus `extra` loose vertices; lightmap coordinates are the first ones
// halved, vertex colours a fixed half-transparent red.
inline scene::CMeshBuffer<video::S3DVertex2TCoords>* levelBuffer(u32 quads = 1, u32 extra = 0)
{
	auto* b = new scene::CMeshBuffer<video::S3DVertex2TCoords>();
	const video::SColor colour(128, 255, 0, 0);
	for (u32 q = 0; q < quads; ++q)
	{
		const f32 x = static_cast<f32>(q) * 4.f;
		const f32 corners[4][4] = {{0, 0, 0, 1}, {2, 0, 1, 1}, {2, 2, 1, 0}, {0, 2, 0, 0}};
		for (const auto& c : corners)
			b->Vertices.push_back(video::S3DVertex2TCoords(x + c[0], c[1], 0, 0, 0, -1, colour, c[2], c[3],
			                                               c[2] * 0.5f, c[3] * 0.5f));
		for (u16 i : {0, 1, 2, 0, 2, 3})
			b->Indices.push_back(static_cast<u16>(q * 4 + i));
	}
	for (u32 i = 0; i < extra; ++i)
		b->Vertices.push_back(
		    video::S3DVertex2TCoords(100.f + i, 0, 0, 0, 0, -1, colour, 0.f, 0.f, 0.f, 0.f));
	b->recalculateBoundingBox();
	return b;
}

// Records a copy of every material set and the material in force at each draw.
class MaterialRecordingDriver : public RecordingVideoDriver
{
public:
	void setMaterial(const video::SMaterial& material) override
	{
		RecordingVideoDriver::setMaterial(material);
		Current = material;
	}
	void drawMeshBuffer(const scene::IMeshBuffer* mb) override
	{
		RecordingVideoDriver::drawMeshBuffer(mb);
		Drawn.push_back(Current);
	}

	video::SMaterial Current;
	std::vector<video::SMaterial> Drawn;
};
} // namespace zov::test
