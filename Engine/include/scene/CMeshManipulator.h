#pragma once

// The video driver's mesh manipulator; it holds no state.
#include "scene/IMeshManipulator.h"

namespace zov::scene
{
class CMeshManipulator : public IMeshManipulator
{
public:
	CMeshManipulator();
	~CMeshManipulator() override = default;

	void recalculateNormals(IMesh* mesh, bool smooth = false, bool angleWeighted = false) const override;
	void recalculateNormals(IMeshBuffer* buffer, bool smooth = false,
	                        bool angleWeighted = false) const override;
	SMesh* createMeshCopy(IMesh* mesh) const override;
};
} // namespace zov::scene
