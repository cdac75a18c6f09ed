/*
 * Accepts a file name that contains Extension anywhere; null for either gives false.
 */
#include "scene/CNullMeshFileLoader.h"

#include <cstring>

namespace zov::scene
{
bool CNullMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && Extension && std::strstr(fileName, Extension) != nullptr;
}
} // namespace zov::scene
