#pragma once

// Holds a format's place in the scene manager's loader list while its reader
// is not built: it claims the format's names and loads nothing, so the
// lookup moves on to the next loader.
#include "scene/IMeshLoader.h"

namespace zov::scene
{
class CNullMeshFileLoader : public IMeshLoader
{
public:
	// `extension` is searched for anywhere in a name; it must outlive the loader.
	explicit CNullMeshFileLoader(const c8* extension) : Extension(extension) {}

	bool isALoadableFileExtension(const c8* fileName) const override;
	IAnimatedMesh* createMesh(io::IReadFile*) override { return nullptr; }

private:
	const c8* Extension;
};
} // namespace zov::scene
