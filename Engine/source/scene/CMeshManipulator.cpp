#include "scene/CMeshManipulator.h"

namespace zov::scene
{
CMeshManipulator::CMeshManipulator() = default;
} // namespace zov::scene
