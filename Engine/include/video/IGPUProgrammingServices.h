/*
 * Declares the abstract calls through which shader programs become new material types, with no
 * state and no implementation. The calls differ in two ways: the high-level ones take an entry
 * point and a compile target for each stage, the others just the two programs. Each kind accepts
 * program text, file names or open files. The result is signed so that -1 can mean failure; test
 * for it before casting to the unsigned E_MATERIAL_TYPE, where it would become 4294967295.
 */
#pragma once

// Adding shader-based material types. The null driver forwards each of these
// to its own operation of the same name; the fixed-function GL ES driver
// makes none.
#include "core/zovTypes.h"
#include "video/EMaterialTypes.h"
#include "video/EShaderTypes.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::video
{
class IShaderConstantSetCallBack;

// Not reference counted, so it can't be grabbed or dropped through this interface.
class IGPUProgrammingServices
{
public:
	virtual ~IGPUProgrammingServices() = default;

	// Each answers the new material type, or -1.
	virtual s32 addHighLevelShaderMaterial(const c8* vertexShaderProgram,
	                                       const c8* vertexShaderEntryPointName,
	                                       E_VERTEX_SHADER_TYPE vsCompileTarget, const c8* pixelShaderProgram,
	                                       const c8* pixelShaderEntryPointName,
	                                       E_PIXEL_SHADER_TYPE psCompileTarget,
	                                       IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                                       s32 userData) = 0;
	// Shares its name with the open-file overload, so an override of just one hides the other from
	// calls made through the derived class.
	virtual s32 addHighLevelShaderMaterialFromFiles(
	    const c8* vertexShaderProgramFileName, const c8* vertexShaderEntryPointName,
	    E_VERTEX_SHADER_TYPE vsCompileTarget, const c8* pixelShaderProgramFileName,
	    const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
	    IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial, s32 userData) = 0;
	// With a bare nullptr for both programs the call is ambiguous; one typed pointer is enough to
	// select the overload.
	virtual s32 addHighLevelShaderMaterialFromFiles(
	    io::IReadFile* vertexShaderProgram, const c8* vertexShaderEntryPointName,
	    E_VERTEX_SHADER_TYPE vsCompileTarget, io::IReadFile* pixelShaderProgram,
	    const c8* pixelShaderEntryPointName, E_PIXEL_SHADER_TYPE psCompileTarget,
	    IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial, s32 userData) = 0;
	virtual s32 addShaderMaterial(const c8* vertexShaderProgram, const c8* pixelShaderProgram,
	                              IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                              s32 userData) = 0;
	virtual s32 addShaderMaterialFromFiles(io::IReadFile* vertexShaderProgram,
	                                       io::IReadFile* pixelShaderProgram,
	                                       IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                                       s32 userData) = 0;
	// Takes names where the overload above takes open files, in the same argument order.
	virtual s32 addShaderMaterialFromFiles(const c8* vertexShaderProgramFileName,
	                                       const c8* pixelShaderProgramFileName,
	                                       IShaderConstantSetCallBack* callback, E_MATERIAL_TYPE baseMaterial,
	                                       s32 userData) = 0;
};
} // namespace zov::video
