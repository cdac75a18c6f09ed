/*
 * Implements a text field with caret, marked range, clipboard keys, word wrap, multiple lines and
 * a masked password mode. Events enter through OnEvent, go to processKey or processMouse, change
 * Text, CursorPos and the mark, and end in calculateScrollPos, which brings the caret into view.
 * breakText cuts Text into BrokenText and records in BrokenTextPositions where each line starts;
 * it must run after changes to the text, font or width, or caret and line positions disagree.
 * Geometry goes through setTextRect, which leaves its result in the shared CurrentTextRect, so
 * callers must set the line they want just before reading it.
 */
#include "gui/CGUIEditBox.h"

#include "GUIAttributeParts.h"
#include "GUIEvents.h"
#include "GUIKeyCodes.h"
#include "GUISkinFont.h"
#include "GUITextLines.h"
#include "IOSOperator.h"
#include "ReplaceHeld.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUISkin.h"
#include "io/IAttributes.h"
#include "os/Timer.h"
#include "video/IVideoDriver.h"

#include <algorithm>

namespace zov::gui
{
namespace
{
// The caret blinks with this period, shown for its first half.
constexpr u32 BlinkPeriod = 700;

// A prefix of the text, never past its end.
std::wstring head(const std::wstring& text, s32 count)
{
	// Clamping lets callers pass a caret column that is negative or beyond the line: a count of 9
	// on a text of 4 gives the whole text.
	return text.substr(0, static_cast<size_t>(std::clamp(count, 0, static_cast<s32>(text.size()))));
}
} // namespace

CGUIEditBox::CGUIEditBox(const wchar_t* text, bool border, IGUIEnvironment* environment, IGUIElement* parent,
                         s32 id, const core::rect<s32>& rectangle)
    : IGUIEditBox(environment, parent, id, rectangle), Border(border), FrameRect(rectangle)
{
	Text = text;
	if (Environment)
		Operator = Environment->getOSOperator();
	if (Operator)
		Operator->grab();
	setTabStop(true);
	takeNextTabOrder();
	// The frame must be inset before the scroll position is computed, since calculateScrollPos
	// measures against FrameRect and no draw has set it yet.
	FrameRect = indented(FrameRect);
	breakText();
	calculateScrollPos();
}

CGUIEditBox::~CGUIEditBox()
{
	if (OverrideFont)
		OverrideFont->drop();
	if (Operator)
		Operator->drop();
}

// Shrinks the rectangle on its four sides by the skin's text distance plus 1, but only when the
// box has a border and a skin is at hand.
core::rect<s32> CGUIEditBox::indented(core::rect<s32> r) const
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!Border || !skin)
		return r;
	const s32 dx = skin->getSize(EGDS_TEXT_DISTANCE_X) + 1;
	const s32 dy = skin->getSize(EGDS_TEXT_DISTANCE_Y) + 1;
	r.UpperLeftCorner.X += dx;
	r.UpperLeftCorner.Y += dy;
	r.LowerRightCorner.X -= dx;
	r.LowerRightCorner.Y -= dy;
	return r;
}

IGUIFont* CGUIEditBox::activeFont() const
{
	return OverrideFont ? OverrideFont : skinFont(Environment);
}

// An empty text or a missing font counts as width 0, so callers need no checks of their own.
s32 CGUIEditBox::width(const std::wstring& text) const
{
	IGUIFont* font = activeFont();
	return font && !text.empty() ? font->getDimension(text.c_str()).Width : 0;
}

// --- settings ---

void CGUIEditBox::setOverrideFont(IGUIFont* font)
{
	if (font != OverrideFont)
		replaceHeld(OverrideFont, font);
	breakText();
}

void CGUIEditBox::setOverrideColor(video::SColor color)
{
	OverrideColor = color;
	OverrideColorEnabled = true;
}

void CGUIEditBox::setTextAlignment(EGUI_ALIGNMENT horizontal, EGUI_ALIGNMENT vertical)
{
	HTextAlign = horizontal;
	VTextAlign = vertical;
}

void CGUIEditBox::setWordWrap(bool enable)
{
	WordWrap = enable;
	breakText();
}

// A password box is forced onto a single unwrapped line. Clearing the line arrays makes draw build
// a new mask, which matters when only the mask character changed and the length stayed the same.
// Switching the mode off leaves the multi-line and wrap settings as they are.
void CGUIEditBox::setPasswordBox(bool passwordBox, wchar_t passwordChar)
{
	PasswordBox = passwordBox;
	if (!PasswordBox)
		return;
	PasswordChar = passwordChar;
	setMultiLine(false);
	setWordWrap(false);
	BrokenText.clear();
	BrokenTextPositions.clear();
}

