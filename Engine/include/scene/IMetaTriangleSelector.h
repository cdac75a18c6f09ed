#pragma once

// A triangle selector made of other selectors, asked in the order they were added.
#include "scene/ITriangleSelector.h"

namespace zov::scene
{
class IMetaTriangleSelector : public ITriangleSelector
{
public:
	// Grabs the selector; null is ignored.
	virtual void addTriangleSelector(ITriangleSelector* toAdd) = 0;
	// Drops the first entry equal to the selector; false when there is none.
	virtual bool removeTriangleSelector(ITriangleSelector* toRemove) = 0;
	virtual void removeAllTriangleSelectors() = 0;
};
} // namespace zov::scene
