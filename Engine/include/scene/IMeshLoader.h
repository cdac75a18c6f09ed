#pragma once

// Reads one mesh file format. The scene manager offers a file to its loaders
// by the file's lower-cased name and takes the first mesh it gets.
#include "IReferenceCounted.h"

namespace zov::io
{
class IReadFile;
} // namespace zov::io

namespace zov::scene
{
class IAnimatedMesh;

class IMeshLoader : public virtual IReferenceCounted
{
public:
	~IMeshLoader() override = default;

	// Whether the name's extension belongs to this loader.
	virtual bool isALoadableFileExtension(const c8* fileName) const = 0;
	// A new mesh with one reference for the caller, or null.
	virtual IAnimatedMesh* createMesh(io::IReadFile* file) = 0;
};
} // namespace zov::scene
