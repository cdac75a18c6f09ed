#pragma once

// Fixture of the GUI file tests: saves an element to memory, loads such text
// back and reads its ASCII characters for searching.
#include "MemoryFiles.h"
#include "WidgetFixture.h"

#include <string>

namespace zov::test
{
class GUIFileTest : public WidgetTest
{
protected:
	std::string save(gui::IGUIElement* e)
	{
		auto* out = new MemoryWriteFile();
		EXPECT_TRUE(env->saveGUI(out, e));
		std::string text = out->text();
		out->drop();
		return text;
	}
	// Loads the text as the named file; the element it added last under the root.
	gui::IGUIElement* loadLast(const std::string& text, const char* name)
	{
		auto* in = new MemoryReadFile(name, text);
		EXPECT_TRUE(env->loadGUI(in));
		in->drop();
		const auto& children = env->getRootGUIElement()->getChildren();
		return children.empty() ? nullptr : *children.getLast();
	}
	// The ASCII characters of the writer's 32-bit wide text, without its byte-order mark.
	static std::string ascii(const std::string& wide)
	{
		std::string narrow;
		for (size_t i = 0; i + 3 < wide.size(); i += 4)
			if (wide[i + 1] == 0 && wide[i + 2] == 0 && wide[i + 3] == 0)
				narrow += wide[i];
		return narrow;
	}
};
} // namespace zov::test
