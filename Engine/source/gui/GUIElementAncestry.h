#pragma once

// Whether an element sits inside another.
#include "gui/IGUIElement.h"

namespace zov::gui
{
// True where the element is the ancestor or one of its descendants.
inline bool isSelfOrDescendant(const IGUIElement* element, const IGUIElement* ancestor)
{
	for (; element; element = element->getParent())
		if (element == ancestor)
			return true;
	return false;
}
} // namespace zov::gui
