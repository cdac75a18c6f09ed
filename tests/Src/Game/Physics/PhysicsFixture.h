#pragma once
// The level services the physics world, the line ground and the camera reach:
// a null-driver device with a working folder of its own, an application whose
// frame clock ticks 16 ms a frame, a fake level that owns the line ground, the
// camera the editor's pointer maps through, and fake actors that record what
// they are told.
#include "../../GameTestEnv.h"
#include "AI/Framework/Actor.h"
#include "Common/UniqueTimer.h"
#include "Game/Application.h"
#include "Game/CCurrentLevel.h"
#include "Game/Camera/Camera.h"
#include "Game/Camera/ICameraLevel.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/DebugDraw.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/ILevelPlayers.h"
#include "GameState/Editor/PhysicsEditorInput.h"
#include "PhysicsMapFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm_test
{
// An actor at a position with a collision box and a circle body; records its
// contacts (into a shared log, to see the order) and messages.
class RecordingActor : public CActor
{
public:
	struct Contact
	{
		RecordingActor* self;
		b2Fixture* other;
		b2ContactPoint point;
	};

	RecordingActor(float x, float y, std::vector<Contact>* log = nullptr, float radius = 20.f) : m_log(log)
	{
		SetPosition(x, y);
		m_colBox = zov::core::rect<int>(-10, -10, 10, 10);
		m_pShapeDef = new b2CircleDef();
		m_pShapeDef->radius = radius;
		m_pShapeDef->density = 1.f;
		m_pShapeDef->isSensor = true;
	}

	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override
	{
		if (m_log)
			m_log->push_back({this, other, *point});
		if (onContact)
			onContact();
	}
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override
	{
		messages.push_back(msg);
		if (onMessage)
			onMessage();
	}

	std::vector<RQ_MESSAGE_PACK> messages;
	std::function<void()> onContact;
	std::function<void()> onMessage;

private:
	std::vector<Contact>* m_log;
};

// The running level: heroes, level area, bungee state and the line ground.
class PhysicsLevel : public ILevelPlayers, public ICameraLevel
{
public:
	int GetMainPlayerCount() const override { return static_cast<int>(heroes.size()); }
	IMainPlayer* GetMainPlayer(int) override { return nullptr; }
	void KillMainPlayer(int) override {}
	CLinePhysics* GetLinePhysics() override { return &lines; }
	std::optional<CameraHero> GetCameraHero(int i) const override
	{
		if (i < 0 || i >= static_cast<int>(heroes.size()))
			return std::nullopt;
		CActor* hero = heroes[static_cast<std::size_t>(i)];
		if (!hero)
			return std::nullopt;
		CameraHero seen{hero->GetX(), hero->GetY(), hero->GetV().X, hero->IsFace2Right(), hero->IsDead()};
		seen.hurt = heroHurt;
		seen.speedY = hero->GetV().Y;
		seen.onGround = heroOnGround;
		return seen;
	}
	zov::core::rect<float> GetLevelArea() const override { return area; }
	std::optional<float> GetHeadRoom() const override { return headRoom; }
	std::optional<float> GetFootRoom() const override { return footRoom; }
	BungeeHeroInfo GetBungeeHeroInfo(int i) const override
	{
		return i >= 0 && i < static_cast<int>(bungee.size()) ? bungee[static_cast<std::size_t>(i)]
		                                                     : BungeeHeroInfo();
	}

	std::vector<CActor*> heroes;
	std::vector<BungeeHeroInfo> bungee;
	zov::core::rect<float> area{-100000.f, -100000.f, 100000.f, 100000.f};
	// What the camera is told of the heroes' hurt and footing, and the level's
	// room about a thrown hero.
	bool heroHurt = false;
	bool heroOnGround = true;
	std::optional<float> headRoom, footRoom;
	CLinePhysics lines;
};

class PhysicsTestEnv
{
public:
	PhysicsTestEnv()
	{
		app = new CApplication();
		Root::GetSingletonPtr()->SetApplication(app);
		CCurrentLevel::RegisterCurrentLevel(nullptr, &level);
	}
	~PhysicsTestEnv()
	{
		Physics::DeleteSingleton();
		// A step opens the contact and drawing records for the process; the
		// next test starts before its first step.
		g_vaildCallBack = false;
		g_totlePolygonCount = 0;
		CCurrentLevel::RegisterCurrentLevel(nullptr, nullptr);
		Root::GetSingletonPtr()->SetApplication(nullptr);
		delete app;
	}
	PhysicsTestEnv(const PhysicsTestEnv&) = delete;
	PhysicsTestEnv& operator=(const PhysicsTestEnv&) = delete;

	static Physics* physics() { return Physics::GetSingletonPtr(); }

	// Writes the map under data/ and builds the world from it.
	int Load(const PhysicsMap& map, const std::string& name = "level.bin")
	{
		env.write("data/" + name, MapBytes(map));
		return physics()->Create(("data/" + name).c_str());
	}
	// One frame: the clock advances 16 ms, then the world steps.
	void Frame()
	{
		app->GetTimer()->Tick(16);
		physics()->Update();
	}
	std::string SavedBytes() const
	{
		const std::vector<std::uint8_t> b = physics()->BuildMapBytes();
		return std::string(b.begin(), b.end());
	}

	// The editor's view centred on the world point (x, y), a pointer point
	// 2.25 world units: the camera the editor maps the pointer through. Made
	// on first use: a camera reads its tuning once, when made.
	const Camera& EditorView(float x, float y)
	{
		if (!editorCamera)
			editorCamera = std::make_unique<Camera>();
		editorCamera->SetPosition(x, y);
		return *editorCamera;
	}
	// One editor frame at a pointer point (0-479, 0-319) of the editor view
	// (the view's centre is (240, 160)), nothing pressed.
	EditorInput At(int x, int y) const { return PhysicsEditorInput::At(*editorCamera, x, y); }

	GameTestEnv env;
	CApplication* app = nullptr;
	PhysicsLevel level;
	std::unique_ptr<Camera> editorCamera;
};
} // namespace qm_test
