#pragma once

// Sets up the render states of one material type. The driver's renderer table
// maps a material's type to its renderer.
#include "IReferenceCounted.h"
#include "video/IMaterialRendererServices.h"
#include "video/S3DVertex.h"
#include "video/SMaterial.h"

namespace zov::video
{
class IMaterialRenderer : public virtual IReferenceCounted
{
public:
	// Called when a material of this type becomes current.
	virtual void onSetMaterial(const SMaterial& material, const SMaterial& lastMaterial,
	                           bool resetAllRenderstates, IMaterialRendererServices* services)
	{
		(void)material;
		(void)lastMaterial;
		(void)resetAllRenderstates;
		(void)services;
	}

	// Called before each draw; false skips it.
	virtual bool onRender(IMaterialRendererServices* service, E_VERTEX_TYPE vtxtype)
	{
		(void)service;
		(void)vtxtype;
		return true;
	}

	// Called when another material type takes over.
	virtual void onUnsetMaterial() {}

	// Whether materials of this type belong in the transparent pass.
	virtual bool isTransparent() const { return false; }

	// Vertex component mask of what this renderer needs (0x1 position, 0x2
	// normal, 0x4 colour, 0x10 << i texture set i).
	virtual u32 getVertexAttributeMask() const = 0;

	// 0 when the renderer works on this hardware.
	virtual s32 getRenderCapability() const { return 0; }

	~IMaterialRenderer() override = default;
};
} // namespace zov::video
