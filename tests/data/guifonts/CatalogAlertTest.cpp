// The catalog's alert with the built fonts and the game's dialog art on a
// headless GL ES device: in every language its box stands opaque and centred
// over the page, the message is wrapped by the font's real widths inside the
// box (Japanese too), and its button answers anywhere on its own box.
#include "Game/rqDialogBox.h"
#include "QPM_Lite/QPMAlert.h"
#include "QPM_Lite/QPMPages.h"
#include "Utility/CelbankManager.h"

#include "../../Src/HeadlessGameTest.h"

#include "CatalogTexts.h"
#include "LinkedCopy.h"

#include "gui/IGUIButton.h"
#include "gui/IGUIEnvironment.h"
#include "gui/IGUIFont.h"
#include "video/EClearBufferFlags.h"
#include "video/IVideoDriver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace zov;
using catalog_texts::kLanguages;
using catalog_texts::Texts;
using catalog_texts::WithoutSpaces;

namespace
{
// The store link's failure, the longest alert every language has; the alerts' button.
constexpr int kLinkFailure = 12, kAlertButton = 19;

class CatalogAlertTest : public qm_test::HeadlessGameTest
{
protected:
	void SetUp() override
	{
		HeadlessGameTest::SetUp();
		if (HasFatalFailure())
			return;
		zov::test::LinkedCopy(QM_DATA_DIR, m_dir.path() / "data");
		CelbankManager::GetSingletonPtr();
		pages = std::make_unique<QPMPages>(m_device->getVideoDriver(), m_device->getFileSystem(), "data/gui",
		                                   "", rqDialogBox::PICTURE_BANK);
		pages->InitTabs();
		pages->SetUserInteraction(true);
	}
	void TearDown() override
	{
		pages.reset();
		CelbankManager::DeleteSingleton();
		HeadlessGameTest::TearDown();
	}

	// Draws the pages over a clear colour, the page itself shown or not, and
	// reads the surface back as RGBA words, top row first.
	std::vector<uint32_t> Frame(video::SColor clear, bool pageShown)
	{
		for (gui::IGUIElement* child : pages->Gui()->getRootGUIElement()->getChildren())
			if (child != pages->Alert())
				child->setVisible(pageShown);
		video::IVideoDriver* driver = m_device->getVideoDriver();
		driver->setClearColor(clear);
		driver->beginScene();
		driver->clearBuffers(video::ECBF_ALL);
		pages->Draw(driver);
		driver->endScene();
		const std::vector<uint8_t> rgba = m_context.readPixels();
		const int w = m_context.width(), h = m_context.height();
		std::vector<uint32_t> out(size_t(w * h));
		for (int y = 0; y < h; ++y)
			for (int x = 0; x < w; ++x)
			{
				const uint8_t* p = &rgba[size_t(((h - 1 - y) * w + x) * 4)];
				out[size_t(y * w + x)] =
				    uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
			}
		return out;
	}

	std::unique_ptr<QPMPages> pages;
};
} // namespace

