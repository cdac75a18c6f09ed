// The label's word wrap: lines broken at spaces and hyphens to the width, line
// endings kept as breaks with a "\r\n" pair counted once.
#include "WidgetFixture.h"

#include "gui/CGUIStaticText.h"

#include <string>
#include <vector>

using namespace zov;
using core::rect;

namespace
{
using StaticTextTest = test::WidgetTest;

std::vector<std::wstring> lines(const gui::CGUIStaticText* t)
{
	std::vector<std::wstring> out;
	for (u32 i = 0; i < t->getBrokenText().size(); ++i)
		out.emplace_back(t->getBrokenText()[i].c_str());
	return out;
}
} // namespace

TEST_F(StaticTextTest, WordWrapBreaksAtSpacesHyphensAndLineEndings)
{
	// 6-pixel glyphs; a label 70 wide leaves 64 usable pixels, ten characters.
	const struct
	{
		const wchar_t* text;
		std::vector<std::wstring> lines;
		const wchar_t* stored;
	} cases[] = {
	    {L"one two three", {L"one two", L"three"}, L"one two three"},
	    {L"well-known-words", {L"well-known-", L"words"}, L"well-known-words"},
	    {L"ab\r\ncd", {L"ab ", L"cd"}, L"ab\rcd"},
	    {L"ab\rcd", {L"ab ", L"cd"}, L"ab\rcd"},
	    {L"ab\ncd", {L"ab ", L"cd"}, L"ab\ncd"},
	    {L"a\n\nb", {L"a ", L" ", L"b"}, L"a\n\nb"},
	};
	for (const auto& c : cases)
	{
		auto* t = static_cast<gui::CGUIStaticText*>(
		    env->addStaticText(c.text, rect<s32>(0, 0, 70, 100), false, true, panel));
		EXPECT_EQ(lines(t), c.lines) << std::wstring(c.text).size();
		EXPECT_STREQ(t->getText(), c.stored) << std::wstring(c.text).size();
		t->remove();
	}
}
