// Parses the input as a Quake 3 shader script and as level entity text, then
// reads every variable back through the blend-function, cull and texture
// helpers.
#include "FuzzScratchFolder.h"
#include "zov.h"

#include "io/CFileSystem.h"
#include "scene/CQ3LevelMesh.h"

#include <cstdint>
#include <string>

namespace
{
// Goes through the shader's variables group by group; a shader without a VarGroup has nothing to
// read back.
void readBack(const zov::scene::quake3::SShader& shader, zov::io::IFileSystem* fs)
{
	if (!shader.VarGroup)
		return;
	zov::core::array<zov::video::ITexture*> textures;
	for (zov::u32 g = 0; g < shader.VarGroup->VariableGroup.size(); ++g)
	{
		const zov::scene::quake3::SVarGroup& group = shader.VarGroup->VariableGroup[g];
		for (zov::u32 v = 0; v < group.Variable.size(); ++v)
		{
			const zov::core::stringc& content = group.Variable[v].content;
			zov::scene::quake3::SBlendFunc blend;
			zov::scene::quake3::getBlendFunc(content, blend);
			zov::scene::quake3::isDisabled(content);
			// Starts again at 0 for each variable, while the texture array is handed on from one
			// variable to the next.
			zov::u32 pos = 0;
			zov::scene::quake3::getTextures(textures, content, pos, fs, nullptr);
		}
	}
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	// Made on the first input and kept; each later input overwrites the same script file, so the
	// write must come before getShader opens it.
	static const zov::fuzz::ScratchFolder scratch = zov::fuzz::makeScratchFolder("zov-q3shader-fuzz");
	zov::io::CFileSystem* fs = scratch.fs;
	scratch.write("scripts/fuzz.shader", data, size);

	zov::scene::CQ3LevelMesh* level = new zov::scene::CQ3LevelMesh(fs, nullptr);
	level->getShader("scripts/fuzz.shader", true);
	// Ends at the first index that gives null, so an input that yields no shader skips the loop.
	for (zov::u32 i = 0; const zov::scene::quake3::SShader* shader = level->getShader(i); ++i)
	{
		readBack(*shader, fs);
		level->getShader(shader->name.c_str(), false);
	}
	level->drop();
	return 0;
}
