// The catalog's GUI fonts as the data build bakes them, read through the
// engine GUI: every text of the catalog prints in both faces at every size,
// sizes grow, the nearest size serves, "shrinks to fit" takes the largest
// that fits and characters a font lacks show as "?". The pages' texts, in
// every language, stay inside their boxes: the description inside the page,
// a button's label on its face beside its icon, a tab's title under its icon.
#include "QPM_Lite/QPMByteReader.h"
#include "QPM_Lite/QPMFonts.h"
#include "QPM_Lite/QPMGame.h"
#include "QPM_Lite/QPMInfoPage.h"
#include "QPM_Lite/QPMPictures.h"
#include "QPM_Lite/QPMReviewForm.h"
#include "QPM_Lite/QPMReviewPage.h"
#include "QPM_Lite/QPMTabBar.h"
#include "QPM_Lite/QPMTablePage.h"
#include "QPM_Lite/QPMWidgets.h"
#include "QPM_Lite/QPMcStr.h"

#include "../../Src/HeadlessGameTest.h"

#include "CatalogTexts.h"
#include "LinkedCopy.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "gui/IGUIImage.h"
#include "gui/IGUIStaticText.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

using namespace zov;
using catalog_texts::kLanguages;
using catalog_texts::Texts;

namespace
{
// Gives each test the baked fonts on a fresh device. CatalogPageTextsTest builds on it and runs
// these SetUp and TearDown steps around its own.
class CatalogFontsTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		if (HasFatalFailure())
			return;
		// The game reads its data by relative paths, as here.
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir.path() / "data");
		// Needs the device from the base SetUp and the linked data folder, so it comes after both.
		fonts =
		    std::make_unique<QPMFonts>(m_device->getGUIEnvironment(), m_device->getFileSystem(), "data/gui");
	}
	void TearDown() override
	{
		// The fonts were built on the device's GUI environment, so they go before the base class
		// takes the device down.
		fonts.reset();
		HeadlessGameTest::TearDown();
	}
	std::unique_ptr<QPMFonts> fonts;
};
} // namespace

// Needs no device, as the choice is plain arithmetic over the baked sizes 12, 15, 18 and 22. Asked
// 13 is 1 from 12 and 2 from 15, so 12 serves; 20 is 2 from both 18 and 22, and the tie goes to
// the smaller. Sizes outside the range get the nearest end.
TEST(CatalogFontSizes, TheNearestBakedSizeServes)
{
	const struct
	{
		int asked, served;
	} cases[] = {{1, 12}, {12, 12}, {13, 12}, {14, 15}, {16, 15}, {17, 18}, {20, 18}, {21, 22}, {90, 22}};
	for (const auto& c : cases)
		EXPECT_EQ(QPMFonts::NearestSize(c.asked), c.served) << c.asked;
}

TEST_F(CatalogFontsTest, EveryCatalogTextPrintsInBothFacesAtEverySize)
{
	for (const char* language : kLanguages)
	{
		// All texts of a language are joined into one string, so a single Printable call for each
		// face and size covers them. Printable puts "?" for a character the font lacks, so an
		// unchanged string means that every character has a glyph.
		std::wstring all;
		for (const std::wstring& text : Texts(language))
			all += text;
		const std::vector<std::wstring> packTexts = catalog_texts::PackTexts(language);
		EXPECT_EQ(packTexts.size(), 14u) << language << ": every game's genre and description";
		for (const std::wstring& text : packTexts)
			all += text;
		ASSERT_FALSE(all.empty()) << language;
		for (bool bold : {false, true})
			for (int size : QPMFonts::kSizes)
			{
				ASSERT_NE(fonts->Font(bold, size), nullptr) << bold << " " << size;
				EXPECT_EQ(fonts->Printable(bold, size, all), all) << language << " " << bold << " " << size;
			}
	}
	// A private-use character and a character beyond the texts' scripts show as "?".
	EXPECT_EQ(fonts->Printable(false, 15, L"a\uE000b\u0F00"), L"a?b?");
}

