#pragma once

// Pixel tests of game objects that load their sprite banks through the game's
// services: Root holds the device, driver and graphics, and the file system
// works in a temporary folder where the test writes banks and their images.
#include "../3D/GraphicsFixture.h"
#include "BankFixture.h"

#include "Game/Root.h"
#include "ScopedTempDir.h"
#include "Utility/CelbankManager.h"

#include <string>
#include <vector>

namespace quill::test
{
class BankPixelTest : public GraphicsPixelTest
{
protected:
	void SetUp() override
	{
		GraphicsPixelTest::SetUp();
		if (HasFatalFailure())
			return;
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(device);
		root->SetVideoDriver(driver);
		root->SetGraphics(graphics);
		fs = device->getFileSystem();
		previousDir = fs->getWorkingDirectory();
		fs->changeWorkingDirectoryTo(dir.path().c_str());
	}
	void TearDown() override
	{
		CelbankManager::DeleteSingleton();
		if (fs)
			fs->changeWorkingDirectoryTo(previousDir.c_str());
		Root::GetSingletonPtr()->SetGraphics(nullptr);
		Root::DeleteSingleton();
		GraphicsPixelTest::TearDown();
	}

	// Packs the manifest (its images imageW x imageH) into the bank file `name`.
	void writeBank(const char* name, const std::string& manifest, int imageW, int imageH)
	{
		const std::vector<uint8_t> bytes = bankfixture::Pack(manifest, imageW, imageH);
		dir.write(name, std::string(bytes.begin(), bytes.end()));
	}

	zov::test::ScopedTempDir dir;
	zov::io::IFileSystem* fs = nullptr;
	std::string previousDir;
};
} // namespace quill::test
