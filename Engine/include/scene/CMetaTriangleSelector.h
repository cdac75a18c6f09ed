#pragma once

// Joins any number of triangle selectors into one; each query asks the
// children in insertion order with the room that is left.
#include "core/zovArray.h"
#include "scene/IMetaTriangleSelector.h"

namespace zov::scene
{
class CMetaTriangleSelector : public IMetaTriangleSelector
{
public:
	CMetaTriangleSelector() = default;
	~CMetaTriangleSelector() override;

	s32 getTriangleCount() const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::matrix4* transform = nullptr) const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::aabbox3df& box, const core::matrix4* transform = nullptr) const override;
	void getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
	                  const core::line3df& line, const core::matrix4* transform = nullptr) const override;

	void addTriangleSelector(ITriangleSelector* toAdd) override;
	bool removeTriangleSelector(ITriangleSelector* toRemove) override;
	void removeAllTriangleSelectors() override;

private:
	// Asks each child in turn for what fits in the room left; answers the count written.
	template <class Ask>
	s32 gather(core::triangle3df* triangles, s32 arraySize, Ask ask) const;

	core::array<ITriangleSelector*> TriangleSelectors;
};
} // namespace zov::scene