// Zero means no limit. A text longer than a nonzero limit is cut to its first max characters.
void CGUIEditBox::setMax(u32 max)
{
	Max = max;
	if (Max != 0 && Text.size() > Max)
		Text = std::wstring(Text.c_str(), Max).c_str();
}

void CGUIEditBox::setText(const wchar_t* text)
{
	IGUIElement::setText(text);
	// Old caret, scroll and mark positions refer to the previous text and could lie beyond the end
	// of the new one.
	CursorPos = 0;
	HScrollPos = 0;
	MarkBegin = 0;
	MarkEnd = 0;
	breakText();
}

void CGUIEditBox::updateAbsolutePosition()
{
	IGUIElement::updateAbsolutePosition();
	// The wrap width comes from RelativeRect, so a resized box needs its lines broken again.
	breakText();
}

// --- lines ---

s32 CGUIEditBox::lineCount() const
{
	return lineMode() && !BrokenText.empty() ? static_cast<s32>(BrokenText.size()) : 1;
}

// Falls back to the whole text when there are no broken lines or the index is out of range;
// lineStart matches this with 0, so the pair stays consistent.
std::wstring CGUIEditBox::lineText(s32 line) const
{
	if (lineMode() && line >= 0 && line < static_cast<s32>(BrokenText.size()))
		return BrokenText[static_cast<size_t>(line)];
	return Text.c_str();
}

s32 CGUIEditBox::lineStart(s32 line) const
{
	if (lineMode() && line >= 0 && line < static_cast<s32>(BrokenTextPositions.size()))
		return BrokenTextPositions[static_cast<size_t>(line)];
	return 0;
}

s32 CGUIEditBox::getLineFromPos(s32 pos) const
{
	if (!lineMode() || BrokenTextPositions.empty())
		return 0;
	for (size_t i = 0; i < BrokenTextPositions.size(); ++i)
		if (BrokenTextPositions[i] > pos)
			return std::max(static_cast<s32>(i) - 1, 0);
	return static_cast<s32>(BrokenTextPositions.size()) - 1;
}

// Walks the text once, gathering a word and the whitespace before it, and commits both to the line
// when the word ends. Outside line mode, or without a skin, it leaves the arrays untouched.
void CGUIEditBox::breakText()
{
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!lineMode() || !skin)
		return;
	BrokenText.clear();
	BrokenTextPositions.clear();
	IGUIFont* font = activeFont();
	if (!font)
		return;
	// Remembered so that draw can notice a font change and break the text again.
	LastBreakFont = font;

	std::wstring text(Text.c_str());
	std::wstring line, word, whitespace;
	s32 lineWidth = 0;
	s32 lastLineStart = 0;
	const s32 usable = RelativeRect.getWidth() - 6;

	for (size_t i = 0; i < text.size(); ++i)
	{
		// The local copy is passed along with the index because reading a break may alter the
		// text; the size check at the end then copies the result back.
		bool lineBreak = consumeLineBreak(text, i);
		// A break is stored in the line as a space, so the line keeps one character for it and
		// columns still match positions in Text.
		const wchar_t c = lineBreak ? L' ' : text[i];
		if (!MultiLine)
			lineBreak = false;

		const bool last = i + 1 == text.size();
		// The final character does not extend the word; it falls through so that the word before
		// it gets committed, and is itself added by way of whitespace.
		if (c != L' ' && c != 0 && !last)
		{
			word += c;
			continue;
		}
		if (!word.empty())
		{
			const s32 whitelen = width(whitespace);
			const s32 wordlen = width(word);
			// With 100 usable units, a line of 60, a space of 5 and a word of 40 make 105, so the
			// word moves to a new line. The whitespace between is left out of both lines.
			if (WordWrap && lineWidth + whitelen + wordlen > usable)
			{
				BrokenText.push_back(line);
				BrokenTextPositions.push_back(lastLineStart);
				// The word ended just before i, so it began at i minus its length. In "ab cd" the
				// wrap happens at i = 4 with the word "c", giving start 3.
				lastLineStart = static_cast<s32>(i) - static_cast<s32>(word.size());
				line = word;
				lineWidth = wordlen;
			}
			else
			{
				line += whitespace;
				line += word;
				lineWidth += whitelen + wordlen;
			}
			word.clear();
			whitespace.clear();
		}
		whitespace += c;
		if (lineBreak)
		{
			line += whitespace;
			line += word;
			BrokenText.push_back(line);
			BrokenTextPositions.push_back(lastLineStart);
			lastLineStart = static_cast<s32>(i) + 1;
			line.clear();
			word.clear();
			whitespace.clear();
			lineWidth = 0;
		}
	}
	// The loop commits a line only at a wrap or a break, so the rest is added here. This also
	// gives an empty text its one empty line.
	line += whitespace;
	line += word;
	BrokenText.push_back(line);
	BrokenTextPositions.push_back(lastLineStart);

	// Positions were counted in the local copy, so a changed length must reach Text or the line
	// starts would point at wrong characters.
	if (text.size() != Text.size())
		Text = text.c_str();
}

