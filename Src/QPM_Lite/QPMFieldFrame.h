#pragma once
// The rim that shows a catalog form field as a place to type or to choose: a
// thin outline with its corners cut (lit while its field has the focus or its
// button is held), over a face of its own when given one. It never takes a
// press: the field or button under it answers.
#include "gui/IGUIElement.h"
#include "video/SColor.h"

#include <optional>

namespace zov::gui
{
class IGUIButton;
} // namespace zov::gui

class QPMFieldFrame : public zov::gui::IGUIElement
{
public:
	using Rect = zov::core::rect<zov::s32>;

	struct Look
	{
		zov::video::SColor rim, litRim;
		int thickness = 1;
		std::optional<zov::video::SColor> face;
		// A line this far from the right edge sets off the end that opens the choice; 0: none.
		int divider = 0;
	};

	// The outline of an input field: paper on the form's dark box, amber while typing.
	static Look Input();
	// A choice field: a paper face in an ink rim, its opening end set off by a
	// line; amber while held.
	static Look Chooser(int openingEnd);

	// litBy: the element whose focus lights the rim (a field), or a button
	// whose press does; null for none.
	QPMFieldFrame(zov::gui::IGUIEnvironment* gui, zov::gui::IGUIElement* parent, const Rect& r,
	              const Look& look, zov::gui::IGUIElement* litBy = nullptr,
	              zov::gui::IGUIButton* pressedBy = nullptr);

	bool Lit() const;
	const Look& GetLook() const { return m_look; }

	void draw() override;
	bool isPointInside(const zov::core::position2d<zov::s32>&) const override { return false; }

private:
	Look m_look;
	zov::gui::IGUIElement* m_litBy;
	zov::gui::IGUIButton* m_pressedBy;
};
