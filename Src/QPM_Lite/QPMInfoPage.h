#pragma once
// A game's information page: icon with its fading reflection, name (one line
// lower, two lines higher), stars and review count, buy button with the price,
// video button, and the description with the screenshot under it in a
// scrolling panel. It shows the game's own data or its demo's.
#include "QPM_Lite/QPMScrollList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zov::gui
{
class IGUIElement;
class IGUIImage;
class IGUIStaticText;
} // namespace zov::gui
namespace zov::video
{
class ITexture;
}

class QPMGame;
class QPMWidgets;

class QPMInfoPage
{
public:
	static constexpr int kDescriptionWidth = 310;
	// The description's column: inside the scrolling panel, clear of its bar.
	static constexpr int kTextLeft = 5;
	static constexpr int kTextWidth = 320 - QPMScrollList::kScrollBarWidth - 2 * kTextLeft;
	static constexpr int kDescriptionPx = 12;

	QPMInfoPage(QPMWidgets& widgets, zov::gui::IGUIElement* parent);

	zov::gui::IGUIElement* Root() const { return m_root; }
	// Fills the page; paid picks the game's own data, from is the links' origin tag.
	void SetGame(QPMGame* game, bool paid, const std::string& from);
	QPMGame* Game() const { return m_game; }
	bool Paid() const { return m_paid; }
	const std::string& From() const { return m_from; }
	QPMScrollList& Description() { return *m_scroll; }
	// The description as it is laid out, one line per entry.
	const std::vector<std::wstring>& DescriptionLines() const { return m_lines; }

	zov::gui::IGUIStaticText* NameLabel() const { return m_name; }
	zov::gui::IGUIStaticText* ReviewLabel() const { return m_review; }
	zov::gui::IGUIStaticText* BuyLabel() const { return m_buyLabel; }
	zov::gui::IGUIImage* Reflection() const { return m_reflection; }
	zov::video::ITexture* ReflectionTexture() const { return m_reflectionTexture; }
	const std::array<zov::gui::IGUIImage*, 5>& Stars() const { return m_stars; }

	// The screenshot's size under the description.
	static std::pair<int, int> ScreenshotSize(const std::vector<uint8_t>& bytes);

private:
	int TextHeight() const { return int(m_lines.size()) * m_lineHeight; }
	void BuildDescription(zov::gui::IGUIElement* parent, const QPMScrollList::Rect& at);

	QPMWidgets& m_widgets;
	zov::gui::IGUIElement* m_root;
	std::array<zov::gui::IGUIImage*, 5> m_stars{};
	zov::gui::IGUIImage *m_icon, *m_reflection;
	zov::gui::IGUIStaticText *m_review, *m_name, *m_buyLabel;
	zov::video::ITexture* m_reflectionTexture = nullptr;
	std::unique_ptr<QPMScrollList> m_scroll;
	QPMGame* m_game = nullptr;
	bool m_paid = true;
	std::string m_from;
	std::vector<std::wstring> m_lines;
	int m_lineHeight = 0;
	std::pair<int, int> m_shot{0, 0};
};