// Computes where the given line lies on screen from alignment, scroll offsets and FrameRect, and
// stores it in CurrentTextRect. The line's own width is used, so lines of different length are
// aligned individually.
void CGUIEditBox::setTextRect(s32 line)
{
	IGUIFont* font = activeFont();
	core::dimension2d<s32> d;
	s32 count = 1;
	if (lineMode())
	{
		if (font)
			d = font->getDimension(lineText(line).c_str());
		count = lineCount();
	}
	else
	{
		if (font)
			d = font->getDimension(Text.c_str());
		// Outside line mode the single line takes the full height of the box, whatever the font's
		// height.
		d.Height = AbsoluteRect.getHeight();
	}
	const s32 lineHeight = d.Height + (font ? font->getKerningHeight() : 0);
	const s32 frameWidth = FrameRect.getWidth();
	const s32 frameHeight = FrameRect.getHeight();

	core::rect<s32> r;
	switch (HTextAlign)
	{
	case EGUIA_LOWERRIGHT:
		r.UpperLeftCorner.X = frameWidth - d.Width;
		r.LowerRightCorner.X = frameWidth;
		break;
	case EGUIA_CENTER:
		r.UpperLeftCorner.X = frameWidth / 2 - d.Width / 2;
		r.LowerRightCorner.X = frameWidth / 2 + d.Width / 2;
		break;
	default:
		r.UpperLeftCorner.X = 0;
		r.LowerRightCorner.X = d.Width;
		break;
	}
	switch (VTextAlign)
	{
	case EGUIA_LOWERRIGHT:
		r.UpperLeftCorner.Y = frameHeight - count * lineHeight + lineHeight * line;
		break;
	case EGUIA_CENTER:
		r.UpperLeftCorner.Y = frameHeight / 2 - (count * lineHeight) / 2 + lineHeight * line;
		break;
	default:
		r.UpperLeftCorner.Y = lineHeight * line;
		break;
	}
	// Scrolling is applied here, which is why calculateScrollPos adds the offsets back before
	// measuring.
	r.UpperLeftCorner.X -= HScrollPos;
	r.LowerRightCorner.X -= HScrollPos;
	r.UpperLeftCorner.Y -= VScrollPos;
	r.LowerRightCorner.Y = r.UpperLeftCorner.Y + lineHeight;
	CurrentTextRect = r + FrameRect.UpperLeftCorner;
}

// Measures the box that encloses the line rectangles. The scroll offsets shift them alike and
// cancel out. CurrentTextRect is left at the last line visited.
core::dimension2d<s32> CGUIEditBox::getTextDimension()
{
	setTextRect(0);
	core::rect<s32> box = CurrentTextRect;
	for (s32 i = 1; i < static_cast<s32>(BrokenText.size()); ++i)
	{
		setTextRect(i);
		box.UpperLeftCorner.X = std::min(box.UpperLeftCorner.X, CurrentTextRect.UpperLeftCorner.X);
		box.UpperLeftCorner.Y = std::min(box.UpperLeftCorner.Y, CurrentTextRect.UpperLeftCorner.Y);
		box.LowerRightCorner.X = std::max(box.LowerRightCorner.X, CurrentTextRect.LowerRightCorner.X);
		box.LowerRightCorner.Y = std::max(box.LowerRightCorner.Y, CurrentTextRect.LowerRightCorner.Y);
	}
	return core::dimension2d<s32>(box.getWidth(), box.getHeight());
}

