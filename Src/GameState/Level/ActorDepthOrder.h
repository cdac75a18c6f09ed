#pragma once
// Files a new actor into the level's all-actors list, whose order is the
// update and draw order: by depth, a later actor before earlier ones of the
// same depth, a depth of -1 or less at the front; in the space race the file
// order is kept instead.
#include <iterator>

class ActorDepthOrder
{
public:
	explicit ActorDepthOrder(bool keepFileOrder) : m_keepFileOrder(keepFileOrder) {}

	// When a new actor file starts loading.
	void Reset() { m_largestDepth = -1; }
	int GetLargestDepth() const { return m_largestDepth; }

	// Inserts `actor` of the given depth; depthOf(listed) gives the depth of
	// an actor already listed. Returns the index where it landed.
	template <class List, class Actor, class DepthOf>
	std::size_t File(List& list, Actor actor, float depth, DepthOf depthOf)
	{
		auto at = list.end();
		if (!m_keepFileOrder)
		{
			if (depth > m_largestDepth)
				m_largestDepth = static_cast<int>(depth);
			else if (depth > -1.f)
			{
				at = list.begin();
				while (at != list.end() && depthOf(*at) > depth)
					++at;
			}
			else
				at = list.begin();
		}
		const std::size_t index = static_cast<std::size_t>(std::distance(list.begin(), at));
		list.insert(at, actor);
		return index;
	}

private:
	bool m_keepFileOrder;
	int m_largestDepth = -1;
};