// Measures the raw titles in the title font at its full size, so it holds only if no title needs
// shrinking. The tab bar's own layout is tested separately further down.
TEST_F(CatalogFontsTest, EveryLanguagesTabTitlesFitTheirTabs)
{
	gui::IGUIFont* font = fonts->Font(QPMTabBar::kTitleBold, QPMTabBar::kTitlePx);
	ASSERT_NE(font, nullptr);
	for (const char* language : kLanguages)
	{
		const std::vector<std::wstring> texts = Texts(language);
		for (int tab = 0; tab < QPMTabBar::kTabs; ++tab)
		{
			const size_t index = size_t(QPMTabBar::TitleTextOf(tab));
			ASSERT_LT(index, texts.size()) << language;
			EXPECT_LE(font->getDimension(texts[index].c_str()).Width,
			          QPMTabBar::kWidth - 2 * QPMTabBar::kTitleMargin)
			    << language << " tab " << tab;
		}
	}
}

TEST_F(CatalogFontsTest, LargerSizesDrawLargerAndShrinkingTakesTheLargestThatFits)
{
	const std::wstring text = L"Best sellers";
	// Starting from 0 makes the first width have to be positive, and each later one strictly
	// larger. The fitting checks below depend on that strict growth.
	int previous = 0;
	int widths[QPMFonts::kSizes.size()];
	for (std::size_t i = 0; i < QPMFonts::kSizes.size(); ++i)
	{
		gui::IGUIFont* font = fonts->Font(true, QPMFonts::kSizes[i]);
		ASSERT_NE(font, nullptr);
		widths[i] = font->getDimension(text.c_str()).Width;
		EXPECT_GT(widths[i], previous) << QPMFonts::kSizes[i];
		// The capital and the descender together span the line, whose height may not be below the
		// nominal size.
		EXPECT_GE(font->getDimension(L"Ag").Height, QPMFonts::kSizes[i]);
		previous = widths[i];
	}
	// A width equal to the text's own still fits, so widths[3] keeps 22 and one pixel less drops
	// to 18. The asked size is first taken to the nearest baked one, which is why asking for 17
	// with ample room gives 18.
	EXPECT_EQ(fonts->FittingSize(true, 22, text, widths[3]), 22);
	EXPECT_EQ(fonts->FittingSize(true, 22, text, widths[3] - 1), 18);
	EXPECT_EQ(fonts->FittingSize(true, 22, text, widths[1]), 15);
	// Never beyond the asked size, never below the smallest.
	EXPECT_EQ(fonts->FittingSize(true, 17, text, 10000), 18);
	EXPECT_EQ(fonts->FittingSize(true, 12, text, 10000), 12);
	// Nothing fits in one pixel, yet the smallest size is returned, so a caller can't take the
	// result as proof that the text fits.
	EXPECT_EQ(fonts->FittingSize(true, 22, text, 1), 12);
}

// A folder without fonts doesn't stop construction; the lack shows on use. Font gives null, so
// callers must check it, Printable turns each character into "?", and FittingSize falls back to
// the smallest size whatever the width.
TEST_F(CatalogFontsTest, AMissingFolderGivesNoFontAndQuestionMarks)
{
	QPMFonts none(m_device->getGUIEnvironment(), m_device->getFileSystem(), "no/such/folder");
	EXPECT_EQ(none.Font(true, 15), nullptr);
	EXPECT_EQ(none.Printable(true, 15, L"ab"), L"??");
	EXPECT_EQ(none.FittingSize(true, 22, L"ab", 100), 12);
}