// Converts a screen point into a position in Text by finding the line first and the character
// within it second.
s32 CGUIEditBox::getCursorPos(s32 x, s32 y)
{
	const s32 count = lineCount();
	s32 clicked = count - 1;
	for (s32 n = 0; n < count; ++n)
	{
		setTextRect(n);
		// A point above the first line or below the last is pulled onto that line, so dragging
		// outside the text still moves the caret.
		if (n == 0 && y < CurrentTextRect.UpperLeftCorner.Y)
			y = CurrentTextRect.UpperLeftCorner.Y;
		if (n == count - 1 && y > CurrentTextRect.LowerRightCorner.Y)
			y = CurrentTextRect.LowerRightCorner.Y;
		if (y >= CurrentTextRect.UpperLeftCorner.Y && y <= CurrentTextRect.LowerRightCorner.Y)
		{
			clicked = n;
			break;
		}
	}
	const std::wstring text = lineText(clicked);
	const s32 start = lineStart(clicked);
	IGUIFont* font = activeFont();
	// A point left of the text counts as offset 0. CurrentTextRect still belongs to the clicked
	// line because the loop stopped there.
	const s32 offset = std::max(x + 3 - CurrentTextRect.UpperLeftCorner.X, 0);
	s32 index = font ? font->getCharacterFromPos(text.c_str(), offset) : -1;
	// -1 means no character lies at that offset, and the caret goes to the end of the line.
	if (index == -1)
		index = static_cast<s32>(text.size());
	return index + start;
}

// Sets the scroll offsets so that the caret's line and column fall inside FrameRect. It depends on
// CursorPos and on lines that are already broken, so it comes last in event handling.
void CGUIEditBox::calculateScrollPos()
{
	if (!AutoScroll || !activeFont())
		return;
	const s32 line = getLineFromPos(CursorPos);
	setTextRect(line);

	if (!WordWrap)
	{
		const std::wstring text = MultiLine ? lineText(line) : std::wstring(Text.c_str());
		const s32 column = MultiLine ? CursorPos - lineStart(line) : CursorPos;
		// Adding HScrollPos undoes the shift made in setTextRect, giving the caret's place as if
		// nothing were scrolled. The width of the caret text is reserved after it so that the
		// caret itself fits.
		const s32 caretStart = CurrentTextRect.UpperLeftCorner.X + HScrollPos + width(head(text, column));
		const s32 caretEnd = caretStart + width(L"_ ");
		// With a frame from 10 to 110 and the caret ending at 130, the scroll becomes 20. A caret
		// that fits without scrolling resets it to 0.
		if (FrameRect.LowerRightCorner.X < caretEnd)
			HScrollPos = caretEnd - FrameRect.LowerRightCorner.X;
		else if (caretStart < FrameRect.UpperLeftCorner.X)
			HScrollPos = caretStart - FrameRect.UpperLeftCorner.X;
		else
			HScrollPos = 0;
	}

	// Works like the horizontal case: a line whose unscrolled bottom is 120 in a frame ending at
	// 100 scrolls by 20.
	if (FrameRect.LowerRightCorner.Y < CurrentTextRect.LowerRightCorner.Y + VScrollPos)
		VScrollPos = CurrentTextRect.LowerRightCorner.Y + VScrollPos - FrameRect.LowerRightCorner.Y;
	else if (CurrentTextRect.UpperLeftCorner.Y + VScrollPos < FrameRect.UpperLeftCorner.Y)
		VScrollPos = CurrentTextRect.UpperLeftCorner.Y + VScrollPos - FrameRect.UpperLeftCorner.Y;
	else
		VScrollPos = 0;
}

// --- editing ---

s32 CGUIEditBox::markLow() const
{
	// MarkBegin may lie after MarkEnd when marking ran backwards, so the ends are sorted here and
	// clamped to the current text.
	return std::clamp(std::min(MarkBegin, MarkEnd), 0, textLength());
}

s32 CGUIEditBox::markHigh() const
{
	return std::clamp(std::max(MarkBegin, MarkEnd), 0, textLength());
}

// Builds the new text without touching Text, so a caller can still reject it. With "hello" marked
// from 1 to 3, inserting "X" returns "hXlo" and sets caret to 2. Without a mark the text goes in
// at the caret.
std::wstring CGUIEditBox::withMarkReplaced(const std::wstring& insert, s32& caret) const
{
	const std::wstring text(Text.c_str());
	if (hasMark())
	{
		const s32 low = markLow();
		caret = low + static_cast<s32>(insert.size());
		return text.substr(0, static_cast<size_t>(low)) + insert +
		       text.substr(static_cast<size_t>(markHigh()));
	}
	const s32 at = std::clamp(CursorPos, 0, textLength());
	caret = at + static_cast<s32>(insert.size());
	return text.substr(0, static_cast<size_t>(at)) + insert + text.substr(static_cast<size_t>(at));
}

