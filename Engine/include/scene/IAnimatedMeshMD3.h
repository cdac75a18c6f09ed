#pragma once

// MD3 models: surfaces whose vertices are stored per frame, and tags (named
// attachment points) with a position and rotation per frame.
#include "IReferenceCounted.h"
#include "core/quaternion.h"
#include "core/vector3d.h"
#include "core/zovArray.h"
#include "core/zovString.h"
#include "scene/IAnimatedMesh.h"

namespace zov::scene
{
// File header as stored (108 bytes).
struct SMD3Header
{
	c8 headerID[4];
	s32 Version;
	c8 fileName[64];
	s32 flags;
	s32 numFrames;
	s32 numTags;
	s32 numMeshes;
	s32 numMaxSkins;
	s32 frameStart;
	s32 tagStart;
	s32 tagEnd;
	s32 fileSize;
};

// Surface header as stored (108 bytes); offsets count from the surface start.
struct SMD3MeshHeader
{
	c8 meshID[4];
	c8 meshName[64];
	s32 flags;
	s32 numFrames;
	s32 numShader;
	s32 numVertices;
	s32 numTriangles;
	s32 offset_triangles;
	s32 offset_shaders;
	s32 offset_st;
	s32 vertexStart;
	s32 offset_end;
};

// One stored vertex: position in 1/64 units and two normal angle bytes.
struct SMD3Vertex
{
	s16 position[3];
	u8 normal[2];
};

struct SMD3TexCoord
{
	f32 u;
	f32 v;
};

// One surface as read.
struct SMD3MeshBuffer : public IReferenceCounted
{
	SMD3MeshHeader MeshHeader = {};
	core::array<core::stringc> Shader;
	core::array<s32> Indices;
	core::array<SMD3Vertex> Vertices;
	core::array<SMD3TexCoord> Tex;
};

struct SMD3QuaternionTag
{
	SMD3QuaternionTag() = default;
	explicit SMD3QuaternionTag(const core::stringc& name) : Name(name) {}

	core::stringc Name;
	core::vector3df position;
	core::quaternion rotation;
};

// Tags of one frame, or of all frames one after the other.
class SMD3QuaterionTagList : public virtual IReferenceCounted
{
public:
	~SMD3QuaterionTagList() override = default;

	// The first tag of that name, or null.
	SMD3QuaternionTag* get(const core::stringc& name)
	{
		for (u32 i = 0; i < Container.size(); ++i)
			if (Container[i].Name == name)
				return &Container[i];
		return nullptr;
	}
	u32 size() const { return Container.size(); }
	void set_used(u32 count) { Container.set_used(count); }
	SMD3QuaternionTag& operator[](u32 index) { return Container[index]; }
	const SMD3QuaternionTag& operator[](u32 index) const { return Container[index]; }
	void push_back(const SMD3QuaternionTag& tag) { Container.push_back(tag); }

	core::array<SMD3QuaternionTag> Container;
};

// The model as read from the file.
struct SMD3Mesh : public IReferenceCounted
{
	SMD3Mesh() = default;
	~SMD3Mesh() override
	{
		for (u32 i = 0; i < Buffer.size(); ++i)
			Buffer[i]->drop();
	}

	SMD3Header MD3Header = {};
	core::stringc Name;
	core::array<SMD3MeshBuffer*> Buffer;
	SMD3QuaterionTagList TagList;
};

class IAnimatedMeshMD3 : public IAnimatedMesh
{
public:
	// Frames count in units of 1 / 2^shift of a stored frame; loop mode 0
	// clamps at the range's ends, any other value loops.
	virtual void setInterpolationShift(u32 shift, u32 loopMode) = 0;
	// The tags of a frame (same arguments as getMesh).
	virtual SMD3QuaterionTagList* getTagList(s32 frame, s32 detailLevel, s32 startFrameLoop,
	                                         s32 endFrameLoop) = 0;
	virtual SMD3Mesh* getOriginalMesh() = 0;
};
} // namespace zov::scene
