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

	QPMInfoPage(QPMWidgets& widgets, zov::gui::IGUIElement* parent);

	zov::gui::IGUIElement* Root() const { return m_root; }
	// Fills the page; paid picks the game's own data, from is the links' origin tag.
	void SetGame(QPMGame* game, bool paid, const std::string& from);
	QPMGame* Game() const { return m_game; }
	bool Paid() const { return m_paid; }
	const std::string& From() const { return m_from; }
	QPMScrollList& Description() { return *m_scroll; }

	zov::gui::IGUIStaticText* NameLabel() const { return m_name; }
	zov::gui::IGUIStaticText* ReviewLabel() const { return m_review; }
	zov::gui::IGUIStaticText* BuyLabel() const { return m_buyLabel; }
	zov::gui::IGUIImage* Reflection() const { return m_reflection; }
	zov::video::ITexture* ReflectionTexture() const { return m_reflectionTexture; }
	const std::array<zov::gui::IGUIImage*, 5>& Stars() const { return m_stars; }

	// The screenshot's size under the description.
	static std::pair<int, int> ScreenshotSize(const std::vector<uint8_t>& bytes);

private:
	void BuildDescription(zov::gui::IGUIElement* parent, const QPMScrollList::Rect& at);

	QPMWidgets& m_widgets;
	zov::gui::IGUIElement* m_root;
	std::array<zov::gui::IGUIImage*, 5> m_stars{};
	zov::gui::IGUIImage *m_icon, *m_reflection;
	zov::gui::IGUIStaticText *m_review, *m_name, *m_buyLabel, *m_measure;
	zov::video::ITexture* m_reflectionTexture = nullptr;
	std::unique_ptr<QPMScrollList> m_scroll;
	QPMGame* m_game = nullptr;
	bool m_paid = true;
	std::string m_from;
	std::wstring m_text;
	int m_textHeight = 0;
	std::pair<int, int> m_shot{0, 0};
};