void CGUIEditBox::inputChar(wchar_t c)
{
	if (!IsEnabled)
		return;
	if (c != 0 && (Max == 0 || Text.size() < Max))
	{
		s32 caret = 0;
		Text = withMarkReplaced(std::wstring(1, c), caret).c_str();
		CursorPos = caret;
		// Restarting the blink keeps the caret visible right after typing.
		BlinkStartTime = os::Timer::getTime();
		clearMark();
	}
	breakText();
}

void CGUIEditBox::sendEnter()
{
	sendGUIEvent(Parent, this, GUIEV_EDITBOX_ENTER);
}

// Returns true when the key was taken, including cases where it had no effect, such as copying
// from a password box. False lets the event go on to the base class.
bool CGUIEditBox::processControlKey(const SEvent::SKeyInput& key)
{
	switch (key.Key)
	{
	case KeyA:
		MarkBegin = 0;
		MarkEnd = textLength();
		return true;
	case KeyC:
	case KeyX:
	{
		if (PasswordBox || !Operator || !hasMark())
			return true;
		const std::wstring marked(Text.c_str() + markLow(), static_cast<size_t>(markHigh() - markLow()));
		std::string narrow;
		for (wchar_t c : marked)
			narrow += static_cast<char>(c & 0xFF);
		Operator->copyToClipboard(narrow.c_str());
		// A disabled box still allows copying, but the text is not cut.
		if (key.Key == KeyX && IsEnabled)
		{
			s32 caret = 0;
			Text = withMarkReplaced(std::wstring(), caret).c_str();
			CursorPos = caret;
			clearMark();
			breakText();
		}
		return true;
	}
	case KeyV:
	{
		if (!IsEnabled || !Operator)
			return true;
		if (const c8* clip = Operator->getTextFromClipboard())
		{
			const core::stringw widened(clip);
			s32 caret = 0;
			const std::wstring candidate = withMarkReplaced(widened.c_str(), caret);
			// A paste that would exceed the limit is refused as a whole instead of being
			// shortened, though the mark is cleared either way.
			if (Max == 0 || candidate.size() <= Max)
			{
				Text = candidate.c_str();
				CursorPos = caret;
			}
		}
		clearMark();
		breakText();
		return true;
	}
	case KeyHome:
		if (key.Shift)
		{
			// The mark uses the old caret position, so it has to be set before CursorPos changes
			// below.
			MarkBegin = 0;
			MarkEnd = CursorPos;
		}
		else
			clearMark();
		CursorPos = 0;
		return true;
	case KeyEnd:
		if (key.Shift)
		{
			MarkBegin = CursorPos;
			MarkEnd = textLength();
		}
		else
			clearMark();
		CursorPos = textLength();
		return true;
	default:
		return false;
	}
}

