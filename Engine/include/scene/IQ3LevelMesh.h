#pragma once

// A Quake 3 level as meshes: mesh 0 the lit level geometry, mesh 1 the faces
// drawn with shaders and billboards, mesh 2 empty; plus the level's shaders
// and entities.
#include "scene/IAnimatedMesh.h"
#include "scene/IQ3Shader.h"

namespace zov::scene
{
class IQ3LevelMesh : public IAnimatedMesh
{
public:
	// Drops the mesh in slot 0, 1 or 2; other indices are ignored.
	virtual void releaseMesh(s32 index) = 0;
	// The shader of that name; tries the script file the name belongs to (or
	// the name itself as a script file) once. Null when there is none.
	virtual const quake3::SShader* getShader(const c8* filename, bool fileNameIsValid = true) = 0;
	// Only the low 16 bits of the index count.
	virtual const quake3::SShader* getShader(u32 index) const = 0;
	// The level's entities, sorted by class name.
	virtual core::array<quake3::SShader>& getEntityList() = 0;
};
} // namespace zov::scene