namespace
{
// The languages in the order the catalog's texts are stored.
const struct
{
	const char* code;
	// Passed to QPMcStr::LoadTextsFile to choose the language, while the code above selects the
	// same language in the test's own Texts. The two must stay paired, or pages would be compared
	// with another language's strings.
	int index;
} kStoredLanguages[] = {{"en", 0}, {"fr", 1}, {"it", 2}, {"de", 3}, {"es", 4}, {"ja", 5}};

using Rect = core::rect<s32>;

// Where a one-line label draws its text (centred as the labels are set).
Rect DrawnText(const gui::IGUIStaticText* label)
{
	// The label must have an override font set, since it is used without a null check.
	gui::IGUIFont* font = label->getOverrideFont();
	const auto size = font->getDimension(label->getText());
	const Rect box = label->getAbsolutePosition();
	// Integer division puts an odd spare pixel on the right: a box from 10 to 110 with text 41
	// wide gives (10 + 110 - 41) / 2 = 39, so the text spans 39 to 80.
	const int x = (box.UpperLeftCorner.X + box.LowerRightCorner.X - size.Width) / 2;
	const int y = (box.UpperLeftCorner.Y + box.LowerRightCorner.Y - size.Height) / 2;
	return Rect(x, y, x + size.Width, y + size.Height);
}

// Collects the non-empty static texts below e, depth first and each parent before its children; e
// itself is not considered. Results are appended, so the caller passes an empty list when it wants
// only this element's labels.
void Labels(gui::IGUIElement* e, std::vector<gui::IGUIStaticText*>& out)
{
	for (gui::IGUIElement* child : e->getChildren())
	{
		if (child->getType() == gui::EGUIT_STATIC_TEXT && *child->getText())
			out.push_back(static_cast<gui::IGUIStaticText*>(child));
		Labels(child, out);
	}
}

// The catalog's pages with the built fonts and screen art in each language.
class CatalogPageTextsTest : public CatalogFontsTest
{
protected:
	void SetUp() override
	{
		CatalogFontsTest::SetUp();
		if (HasFatalFailure())
			return;
		std::ifstream in("data/catalog/window", std::ios::binary);
		const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
		QPMByteReader reader(bytes);
		// Each picture is stored as a 32-bit length followed by that many bytes. The loop ends at
		// 27 pictures or when the reader fails, and the count check below catches a file that ends
		// early.
		while (reader.Ok() && window.size() < 27)
		{
			const auto image = reader.Bytes(size_t(reader.I32()));
			window.emplace_back(image.begin(), image.end());
		}
		ASSERT_EQ(window.size(), 27u);
		// The pictures are given the address of window and the widgets plain pointers to fonts and
		// pictures, so they are built in this order and window must outlive the pictures.
		pictures = std::make_unique<QPMPictures>(m_device->getVideoDriver(), &window);
		widgets = std::make_unique<QPMWidgets>(m_device->getGUIEnvironment(), fonts.get(), pictures.get());
	}
	void TearDown() override
	{
		// The elements go first because they use the fonts and textures. Then the widgets, the
		// pictures and the loaded texts are released, and the base class drops the fonts last.
		m_device->getGUIEnvironment()->clear();
		widgets.reset();
		pictures.reset();
		QPMcStr::Free();
		CatalogFontsTest::TearDown();
	}

	// A fresh page root in the language.
	gui::IGUIElement* Language(int index)
	{
		// Removes the elements of the previous language, so pointers to them must not be used
		// after this call and each page has to be built again on the returned root.
		m_device->getGUIEnvironment()->clear();
		// An EXPECT, because the ASSERT macros return without a value and can't stand in a
		// function that returns a pointer.
		EXPECT_TRUE(QPMcStr::LoadTextsFile("data/catalog/strings.bar", index));
		return widgets->Panel(m_device->getGUIEnvironment()->getRootGUIElement(),
		                      QPMWidgets::At(0, 0, 320, 480));
	}

	// The art's pixels (ARGB) as a button of that size draws it.
	std::vector<uint32_t> Art(int record, int w, int h)
	{
		video::ITexture* t = pictures->Window(record, w, h);
		std::vector<uint32_t> out;
		// An unusable texture gives an empty result, as does a failed lock below, so callers
		// compare the size with w * h before they index it.
		if (!t || t->getColorFormat() != video::ECF_A8R8G8B8 || t->getSize().Width != w ||
		    t->getSize().Height != h)
			return out;
		const auto* p = static_cast<const uint8_t*>(t->lock(true));
		if (!p)
			return out;
		// Rows are stepped by the texture's pitch in bytes, which may be larger than the w * 4
		// bytes of visible pixels.
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
				out.push_back(reinterpret_cast<const uint32_t*>(p + size_t(y) * t->getPitch())[x]);
		t->unlock();
		return out;
	}