TEST_F(CatalogAlertTest, InEveryLanguageTheBoxIsOpaqueCentredAndHoldsItsWrappedMessage)
{
	ASSERT_EQ(m_context.width(), QPMAlert::kPageWidth);
	for (const char* language : kLanguages)
	{
		SCOPED_TRACE(language);
		const std::vector<std::wstring> texts = Texts(language);
		ASSERT_GT(texts.size(), size_t(kAlertButton));
		const std::wstring& message = texts[kLinkFailure];
		pages->ShowAlert(L"", message, texts[kAlertButton]);
		const QPMAlert* alert = pages->Alert();
		ASSERT_NE(alert, nullptr);
		ASSERT_NE(alert->TextFont(), nullptr);
		EXPECT_TRUE(alert->Skinned()) << "the game's dialog art";
		EXPECT_EQ(pages->AlertMessage(), message);

		const QPMAlert::Rect box = alert->Box();
		EXPECT_NEAR(box.getCenter().X, QPMAlert::kPageWidth / 2, 1);
		EXPECT_NEAR(box.getCenter().Y, QPMAlert::kPageHeight / 2, 1);

		// Laid out by the font's real widths, every character kept, inside the box.
		const std::vector<std::wstring>& lines = alert->Lines();
		EXPECT_GT(lines.size(), 1u) << "the message is longer than one line";
		std::wstring joined;
		for (size_t i = 0; i < lines.size(); ++i)
		{
			joined += lines[i];
			const QPMAlert::Rect r = alert->LineRect(i);
			EXPECT_TRUE(box.isPointInside(r.UpperLeftCorner) && box.isPointInside(r.LowerRightCorner)) << i;
			EXPECT_LE(alert->TextFont()->getDimension(lines[i].c_str()).Width, r.getWidth()) << i;
		}
		EXPECT_EQ(WithoutSpaces(joined), WithoutSpaces(message)) << "no character lost or replaced";
		const QPMAlert::Rect button = alert->Button()->getAbsolutePosition();
		EXPECT_TRUE(box.isPointInside(button.UpperLeftCorner) && box.isPointInside(button.LowerRightCorner));

		// What lies under the box never shows through it, and nothing is drawn outside it.
		const std::vector<uint32_t> overPage = Frame(video::SColor(255, 0, 0, 0), true);
		const std::vector<uint32_t> overWhite = Frame(video::SColor(255, 255, 255, 255), false);
		const int inset = QPMDialogSkin::kCorner;
		int throughBox = 0, outside = 0;
		const uint32_t dimmedWhite = overWhite[0];
		for (int y = 0; y < QPMAlert::kPageHeight; ++y)
			for (int x = 0; x < QPMAlert::kPageWidth; ++x)
			{
				const size_t i = size_t(y * QPMAlert::kPageWidth + x);
				const bool inBox = x >= box.UpperLeftCorner.X && x < box.LowerRightCorner.X &&
				                   y >= box.UpperLeftCorner.Y && y < box.LowerRightCorner.Y;
				const bool deepInBox =
				    x >= box.UpperLeftCorner.X + inset && x < box.LowerRightCorner.X - inset &&
				    y >= box.UpperLeftCorner.Y + inset && y < box.LowerRightCorner.Y - inset;
				throughBox += deepInBox && overPage[i] != overWhite[i];
				outside += !inBox && overWhite[i] != dimmedWhite;
			}
		EXPECT_EQ(throughBox, 0) << "pixels of the box that follow what is under it";
		EXPECT_EQ(outside, 0) << "pixels drawn outside the box";
	}
}

TEST_F(CatalogAlertTest, TheButtonAnswersAnywhereOnItsBoxAndNowhereElse)
{
	const std::vector<std::wstring> texts = Texts("en");
	ASSERT_GT(texts.size(), size_t(kAlertButton));
	const auto press = [&](int x, int y)
	{
		pages->HandleTouch({QPMTouch::Began, float(x), float(y), float(x), float(y), 1});
		pages->HandleTouch({QPMTouch::Ended, float(x), float(y), float(x), float(y), 1});
	};
	pages->ShowAlert(L"", texts[kLinkFailure], texts[kAlertButton]);
	ASSERT_NE(pages->Alert(), nullptr);
	const QPMAlert::Rect box = pages->Alert()->Box();
	const QPMAlert::Rect button = pages->Alert()->Button()->getAbsolutePosition();
	// Beside the button, in the box or out of it, the alert stays.
	for (const auto& at :
	     {core::position2d<s32>(button.UpperLeftCorner.X - 3, button.getCenter().Y),
	      core::position2d<s32>(button.getCenter().X, button.UpperLeftCorner.Y - 3),
	      core::position2d<s32>(box.getCenter().X, box.UpperLeftCorner.Y + 4), core::position2d<s32>(5, 5)})
	{
		press(at.X, at.Y);
		EXPECT_NE(pages->Alert(), nullptr) << at.X << "," << at.Y;
	}
	// Each corner of the button's box answers.
	for (const auto& at : {button.UpperLeftCorner,
	                       core::position2d<s32>(button.LowerRightCorner.X - 1, button.UpperLeftCorner.Y),
	                       core::position2d<s32>(button.UpperLeftCorner.X, button.LowerRightCorner.Y - 1),
	                       button.LowerRightCorner - core::position2d<s32>(1, 1)})
	{
		pages->ShowAlert(L"", texts[kLinkFailure], texts[kAlertButton]);
		ASSERT_NE(pages->Alert(), nullptr);
		press(at.X, at.Y);
		EXPECT_EQ(pages->Alert(), nullptr) << at.X << "," << at.Y;
		EXPECT_EQ(pages->AlertMessage(), L"");
	}
}