// Handles key presses only and returns true when the key was consumed. Cases that return false
// leave the event to the base class; those that break out scroll to the caret first.
bool CGUIEditBox::processKey(const SEvent& event)
{
	const SEvent::SKeyInput& key = event.KeyInput;
	if (!key.PressedDown)
		return false;

	if (key.Control)
	{
		if (!processControlKey(key))
			return false;
		calculateScrollPos();
		return true;
	}

	const s32 length = textLength();
	const u32 now = os::Timer::getTime();
	switch (key.Key)
	{
	case KeyReturn:
		if (MultiLine)
			inputChar(L'\n');
		else
		{
			calculateScrollPos();
			// The parent may remove this box; nothing of it is touched afterwards.
			sendEnter();
			return true;
		}
		break;
	case KeyBack:
	case KeyDelete:
		if (IsEnabled && length > 0)
		{
			std::wstring text(Text.c_str());
			if (hasMark())
			{
				const s32 low = markLow();
				text.erase(static_cast<size_t>(low), static_cast<size_t>(markHigh() - low));
				CursorPos = low;
			}
			else
			{
				// Backspace removes the character before the caret and moves it back, while delete
				// removes the one after it and leaves it. At the matching end of the text neither
				// changes anything.
				const s32 caret = std::clamp(CursorPos, 0, length);
				if (key.Key == KeyBack && caret > 0)
				{
					text.erase(static_cast<size_t>(caret - 1), 1);
					CursorPos = caret - 1;
				}
				else if (key.Key == KeyDelete && caret < length)
					text.erase(static_cast<size_t>(caret), 1);
			}
			Text = text.c_str();
			CursorPos = std::clamp(CursorPos, 0, textLength());
			BlinkStartTime = now;
			clearMark();
			breakText();
		}
		break;
	case KeyLeft:
		if (key.Shift)
		{
			if (CursorPos > 0)
			{
				// MarkBegin stays fixed where marking started and MarkEnd follows the caret. Two
				// steps left from 5 give 5 and 4, then 5 and 3.
				if (!hasMark())
					MarkBegin = CursorPos;
				MarkEnd = CursorPos - 1;
			}
		}
		else
			clearMark();
		if (CursorPos > 0)
			--CursorPos;
		BlinkStartTime = now;
		break;
	case KeyRight:
		if (key.Shift)
		{
			if (CursorPos < length)
			{
				if (!hasMark())
					MarkBegin = CursorPos;
				MarkEnd = CursorPos + 1;
			}
		}
		else
			clearMark();
		if (CursorPos < length)
			++CursorPos;
		BlinkStartTime = now;
		break;
	case KeyHome:
	case KeyEnd:
	{
		s32 target = key.Key == KeyHome ? 0 : length;
		if (lineMode())
		{
			const s32 line = getLineFromPos(CursorPos);
			target = lineStart(line);
			if (key.Key == KeyEnd)
			{
				// The line text includes the slot of its break, so the end is stepped back over
				// it. For "abc" followed by a newline, start 0 plus length 4 becomes 3, right
				// after the c.
				target += static_cast<s32>(lineText(line).size());
				if (target > 0 && target <= length &&
				    (Text[target - 1] == L'\r' || Text[target - 1] == L'\n'))
					--target;
			}
		}
		if (key.Shift)
		{
			if (!hasMark())
				MarkBegin = CursorPos;
			MarkEnd = target;
		}
		else
			clearMark();
		CursorPos = target;
		BlinkStartTime = now;
		break;
	}
	case KeyUp:
	case KeyDown:
	{
		// A box showing a single line has no use for these keys and lets them pass on.
		if (!MultiLine && !(WordWrap && BrokenText.size() > 1))
			return false;
		const bool up = key.Key == KeyUp;
		const s32 anchor =
		    !hasMark() ? CursorPos : (up ? std::max(MarkBegin, MarkEnd) : std::min(MarkBegin, MarkEnd));
		const s32 line = getLineFromPos(CursorPos);
		const s32 target = up ? line - 1 : line + 1;
		if (target >= 0 && target < lineCount())
		{
			const s32 column = CursorPos - lineStart(line);
			const s32 targetLength = static_cast<s32>(lineText(target).size());
			// Keeps the column if the target line is long enough. From column 8 to a line "abc"
			// with its break slot, length 4, the caret lands at column 3, before the break.
			CursorPos = lineStart(target) + (column > targetLength ? targetLength - 1 : column);
			CursorPos = std::clamp(CursorPos, 0, length);
		}
		if (key.Shift)
		{
			MarkBegin = anchor;
			MarkEnd = CursorPos;
		}
		else
			clearMark();
		break;
	}
	case KeyTab:
	case KeyShift:
	case KeyEscape:
		return false;
	default:
		// Function keys carry no text to insert. Other keys without a character arrive with 0,
		// which inputChar ignores.
		if (key.Key >= KeyF1 && key.Key <= KeyF24)
			return false;
		inputChar(key.Char);
		break;
	}
	calculateScrollPos();
	return true;
}

// A press sets the caret and starts marking, moves extend the mark, and a release ends it.
// MouseMarking links the three, so moves without an earlier press are not consumed.
bool CGUIEditBox::processMouse(const SEvent& event)
{
	const s32 x = event.MouseInput.X;
	const s32 y = event.MouseInput.Y;
	const bool focused = Environment && Environment->hasFocus(this);
	switch (event.MouseInput.Event)
	{
	case EMIE_LMOUSE_PRESSED_DOWN:
		if (!focused)
		{
			BlinkStartTime = os::Timer::getTime();
			MouseMarking = true;
			CursorPos = getCursorPos(x, y);
			MarkBegin = MarkEnd = CursorPos;
		}
		else
		{
			// A focused box can receive presses outside its visible area; these are passed on and
			// leave caret and mark alone.
			if (!AbsoluteClippingRect.isPointInside(core::position2d<s32>(x, y)))
				return false;
			CursorPos = getCursorPos(x, y);
			if (!MouseMarking)
				MarkBegin = CursorPos;
			MouseMarking = true;
			MarkEnd = CursorPos;
		}
		break;
	case EMIE_LMOUSE_LEFT_UP:
		if (!focused)
			return false;
		CursorPos = getCursorPos(x, y);
		if (MouseMarking)
			MarkEnd = CursorPos;
		MouseMarking = false;
		break;
	case EMIE_MOUSE_MOVED:
		if (!MouseMarking)
			return false;
		CursorPos = getCursorPos(x, y);
		MarkEnd = CursorPos;
		break;
	default:
		return false;
	}
	calculateScrollPos();
	return true;
}

