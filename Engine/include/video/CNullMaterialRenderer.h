#pragma once

// Renderer that sets up nothing and needs no vertex component; the null
// driver fills its table with it.
#include "video/IMaterialRenderer.h"

namespace zov::video
{
class CNullMaterialRenderer : public IMaterialRenderer
{
public:
	u32 getVertexAttributeMask() const override { return 0; }

	~CNullMaterialRenderer() override = default;
};
} // namespace zov::video
