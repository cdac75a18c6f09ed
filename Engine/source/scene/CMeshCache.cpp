/*
 * Keeps loaded meshes under lowercased file names and finds them again by name, pointer or index.
 * Each entry owns one reference, taken in addMesh and given back on removal or clearing. Adding or
 * renaming clears Sorted, and sortEntries restores the order that the binary search by name needs.
 * Sorting moves entries, so an index obtained earlier may name another mesh after a lookup by name
 * or a rename.
 */
#include "scene/CMeshCache.h"

#include "scene/IAnimatedMesh.h"

namespace zov::scene
{
namespace
{
// Only A to Z are lowered; other bytes stay as they are.
core::stringc lowered(const c8* name)
{
	core::stringc s(name ? name : "");
	for (u32 i = 0; i < s.size(); ++i)
		if (s[i] >= 'A' && s[i] <= 'Z')
			s[i] = static_cast<c8>(s[i] - 'A' + 'a');
	return s;
}
} // namespace

CMeshCache::~CMeshCache()
{
	clear();
}

void CMeshCache::addMesh(const c8* filename, IAnimatedMesh* mesh)
{
	if (!mesh)
		return;
	mesh->grab();
	SMeshCacheEntry entry;
	entry.FileName = lowered(filename);
	entry.Mesh = mesh;
	Meshes.push_back(entry);
	Sorted = false;
}

void CMeshCache::removeMesh(const IAnimatedMesh* mesh)
{
	const s32 i = mesh ? getMeshIndex(mesh) : -1;
	if (i < 0)
		return;
	Meshes[i].Mesh->drop();
	// Erasing keeps the remaining entries in order, so Sorted needs no change.
	Meshes.erase(i);
}

void CMeshCache::removeMesh(const IMesh* mesh)
{
	const s32 i = mesh ? getMeshIndex(mesh) : -1;
	if (i < 0)
		return;
	Meshes[i].Mesh->drop();
	Meshes.erase(i);
}

s32 CMeshCache::getMeshIndex(const IAnimatedMesh* mesh) const
{
	for (u32 i = 0; i < Meshes.size(); ++i)
		if (Meshes[i].Mesh == mesh)
			return static_cast<s32>(i);
	return -1;
}

s32 CMeshCache::getMeshIndex(const IMesh* mesh) const
{
	if (!mesh)
		return -1;
	// An entry holds an animated mesh, so a plain mesh is recognised by comparing it with what the
	// entry returns for frame 0.
	for (u32 i = 0; i < Meshes.size(); ++i)
		if (Meshes[i].Mesh->getMesh(0, 255, -1, -1) == mesh)
			return static_cast<s32>(i);
	return -1;
}

IAnimatedMesh* CMeshCache::getMeshByIndex(u32 index)
{
	return index < Meshes.size() ? Meshes[index].Mesh : nullptr;
}

void CMeshCache::sortEntries()
{
	if (Sorted || Meshes.size() < 2)
		return;
	Meshes.set_sorted(false);
	Meshes.sort();
	Sorted = true;
}

IAnimatedMesh* CMeshCache::getMeshByFilename(const c8* filename)
{
	const core::stringc key = lowered(filename);
	sortEntries();
	if (Meshes.empty())
		return nullptr;
	s32 left = 0;
	s32 right = static_cast<s32>(Meshes.size()) - 1;
	s32 middle = 0;
	// Halves the range until the name matches or the range is empty. With names a, b, c and key c,
	// middle is 1, left becomes 2, then middle is 2 and matches. The loop may also end on a near
	// miss, hence the second comparison below.
	do
	{
		middle = (left + right) / 2;
		if (key < Meshes[middle].FileName)
			right = middle - 1;
		else
			left = middle + 1;
	} while ((Meshes[middle].FileName < key || key < Meshes[middle].FileName) && left <= right);
	const core::stringc& found = Meshes[middle].FileName;
	return !(found < key) && !(key < found) ? Meshes[middle].Mesh : nullptr;
}

const c8* CMeshCache::getMeshFilename(u32 index) const
{
	return index < Meshes.size() ? Meshes[index].FileName.c_str() : nullptr;
}

const c8* CMeshCache::getMeshFilename(const IAnimatedMesh* mesh) const
{
	const s32 i = getMeshIndex(mesh);
	return i < 0 ? nullptr : Meshes[i].FileName.c_str();
}

const c8* CMeshCache::getMeshFilename(const IMesh* mesh) const
{
	const s32 i = getMeshIndex(mesh);
	return i < 0 ? nullptr : Meshes[i].FileName.c_str();
}

bool CMeshCache::setMeshFilename(u32 index, const c8* filename)
{
	if (index >= Meshes.size())
		return false;
	Meshes[index].FileName = filename ? filename : "";
	Sorted = false;
	sortEntries();
	return true;
}

bool CMeshCache::setMeshFilename(const IAnimatedMesh* mesh, const c8* filename)
{
	const s32 i = getMeshIndex(mesh);
	return i >= 0 && setMeshFilename(static_cast<u32>(i), filename);
}

bool CMeshCache::setMeshFilename(const IMesh* mesh, const c8* filename)
{
	const s32 i = getMeshIndex(mesh);
	return i >= 0 && setMeshFilename(static_cast<u32>(i), filename);
}

void CMeshCache::clear()
{
	for (u32 i = 0; i < Meshes.size(); ++i)
		Meshes[i].Mesh->drop();
	Meshes.clear();
	Sorted = true;
}

void CMeshCache::clearUnusedMeshes()
{
	for (u32 i = 0; i < Meshes.size();)
	{
		// A count of 1 means that the cache's own reference is the last one. After an erase i
		// stays put, because the next entry has moved into its place.
		if (Meshes[i].Mesh->getReferenceCount() == 1)
		{
			Meshes[i].Mesh->drop();
			Meshes.erase(i);
		}
		else
			++i;
	}
}
} // namespace zov::scene