bool CGUIEditBox::OnEvent(const SEvent& event)
{
	if (IsEnabled)
	{
		switch (event.EventType)
		{
		case EET_GUI_EVENT:
			if (event.GUIEvent.EventType == GUIEV_ELEMENT_FOCUS_LOST && event.GUIEvent.Caller == this)
			{
				// A release may never arrive once the focus is gone, so marking ends here and
				// later moves do not extend it.
				MouseMarking = false;
				clearMark();
			}
			break;
		case EET_MOUSE_INPUT_EVENT:
			if (processMouse(event))
				return true;
			break;
		case EET_KEY_INPUT_EVENT:
			if (processKey(event))
				return true;
			break;
		default:
			break;
		}
	}
	return IGUIElement::OnEvent(event);
}

// --- drawing ---

void CGUIEditBox::draw()
{
	if (!IsVisible)
		return;
	IGUISkin* skin = Environment ? Environment->getSkin() : nullptr;
	if (!skin)
		return;

	const bool focus = Environment->hasFocus(this);
	// Refreshed for each frame from the absolute position, because setTextRect below and mouse
	// handling between frames depend on it.
	FrameRect = AbsoluteRect;
	if (Border)
	{
		skin->draw3DSunkenPane(this, skin->getColor(EGDC_WINDOW), false, true, FrameRect,
		                       &AbsoluteClippingRect);
		FrameRect = indented(FrameRect);
	}
	core::rect<s32> localClip = FrameRect;
	localClip.clipAgainst(AbsoluteClippingRect);

	IGUIFont* font = activeFont();
	if (!font)
	{
		IGUIElement::draw();
		return;
	}
	// Line widths depend on the font, and a font change in the skin does not call breakText by
	// itself.
	if (font != LastBreakFont)
		breakText();

	const bool lines = !PasswordBox && lineMode();
	const s32 low = markLow();
	const s32 high = markHigh();
	const s32 firstMarked = lines ? getLineFromPos(low) : 0;
	const s32 markedCount = lines ? getLineFromPos(high) - firstMarked + 1 : 1;
	const s32 count = lines ? lineCount() : 1;

	std::wstring drawn(Text.c_str());
	if (Text.size())
	{
		// A disabled box borrows the override colour to draw in gray. Both values are put back
		// after the loop so that the user's setting survives.
		const bool prevOverride = OverrideColorEnabled;
		const video::SColor prevColor = OverrideColor;
		if (!IsEnabled && !OverrideColorEnabled)
		{
			OverrideColorEnabled = true;
			OverrideColor = skin->getColor(EGDC_GRAY_TEXT);
		}

		for (s32 n = 0; n < count; ++n)
		{
			setTextRect(n);
			std::wstring line;
			s32 start = 0;
			if (PasswordBox)
			{
				if (BrokenText.size() != 1)
				{
					BrokenText.assign(1, std::wstring());
					BrokenTextPositions.assign(1, 0);
				}
				// The mask needs as many characters as the text, because caret and mark offsets
				// are measured in it. It is rebuilt only when the length differs.
				if (BrokenText[0].size() != Text.size())
					BrokenText[0] = std::wstring(Text.size(), PasswordChar);
				line = BrokenText[0];
			}
			else if (lines)
			{
				line = lineText(n);
				start = lineStart(n);
			}
			else
				line = Text.c_str();
			drawn = line;

			font->draw(line.c_str(), CurrentTextRect,
			           OverrideColorEnabled ? OverrideColor : skin->getColor(EGDC_BUTTON_TEXT), false, true,
			           &localClip);

			if (focus && hasMark() && n >= firstMarked && n < firstMarked + markedCount)
			{
				const s32 lineLength = static_cast<s32>(line.size());
				s32 begin = 0;
				s32 leftOffset = 0;
				if (n == firstMarked)
				{
					begin = std::clamp(low - start, 0, lineLength);
					leftOffset = width(head(line, begin));
				}
				s32 end = lineLength;
				s32 rightOffset = width(line);
				if (n == firstMarked + markedCount - 1)
				{
					end = std::clamp(high - start, begin, lineLength);
					rightOffset = width(head(line, end));
				}
				core::rect<s32> r = CurrentTextRect;
				r.UpperLeftCorner.X += leftOffset;
				// The left edge has already been moved by leftOffset, so only the difference
				// between the offsets is added for the right edge.
				r.LowerRightCorner.X = r.UpperLeftCorner.X + rightOffset - leftOffset;
				skin->draw2DRectangle(this, skin->getColor(EGDC_HIGH_LIGHT), r, &localClip);
				const std::wstring marked =
				    line.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
				// The marked part is drawn a second time, since the highlight rectangle has just
				// covered it.
				if (!marked.empty())
					font->draw(marked.c_str(), r,
					           OverrideColorEnabled ? OverrideColor : skin->getColor(EGDC_HIGH_LIGHT_TEXT),
					           false, true, &localClip);
			}
		}
		OverrideColorEnabled = prevOverride;
		OverrideColor = prevColor;
	}

	s32 caretLine = 0;
	// In a password box this is the mask, so the caret is placed by the width of the mask
	// characters and not by the hidden text.
	std::wstring caretText = drawn;
	s32 caretStart = 0;
	if (lineMode())
	{
		caretLine = getLineFromPos(CursorPos);
		caretText = lineText(caretLine);
		caretStart = lineStart(caretLine);
	}
	const s32 caretOffset = width(head(caretText, CursorPos - caretStart));

	// The caret shows while the remainder is below 350: 1000 after the start leaves 300 and shows
	// it, 1100 leaves 400 and hides it.
	if (focus && (os::Timer::getTime() - BlinkStartTime) % BlinkPeriod < BlinkPeriod / 2)
	{
		// The loop above left CurrentTextRect at the last line drawn, so it must be set to the
		// caret's line again.
		setTextRect(caretLine);
		core::rect<s32> r = CurrentTextRect;
		r.UpperLeftCorner.X += caretOffset;
		font->draw(L"_", r, OverrideColorEnabled ? OverrideColor : skin->getColor(EGDC_BUTTON_TEXT), false,
		           true, &localClip);
	}
	IGUIElement::draw();
}

