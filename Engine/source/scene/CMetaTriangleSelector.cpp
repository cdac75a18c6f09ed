/*
 * Presents several triangle selectors as one. The three getTriangles overloads pass their query to
 * gather, which lets the selectors fill one caller-supplied array one after another. The list
 * holds a counted reference to each entry, taken on adding and given back on removal or
 * destruction.
 */
#include "scene/CMetaTriangleSelector.h"

namespace zov::scene
{
CMetaTriangleSelector::~CMetaTriangleSelector()
{
	removeAllTriangleSelectors();
}

s32 CMetaTriangleSelector::getTriangleCount() const
{
	s32 count = 0;
	for (u32 i = 0; i < TriangleSelectors.size(); ++i)
		count += TriangleSelectors[i]->getTriangleCount();
	return count;
}

// Each selector gets the part of the array that is still free. With arraySize 10 and a first
// selector that writes 4, the second starts at triangles + 4 with room for 6.
template <class Ask>
s32 CMetaTriangleSelector::gather(core::triangle3df* triangles, s32 arraySize, Ask ask) const
{
	s32 written = 0;
	for (u32 i = 0; i < TriangleSelectors.size(); ++i)
	{
		// Starting from zero makes a selector that leaves the count untouched add nothing.
		s32 t = 0;
		ask(TriangleSelectors[i], triangles + written, arraySize - written, t);
		written += t;
	}
	return written;
}

void CMetaTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                         const core::matrix4* transform) const
{
	outTriangleCount = gather(triangles, arraySize,
	                          [&](ITriangleSelector* selector, core::triangle3df* out, s32 room, s32& count)
	                          { selector->getTriangles(out, room, count, transform); });
}

void CMetaTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                         const core::aabbox3df& box, const core::matrix4* transform) const
{
	outTriangleCount = gather(triangles, arraySize,
	                          [&](ITriangleSelector* selector, core::triangle3df* out, s32 room, s32& count)
	                          { selector->getTriangles(out, room, count, box, transform); });
}

void CMetaTriangleSelector::getTriangles(core::triangle3df* triangles, s32 arraySize, s32& outTriangleCount,
                                         const core::line3df& line, const core::matrix4* transform) const
{
	outTriangleCount = gather(triangles, arraySize,
	                          [&](ITriangleSelector* selector, core::triangle3df* out, s32 room, s32& count)
	                          { selector->getTriangles(out, room, count, line, transform); });
}

// Duplicates are not filtered: a selector added twice is held twice and answers twice.
void CMetaTriangleSelector::addTriangleSelector(ITriangleSelector* toAdd)
{
	if (!toAdd)
		return;
	toAdd->grab();
	TriangleSelectors.push_back(toAdd);
}

// Removes the first match only, releasing the one reference that entry held; returns false when
// there is none.
bool CMetaTriangleSelector::removeTriangleSelector(ITriangleSelector* toRemove)
{
	for (u32 i = 0; i < TriangleSelectors.size(); ++i)
	{
		if (TriangleSelectors[i] == toRemove)
		{
			TriangleSelectors[i]->drop();
			TriangleSelectors.erase(i);
			return true;
		}
	}
	return false;
}

void CMetaTriangleSelector::removeAllTriangleSelectors()
{
	// The list stores plain pointers, so the references must be dropped before it is cleared.
	for (u32 i = 0; i < TriangleSelectors.size(); ++i)
		TriangleSelectors[i]->drop();
	TriangleSelectors.clear();
}
} // namespace zov::scene
