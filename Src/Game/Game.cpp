/*
 * Empties what levels load, in one pass: pooled actors first, then sounds, fonts, sprite banks and
 * textures, and last the text layer's meshes and the graphics batch state. Root and the three
 * managers are used unchecked, so they must exist before ReleaseAllResource is called; the driver,
 * application, graphics and device may each be absent.
 */
#include "Game/Game.h"

#include "3D/Graphics.h"
#include "3D/VKTextSceneNode.h"
#include "Game/Application.h"
#include "Game/IActorPools.h"
#include "Game/Root.h"
#include "Sound/CSoundManager.h"
#include "Utility/CelbankManager.h"
#include "Utility/FontManager.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

void Game::ResetActorPools()
{
	if (m_pActorPools)
	{
		m_pActorPools->ResetAttachActors();
		m_pActorPools->ResetFlyEyePool();
	}
}

void Game::ReleaseAllResource()
{
	ResetActorPools();
	CSoundManager* sound = CSoundManager::GetSingletonPtr();
	sound->ReleaseSound(-1);
	sound->Reset();
	FontManager::GetSingletonPtr()->Destory();
	CelbankManager::GetSingletonPtr()->RemoveAllCelbanks();
	Root* root = Root::GetSingletonPtr();
	if (zov::video::IVideoDriver* driver = root->GetVideoDriver())
		driver->removeAllTextures();
	if (CApplication* app = root->GetApplication())
		if (VKTextSceneNode* layer = app->GetTextLayer())
			layer->ClearMeshBuffers();
	if (Graphics* graphics = root->GetGraphics())
	{
		// The batch is left without a layer and switched off, so whoever batches next has to set
		// both again.
		graphics->m_batchLayer = nullptr;
		graphics->m_batchEnabled = false;
	}
	if (zov::ZovDevice* device = root->GetDevice())
		if (zov::ILogger* logger = device->getLogger())
			logger->log("----remove all textures----", zov::ELL_INFORMATION);
}