	std::vector<std::vector<uint8_t>> window;
	std::unique_ptr<QPMPictures> pictures;
	std::unique_ptr<QPMWidgets> widgets;
};
} // namespace

TEST_F(CatalogPageTextsTest, EveryLanguagesDescriptionIsWrappedInsideThePageAboveItsScreenshot)
{
	gui::IGUIFont* font = fonts->Font(false, QPMInfoPage::kDescriptionPx);
	ASSERT_NE(font, nullptr);
	for (const auto& language : kStoredLanguages)
	{
		SCOPED_TRACE(language.code);
		const std::vector<std::wstring> texts = Texts(language.code);
		ASSERT_GT(texts.size(), 30u);
		// A game's description and the language's long texts run together as
		// its prose does (Japanese without spaces).
		const std::wstring gap = language.index == 5 ? L"" : L" ";
		std::vector<std::wstring> descriptions = catalog_texts::PackTexts(language.code);
		ASSERT_FALSE(descriptions.empty());
		// Three long texts run together make a description that has to wrap over many lines,
		// beyond what the games' own texts ask for.
		descriptions.push_back(texts[12] + gap + texts[30] + gap + texts[11]);
		for (const std::wstring& description : descriptions)
		{
			QPMInfoPage info(*widgets, Language(language.index));
			QPMGame game;
			game.m_description = description;
			// The test looks only at where the screenshot stands, so the catalog's background
			// picture does for its content.
			game.m_screenshot = window[QPMPictures::Background];
			info.SetGame(&game, true, "");

			const std::vector<std::wstring>& lines = info.DescriptionLines();
			// Lines are joined without separators and compared without spaces, since a break may
			// swallow the space it falls on; any other lost character still shows.
			std::wstring joined;
			for (const std::wstring& line : lines)
				joined += line;
			EXPECT_EQ(catalog_texts::WithoutSpaces(joined), catalog_texts::WithoutSpaces(description))
			    << "no character lost";

			// The lines as drawn: each inside the panel's rows (clear of the bar),
			// one under the other, and the screenshot below the last.
			const Rect panel = info.Description().Panel()->getAbsolutePosition();
			const int right = panel.LowerRightCorner.X - QPMScrollList::kScrollBarWidth;
			std::vector<gui::IGUIStaticText*> drawn;
			Labels(info.Description().Panel(), drawn);
			ASSERT_FALSE(drawn.empty());
			// Holds the lowest point drawn so far. After a text at y 40 that is 18 high it is 58,
			// so the next label must start at 58 or lower on the page. This relies on Labels
			// returning them from top to bottom.
			int bottom = panel.UpperLeftCorner.Y;
			for (gui::IGUIStaticText* label : drawn)
			{
				// A label that wraps by itself is measured by its own widest line.
				const Rect at = label->getAbsolutePosition();
				const bool wraps = label->isWordWrapEnabled();
				const int width = wraps ? label->getTextWidth() : font->getDimension(label->getText()).Width;
				const int height =
				    wraps ? label->getTextHeight() : font->getDimension(label->getText()).Height;
				EXPECT_GE(at.UpperLeftCorner.X, panel.UpperLeftCorner.X) << label->getText();
				EXPECT_LE(at.UpperLeftCorner.X + width, right) << label->getText();
				EXPECT_GE(at.UpperLeftCorner.Y, bottom) << label->getText();
				EXPECT_GE(at.getHeight(), height) << label->getText();
				bottom = at.UpperLeftCorner.Y + height;
			}
			// Stays -1 when no picture is found, which fails the comparison with bottom. The image
			// is looked for two levels below the panel, inside its direct children.
			int shotTop = -1;
			for (gui::IGUIElement* e : info.Description().Panel()->getChildren())
				for (gui::IGUIElement* row : e->getChildren())
					if (row->getType() == gui::EGUIT_IMAGE)
						shotTop = row->getAbsolutePosition().UpperLeftCorner.Y;
			EXPECT_GE(shotTop, bottom) << "the screenshot starts under the text";
		}
	}
}