// --- attributes ---

void CGUIEditBox::serializeAttributes(io::IAttributes* out, io::SAttributeReadWriteOptions* options) const
{
	if (!out)
		return;
	out->addBool("OverrideColorEnabled", OverrideColorEnabled);
	out->addColor("OverrideColor", OverrideColor);
	out->addInt("MaxChars", static_cast<s32>(Max));
	out->addBool("WordWrap", WordWrap);
	out->addBool("MultiLine", MultiLine);
	out->addBool("AutoScroll", AutoScroll);
	out->addBool("PasswordBox", PasswordBox);
	// The attribute is a string, so the single character needs a terminating zero.
	const wchar_t mask[2] = {PasswordChar, 0};
	out->addString("PasswordChar", mask);
	out->addEnum("HTextAlign", HTextAlign, GUIAlignmentNames);
	out->addEnum("VTextAlign", VTextAlign, GUIAlignmentNames);
	IGUIElement::serializeAttributes(out, options);
}

void CGUIEditBox::deserializeAttributes(io::IAttributes* in, io::SAttributeReadWriteOptions* options)
{
	if (!in)
		return;
	IGUIElement::deserializeAttributes(in, options);
	setOverrideColor(in->getAttributeAsColor("OverrideColor"));
	// Must follow setOverrideColor, which switches the override on regardless of the stored flag.
	enableOverrideColor(in->getAttributeAsBool("OverrideColorEnabled"));
	setMax(static_cast<u32>(in->getAttributeAsInt("MaxChars")));
	setWordWrap(in->getAttributeAsBool("WordWrap"));
	setMultiLine(in->getAttributeAsBool("MultiLine"));
	setAutoScroll(in->getAttributeAsBool("AutoScroll"));
	const core::stringw mask = in->getAttributeAsStringW("PasswordChar");
	// Comes after the wrap and multi-line settings because a password box turns both off, and
	// applying them later would undo that. An empty stored mask falls back to an asterisk.
	setPasswordBox(in->getAttributeAsBool("PasswordBox"), mask.size() ? mask[0] : L'*');
	setTextAlignment(alignmentFrom(in->getAttributeAsEnumeration("HTextAlign", GUIAlignmentNames)),
	                 alignmentFrom(in->getAttributeAsEnumeration("VTextAlign", GUIAlignmentNames)));
}
} // namespace zov::gui
