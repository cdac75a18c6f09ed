#pragma once
// One row of the editor's Properties window: its label, its editing widget
// (combo box, edit box, check box or none) and the property it shows.
#include <string>

namespace zov::gui
{
class IGUIElement;
class IGUIStaticText;
} // namespace zov::gui

struct SEditorPropertyRow
{
	zov::gui::IGUIElement* m_pElement = nullptr;
	zov::gui::IGUIStaticText* m_pLabel = nullptr;
	int m_type = 25;
	std::wstring m_name;
	bool m_bAttribute = false;
};