TEST_F(CatalogPageTextsTest, EveryLanguagesButtonLabelsStayOnTheirFaceBesideTheIcon)
{
	const struct
	{
		int id, record;
	} buttons[] = {{kSendButtonId, QPMPictures::SendButton},
	               {kInfoBuyButtonId, QPMPictures::BuyButton},
	               {kOkButtonId, QPMPictures::OkButton}};
	for (const auto& language : kStoredLanguages)
	{
		SCOPED_TRACE(language.code);
		// Both pages share one root, so the recursive search by id finds the buttons of either.
		gui::IGUIElement* root = Language(language.index);
		QPMInfoPage info(*widgets, root);
		QPMReviewPage review(*widgets, root, std::make_unique<QPMReviewForm>(QPMIdentity{}, QPMDevice{}, ""),
		                     L"Quillmoth");
		for (const auto& b : buttons)
		{
			SCOPED_TRACE(b.id);
			gui::IGUIElement* button = root->getElementFromId(b.id, true);
			ASSERT_NE(button, nullptr);
			std::vector<gui::IGUIStaticText*> labels;
			Labels(button, labels);
			ASSERT_EQ(labels.size(), 1u);
			const Rect at = button->getAbsolutePosition();
			const int w = at.getWidth(), h = at.getHeight();
			const std::vector<uint32_t> art = Art(b.record, w, h);
			ASSERT_EQ(art.size(), size_t(w * h));
			// The face is the art's commonest colour; the text covers nothing else.
			std::map<uint32_t, int> counts;
			for (uint32_t c : art)
				++counts[c];
			// Reading counts[face] adds an entry of 0 for colour 0 if the art has none. Inserting
			// into a std::map leaves the running iteration valid, and any real colour then beats
			// that entry.
			uint32_t face = 0;
			for (const auto& [colour, n] : counts)
				if (n > counts[face])
					face = colour;
			// Compares all four channels, alpha included, with a tolerance of 24: against a face
			// channel of 255, 231 still passes and 230 does not.
			const auto near = [face](uint32_t c)
			{
				for (int shift : {0, 8, 16, 24})
					if (std::abs(int((c >> shift) & 0xFF) - int((face >> shift) & 0xFF)) > 24)
						return false;
				return true;
			};
			const Rect text = DrawnText(labels[0]);
			int off = 0;
			for (int y = text.UpperLeftCorner.Y; y < text.LowerRightCorner.Y; ++y)
				for (int x = text.UpperLeftCorner.X; x < text.LowerRightCorner.X; ++x)
				{
					// Screen positions are turned into positions within the button. The bounds are
					// tested first, so art is read only for pixels on the button, and text
					// reaching past its edge counts as off the face.
					const int bx = x - at.UpperLeftCorner.X, by = y - at.UpperLeftCorner.Y;
					off += bx < 0 || by < 0 || bx >= w || by >= h || !near(art[size_t(by * w + bx)]);
				}
			EXPECT_EQ(off, 0) << "pixels of \"" << labels[0]->getText() << "\" off the button's plain face";
		}
	}
}

TEST_F(CatalogPageTextsTest, EveryLanguagesTabTitlesStayUnderTheirIconsInTheirTabs)
{
	for (const auto& language : kStoredLanguages)
	{
		SCOPED_TRACE(language.code);
		QPMTabBar tabs(*widgets, Language(language.index));
		for (int tab = 0; tab < QPMTabBar::kTabs; ++tab)
		{
			// Uses the font each title was actually given, so a title set smaller is measured at
			// that size.
			const Rect text = DrawnText(tabs.Title(tab));
			const Rect icon = tabs.Icon(tab)->getAbsolutePosition();
			const Rect bar = tabs.Root()->getAbsolutePosition();
			EXPECT_GE(text.UpperLeftCorner.Y, icon.LowerRightCorner.Y) << tab;
			EXPECT_LE(text.LowerRightCorner.Y, bar.LowerRightCorner.Y) << tab;
			// Tabs stand side by side at kWidth each: tab 0 begins at the bar's left edge and tab
			// 1 one kWidth further, so a title may not cross into its neighbour's span.
			EXPECT_GE(text.UpperLeftCorner.X, bar.UpperLeftCorner.X + tab * QPMTabBar::kWidth) << tab;
			EXPECT_LE(text.LowerRightCorner.X, bar.UpperLeftCorner.X + (tab + 1) * QPMTabBar::kWidth) << tab;
		}
	}
}

