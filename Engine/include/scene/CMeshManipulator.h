#pragma once

// The video driver's mesh manipulator; it offers no operation yet.
#include "scene/IMeshManipulator.h"

namespace zov::scene
{
class CMeshManipulator : public IMeshManipulator
{
public:
	CMeshManipulator();
	~CMeshManipulator() override = default;
};
} // namespace zov::scene
