#pragma once
// The Box2D world of the running level, used as a collision detector: zero
// gravity, every ground polygon a sensor on one static ground body, actor
// bodies placed where their actors say before each step, and each penetrating
// contact handed to the actors involved. It also reads, writes and edits the
// level's physics map (ground polygons and polylines).
#include "Common/GameKeys.h"
#include "Common/Singleton.h"
#include "Game/LevelData/PhysicsMap.h"
#include "Game/Physics/ContactListener.h"
#include "Game/Physics/DebugDraw.h"
#include "Game/Physics/PhysicsEditView.h"
#include "Game/Physics/ShapeProperties.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

class IBodyOwner;
class CLinePhysics;
struct b2PolygonDef;

// One editor frame of pointer and keys: the world point under the pointer
// (whole units), mouse buttons 0 and 2, keyboard bits pressed this frame.
struct EditorInput
{
	float worldX = 0.f;
	float worldY = 0.f;
	bool button0Held = false;
	bool button0Pressed = false;
	bool button2Pressed = false;
	std::uint32_t keysPressed = 0;
};

class Physics : public Singleton<Physics>
{
public:
	static constexpr int kPropertyPoolSize = 1024;
	// Editor keyboard bits: start or finish a polygon or line, delete the hovered one.
	static constexpr std::uint32_t kKeyDraw = EDITOR_KEY_DRAW;
	static constexpr std::uint32_t kKeyDelete = EDITOR_KEY_DELETE;

	Physics();
	~Physics() override;

	// Builds the world and reads the physics map; 0 (logged, no world left)
	// when the map is missing or broken.
	int Create(const char* fileName);
	void Destroy();
	void CreateGroundBody();
	// The per-frame step: actor bodies placed, world stepped, contacts handed out.
	virtual void Update();
	// What the editor draws of the recorded polygons, the editing and the lines.
	PhysicsEditView GetEditView() const;

	void AddActor(IBodyOwner* actor);
	// Waits until the contacts of the running step are handed out.
	void RemoveActor(IBodyOwner* actor);

	ShapeProperties* AllocShapeProperties();
	void FreeShapeProperties(ShapeProperties* p);
	void ResetPropertiesBuffer();

	// Whether Box2D accepts the polygon with vertex n replaced by (x, y)
	// (LevelData/GroundPolygonCheck.h).
	static bool TestIsContex(int count, const b2Vec2* vertices, int x, int y, int n);

	// Editor reload: a fresh ground body, no lines; the world and actor bodies stay.
	void DeleteMyWorld();

	// ---- Physics map ------------------------------------------------------
	// The editor's reader into the existing world; false when the map is
	// missing or broken (logged).
	bool CreateGround(const char* fileName);
	// Writes "<map name>_saved.bin" into folder (the save folder when empty
	// or null); false while editing or when the write fails.
	bool SaveEditorData(const char* folder);
	// The map bytes of the current ground polygons and lines.
	std::vector<std::uint8_t> BuildMapBytes() const;

	// One editor frame of the polygon tool and of the line tool.
	void UpdateDebugBox(const EditorInput& input);
	void UpdateDebugLine(const EditorInput& input);

	// size: number of words the array holds.
	bool GetGroundBoxProperty(std::int16_t* words, int size) const;
	bool GetLineProperty(std::int16_t* words) const;
	void SetSelectedGroundBoxProperty(std::uint16_t index);
	void SetSelectedGroundBoxDamage(std::uint16_t damage);
	void SetSelectedGroundBoxDirection(std::uint16_t on, std::uint16_t bits);
	void SetSelectedLineProperty(std::uint16_t index);

	b2World* GetWorld() const { return m_pWorld; }
	b2Body* GetGroundBody() const { return m_pGroundBody; }
	int GetEditorMode() const { return m_editorMode; }
	int GetHeaderSize() const { return m_headerSize; }
	const std::string& GetMapName() const { return m_mapName; }
	// The header words kept with the ground polygon at a shape-list position.
	const std::vector<std::int16_t>& GetPolygonWords(int position) const;
	int GetSelectedPolygon() const { return m_selectedPolygon; }
	int GetSelectedLine() const { return m_selectedLine; }
	bool IsNotConvex() const { return m_notConvex; }

private:
	bool ReadMap(const char* fileName, PhysicsMap::Reader reader);
	bool BuildFromMap(const PhysicsMap& map, PhysicsMap::Reader reader, std::string& reason);
	int RecordIndex(const b2Fixture* shape) const;
	b2Fixture* CreateGroundPolygon(const b2PolygonDef& def);
	b2Fixture* GroundShapeAt(int position) const;
	int GroundShapeCount() const;
	void DestroyGroundPolygon(int position);
	void RebuildSelected(const b2Vec2* vertices, int count, int category, ShapeProperties* record);
	CLinePhysics* Lines() const;
	void FinishRemovals();

	b2World* m_pWorld = nullptr;
	ContactListener m_contactListener;
	int m_editorMode = 0;
	int m_selectedPolygon = -1;
	int m_selectedVertex = -1;
	int m_dragX = 0;
	int m_dragY = 0;
	int m_dragStartX = 0;
	int m_dragStartY = 0;
	int m_selectedLine = -1;
	int m_selectedPoint = -1;
	int m_headerSize = 0;
	std::string m_mapName;
	bool m_notConvex = false;
	// The header words of each ground polygon, by its property record's index.
	std::vector<std::int16_t> m_recordWords[kPropertyPoolSize];
	b2Vec2 m_selectionPoint{0.f, 0.f};
	b2Body* m_pGroundBody = nullptr;
	ShapeProperties m_properties[kPropertyPoolSize];
	std::uint8_t m_propertyInUse[kPropertyPoolSize] = {};
	int m_lastProperty = 0;

	DebugDraw m_debugDraw;
	// Set while contacts are handed out; removals wait in m_pendingRemovals.
	bool m_dispatching = false;
	std::vector<IBodyOwner*> m_pendingRemovals;
	std::vector<b2ContactPoint> m_points;
	// The editor polygon being drawn (mode 1).
	b2Vec2 m_newPolygon[b2_maxPolygonVertices];
	int m_newPolygonCount = 0;
};