// The labels of one row (the tabs, the paid/free switch, the review form's
// buttons) stand in one size and each shows whole inside its own box.
TEST_F(CatalogPageTextsTest, EveryLanguagesRowLabelsShareOneSizeAndShowWhole)
{
	// Gives null for a missing button and for one with no label or several, so the null check in
	// the loop below covers all of these.
	const auto label = [](gui::IGUIElement* button)
	{
		std::vector<gui::IGUIStaticText*> labels;
		if (button)
			Labels(button, labels);
		return labels.size() == 1 ? labels[0] : nullptr;
	};
	for (const auto& language : kStoredLanguages)
	{
		SCOPED_TRACE(language.code);
		gui::IGUIElement* root = Language(language.index);
		QPMTablePage table(*widgets, root);
		QPMReviewPage review(*widgets, root, std::make_unique<QPMReviewForm>(QPMIdentity{}, QPMDevice{}, ""),
		                     L"Quillmoth");
		QPMTabBar tabs(*widgets, root);
		std::vector<gui::IGUIStaticText*> titles;
		for (int tab = 0; tab < QPMTabBar::kTabs; ++tab)
			titles.push_back(tabs.Title(tab));
		// The order matters: the check after the loop takes rows[1] to be the send and OK pair.
		const std::vector<std::vector<gui::IGUIStaticText*>> rows = {
		    {table.PaidLabel(), table.FreeLabel()},
		    {label(root->getElementFromId(kSendButtonId, true)),
		     label(root->getElementFromId(kOkButtonId, true))},
		    titles};
		for (const auto& row : rows)
			for (gui::IGUIStaticText* text : row)
			{
				ASSERT_NE(text, nullptr);
				// Fonts are compared by address, so sharing one font object means the same face
				// and size. The first label is null-checked in its own pass, before the others are
				// compared with it.
				EXPECT_EQ(text->getOverrideFont(), row[0]->getOverrideFont())
				    << text->getText() << ": one size along the row";
				const Rect drawn = DrawnText(text), box = text->getAbsolutePosition();
				EXPECT_GE(drawn.UpperLeftCorner.X, box.UpperLeftCorner.X) << text->getText();
				EXPECT_LE(drawn.LowerRightCorner.X, box.LowerRightCorner.X) << text->getText();
			}
		// Only where a language's words are long are they set smaller than asked.
		EXPECT_EQ(rows[1][0]->getOverrideFont(), fonts->Font(true, 18)) << "send and OK at full size";
	}
}

TEST_F(CatalogPageTextsTest, EveryLanguagesReviewFormWrappedCaptionStaysInsideItsBox)
{
	for (const auto& language : kStoredLanguages)
	{
		SCOPED_TRACE(language.code);
		gui::IGUIElement* root = Language(language.index);
		QPMReviewPage review(*widgets, root, std::make_unique<QPMReviewForm>(QPMIdentity{}, QPMDevice{}, ""),
		                     L"Quillmoth");
		std::vector<gui::IGUIStaticText*> labels;
		Labels(root, labels);
		// Counts the wrapped labels so that the test can't pass by finding none; a second wrapped
		// label on the form would fail it too.
		int wrapped = 0;
		for (gui::IGUIStaticText* label : labels)
		{
			if (!label->isWordWrapEnabled())
				continue;
			++wrapped;
			// The label draws within its width less the margin it keeps.
			const Rect at = label->getAbsolutePosition();
			EXPECT_LE(label->getTextWidth(), at.getWidth() - 6) << label->getText();
			EXPECT_LE(label->getTextHeight(), at.getHeight()) << label->getText();
		}
		EXPECT_EQ(wrapped, 1) << "the mail permission's caption";
	}
}
