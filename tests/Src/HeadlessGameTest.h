#pragma once

// Game tests on a GL ES device over a headless context, run from a fresh
// temporary folder (the current folder while the test runs), with Root
// holding the device and its driver.
#include "Game/Root.h"
#include "GameProcessState.h"
#include "HeadlessGLContext.h"
#include "ScopedTempDir.h"
#include "zov.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm_test
{
class HeadlessGameTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(m_context.valid()) << m_context.error();
		m_oldDir = std::filesystem::current_path();
		std::filesystem::current_path(m_dir.path());
		zov::SZovCreationParameters p;
		p.DriverKind = zov::video::EDK_OGLES1;
		p.WindowSize = zov::core::dimension2d<zov::s32>(320, 480);
		m_device = zov::createDeviceEx(p);
		ASSERT_NE(m_device, nullptr);
		Root* root = Root::GetSingletonPtr();
		root->SetDevice(m_device);
		root->SetVideoDriver(m_device->getVideoDriver());
	}
	// Subclasses free what they made first, then call this.
	void TearDown() override
	{
		Root::DeleteSingleton();
		if (m_device)
			m_device->drop();
		std::filesystem::current_path(m_oldDir);
		ResetGameProcessState();
	}

	zov::test::HeadlessGLContext m_context{320, 480};
	zov::test::ScopedTempDir m_dir;
	std::filesystem::path m_oldDir;
	zov::ZovDevice* m_device = nullptr;
};
} // namespace qm_test
