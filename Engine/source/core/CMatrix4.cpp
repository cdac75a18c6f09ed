/*
 * Defines the shared constant identity matrix.
 */
#include "core/CMatrix4.h"

namespace zov::core
{
const matrix4 IdentityMatrix(matrix4::EM4CONST_IDENTITY);
} // namespace zov::core
