// Physics: reading, writing and editing the level's physics map.
#include "Common/CFileStream.h"
#include "Common/ErrorLog.h"
#include "Common/SaveFolder.h"
#include "Game/LevelData/GroundKindLists.h"
#include "Game/Physics/Box2DAdapter.h"
#include "Game/Physics/LinePhysics.h"
#include "Game/Physics/Physics.h"
#include "Game/Save/SaveFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace
{
constexpr int kHoverDistance = 9;
// Drawn points are copied into b2PolygonDef::vertices, so this must not exceed
// b2_maxPolygonVertices.
constexpr int kMaxEditorPolygonPoints = 8;
constexpr int kGroundCategory = GroundKind::Ground;
constexpr int kSlopeLine = LineType::Slope;

// Compares one axis only. Callers test x and y separately, so the pick area is a square around the
// vertex: offsets of 9 and 9 still hit, while 10 on either axis misses.
bool Near(float a, float b)
{
	return std::fabs(a - b) <= kHoverDistance;
}
} // namespace

// Parses the whole file before building, so a file that cannot be read or parsed leaves the world
// unchanged. BuildFromMap can still fail partway, and the shapes it made before that stay. A null
// name is treated as an empty one.
bool Physics::ReadMap(const char* fileName, PhysicsMap::Reader reader)
{
	const char* name = fileName ? fileName : "";
	CFileStream file;
	if (!file.RequestRead(name))
	{
		LogError("physics map %s: cannot be read", name);
		return false;
	}
	PhysicsMap map;
	std::string reason;
	if (!map.Read(file.GetBuffer(), file.GetLength(), reader, reason) || !BuildFromMap(map, reader, reason))
	{
		LogError("physics map %s: %s", name, reason.c_str());
		return false;
	}
	return true;
}

// Turns each map object into a polyline or a sensor polygon on the ground body. It reads header
// words 0, 2 and 3, so every object needs at least four words, and the ground body must already
// exist.
bool Physics::BuildFromMap(const PhysicsMap& map, PhysicsMap::Reader reader, std::string& reason)
{
	// Kept so that BuildMapBytes writes headers of the length that was read.
	m_headerSize = map.headerSize;
	CLinePhysics* lines = Lines();
	for (const PhysicsMapObject& obj : map.objects)
	{
		const std::int16_t word2 = obj.header[2];
		if (obj.isLine)
		{
			if (!lines)
				continue;
			// Only the level reader turns type 0 into a slope; the editor reader keeps the 0, so
			// saving the map again does not alter it.
			const int type = (reader == PhysicsMap::Reader::Level && word2 == 0) ? kSlopeLine : word2;
			Line2DInfo* line = lines->CreateLine(type);
			for (std::size_t i = 0; i < obj.points.size(); ++i)
				lines->AddPoint(obj.points[i].x, obj.points[i].y, static_cast<int>(i), line);
			lines->AddLine(line);
			continue;
		}
		b2PolygonDef def;
		def.vertexCount = static_cast<int32>(obj.points.size());
		for (int i = 0; i < def.vertexCount; ++i)
			def.vertices[i].Set(obj.points[i].x, obj.points[i].y);
		def.isSensor = true;
		// Going through uint16 keeps the bit pattern without sign extension: a stored -1 becomes
		// 65535, not a negative category.
		int category = static_cast<std::uint16_t>(word2);
		if (reader == PhysicsMap::Reader::Editor && category == 0)
			category = 4;
		def.filter.categoryBits = static_cast<uint16>(category);
		// Vertex 0 is passed as its own replacement, which tests the polygon exactly as stored. A
		// polygon that fails is dropped before it takes a record from the pool.
		if (!TestIsContex(def.vertexCount, def.vertices, static_cast<int>(def.vertices[0].x),
		                  static_cast<int>(def.vertices[0].y), 0))
			continue;
		ShapeProperties* record = AllocShapeProperties();
		if (!record)
		{
			reason = "more than " + std::to_string(kPropertyPoolSize) + " ground polygons";
			return false;
		}
		record->dirMask = static_cast<std::uint16_t>(obj.header[0]);
		record->damage = static_cast<std::uint16_t>(obj.header[3]);
		// The record's place in the pool is also the index of its header words. All words are
		// kept, including those with no field in ShapeProperties, so that saving can write them
		// back.
		m_recordWords[record - m_properties] = obj.header;
		def.userData = record;
		box2d_adapter::CreateShape(m_pGroundBody, def);
	}
	return true;
}

// Replaces the ground body with a fresh one and fills it from the file. The body has to be created
// before ReadMap, which attaches shapes to it. The file's stem is kept for saving: "maps/cave.bin"
// gives "cave", later written as "cave_saved.bin".
bool Physics::CreateGround(const char* fileName)
{
	if (!m_pWorld)
		return false;
	if (m_pGroundBody)
		m_pWorld->DestroyBody(m_pGroundBody);
	m_pGroundBody = nullptr;
	CreateGroundBody();
	m_mapName = std::filesystem::path(fileName ? fileName : "").stem().string();
	return ReadMap(fileName, PhysicsMap::Reader::Editor);
}

const std::vector<std::int16_t>& Physics::GetPolygonWords(int position) const
{
	// Static, because the method returns a reference that must outlive the call when the position
	// has no record.
	static const std::vector<std::int16_t> none;
	const int index = RecordIndex(GroundShapeAt(position));
	return index >= 0 ? m_recordWords[index] : none;
}

// Rebuilds the map from the live world rather than from the loaded file, polygons first and then
// polylines. Box2D puts new fixtures at the head of the list, so polygons come out newest first.
std::vector<std::uint8_t> Physics::BuildMapBytes() const
{
	PhysicsMap map;
	map.headerSize = std::max(m_headerSize, static_cast<int>(PhysicsMap::kMinHeaderSize));
	if (m_pGroundBody)
	{
		for (const b2Fixture* f = m_pGroundBody->GetFixtureList(); f; f = f->GetNext())
		{
			const auto* record = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(f));
			const int index = RecordIndex(f);
			PhysicsMapObject obj;
			// Starts from the stored words, pads or cuts them to the header size, then overwrites
			// words 0, 2 and 3 with live values. Word 1 and those past 3 pass through as stored.
			obj.header = index >= 0 ? m_recordWords[index] : std::vector<std::int16_t>();
			obj.header.resize(static_cast<std::size_t>(map.headerSize), 0);
			obj.header[0] = static_cast<std::int16_t>(record ? record->dirMask : 0);
			obj.header[2] = static_cast<std::int16_t>(f->GetFilterData().categoryBits);
			obj.header[3] = static_cast<std::int16_t>(record ? record->damage : 0);
			b2Vec2 vs[b2_maxPolygonVertices];
			const int n = box2d_adapter::GetVertices(f, vs);
			// Coordinates lose their fraction, so 12.9 is written as 12. The step through int
			// keeps the conversion defined for negative values, which a direct cast from float to
			// unsigned would not.
			for (int i = 0; i < n; ++i)
				obj.points.push_back({static_cast<std::uint16_t>(static_cast<int>(vs[i].x)),
				                      static_cast<std::uint16_t>(static_cast<int>(vs[i].y))});
			map.objects.push_back(std::move(obj));
		}
	}
	if (CLinePhysics* lines = Lines())
	{
		for (int i = 0; i < lines->GetLineInfoPoolSize(); ++i)
		{
			const Line2DInfo* line = lines->GetLine(i);
			std::vector<PhysicsMapPoint> points;
			for (auto it = line->points.begin(); it != line->points.end(); ++it)
				points.push_back({static_cast<std::uint16_t>(static_cast<int>((*it).x)),
				                  static_cast<std::uint16_t>(static_cast<int>((*it).y))});
			map.AddLine(static_cast<std::int16_t>(line->type), points);
		}
	}
	return map.Write();
}

bool Physics::SaveEditorData(const char* folder)
{
	// Saving is refused during any edit. A polyline being drawn is already in the line pool with
	// its last point following the cursor, so saving then would write that unfinished point.
	if (m_editorMode != 0)
		return false;
	const std::vector<std::uint8_t> bytes = BuildMapBytes();
	const std::string dir = (folder && *folder) ? std::string(folder) : EnsureSaveFolder();
	if (dir.empty())
	{
		LogError("physics map %s_saved.bin: no folder to write it to", m_mapName.c_str());
		return false;
	}
	const std::string path = (std::filesystem::path(dir) / (m_mapName + "_saved.bin")).string();
	std::string reason;
	if (!SaveFile::Write(path.c_str(), bytes.data(), bytes.size(), reason))
	{
		LogError("physics map %s: %s", path.c_str(), reason.c_str());
		return false;
	}
	return true;
}

// ---- Editing ---------------------------------------------------------------

b2Fixture* Physics::CreateGroundPolygon(const b2PolygonDef& def)
{
	return box2d_adapter::CreateShape(m_pGroundBody, def);
}

void Physics::DestroyGroundPolygon(int position)
{
	b2Fixture* shape = GroundShapeAt(position);
	if (!shape)
		return;
	// The record is reached through the shape's user data, so it must be fetched before the shape
	// is destroyed.
	FreeShapeProperties(static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape)));
	box2d_adapter::DestroyShape(m_pGroundBody, shape);
}

// Replaces the selected polygon's fixture with a new one built from the given vertices and
// category. The same record is passed on, so no pool slot is needed and direction and damage
// survive. Callers must not use their old fixture pointer afterwards.
void Physics::RebuildSelected(const b2Vec2* vertices, int count, int category, ShapeProperties* record)
{
	b2Fixture* shape = GroundShapeAt(m_selectedPolygon);
	if (!shape || !record)
		return;
	const int index = static_cast<int>(record - m_properties);
	b2PolygonDef def;
	def.vertexCount = count;
	for (int i = 0; i < count; ++i)
		def.vertices[i] = vertices[i];
	def.isSensor = true;
	// Copied before the old shape is destroyed, so the mask and group carry over and only the
	// category changes.
	def.filter = shape->GetFilterData();
	def.filter.categoryBits = static_cast<uint16>(category);
	def.userData = record;
	box2d_adapter::DestroyShape(m_pGroundBody, shape);
	// The header words start again from zero, with at least four so the writes below fit. Damage
	// is not copied here because BuildMapBytes takes it from the record.
	std::vector<std::int16_t> words(static_cast<std::size_t>(std::max(m_headerSize, 4)), 0);
	words[0] = static_cast<std::int16_t>(record->dirMask);
	words[1] = 1;
	words[2] = static_cast<std::int16_t>(category);
	m_recordWords[index] = words;
	CreateGroundPolygon(def);
	// The new fixture is now at the head of the list, and positions count from there. Without this
	// the selection would point at another polygon and further property edits would hit that one.
	m_selectedPolygon = 0;
}

// Runs one step of the polygon tool. Mode 0 hovers and picks, 1 draws, 2 drags a vertex and 3
// holds a polygon for property editing. UpdateDebugLine uses the same m_editorMode with the same
// meanings.
void Physics::UpdateDebugBox(const EditorInput& input)
{
	if (!m_pGroundBody)
		return;
	const b2Vec2 cursor(input.worldX, input.worldY);
	switch (m_editorMode)
	{
	case 0:
	{
		// The pick is made afresh on each call in this mode. The search stops at the first polygon
		// with a vertex in range, so where vertices overlap the newest polygon wins.
		m_selectedPolygon = -1;
		m_selectedVertex = -1;
		int position = 0;
		for (const b2Fixture* f = m_pGroundBody->GetFixtureList(); f && m_selectedPolygon < 0;
		     f = f->GetNext(), ++position)
		{
			b2Vec2 vs[b2_maxPolygonVertices];
			const int n = box2d_adapter::GetVertices(f, vs);
			for (int k = 0; k < n; ++k)
			{
				if (Near(vs[k].x, cursor.x) && Near(vs[k].y, cursor.y))
				{
					m_selectedPolygon = position;
					m_selectedVertex = k;
					m_dragStartX = m_dragX = static_cast<int>(vs[k].x);
					m_dragStartY = m_dragY = static_cast<int>(vs[k].y);
					break;
				}
			}
		}
		if (m_selectedPolygon >= 0)
		{
			// Dragging takes priority over deleting, and deleting over property editing. The test
			// is for a held button, so moving onto a vertex with the button already down also
			// starts a drag.
			if (input.button0Held)
				m_editorMode = 2;
			else if (input.keysPressed & kKeyDelete)
			{
				DestroyGroundPolygon(m_selectedPolygon);
				m_selectedPolygon = -1;
				m_selectedVertex = -1;
			}
			else if (input.button2Pressed)
			{
				m_editorMode = 3;
				m_selectionPoint = cursor;
			}
		}
		else if (input.keysPressed & kKeyDraw)
		{
			m_editorMode = 1;
			// Two points are stored at once: the first is fixed, and the second follows the cursor
			// until a click fixes it.
			m_newPolygon[0] = cursor;
			m_newPolygon[1] = cursor;
			m_newPolygonCount = 2;
			m_notConvex = false;
		}
		break;
	}
	case 1:
	{
		m_selectedPolygon = -1;
		m_selectedVertex = -1;
		if (m_newPolygonCount < 2)
		{
			m_editorMode = 0;
			break;
		}
		m_newPolygon[m_newPolygonCount - 1] = cursor;
		m_notConvex = !TestIsContex(m_newPolygonCount, m_newPolygon, static_cast<int>(cursor.x),
		                            static_cast<int>(cursor.y), m_newPolygonCount - 1);
		// A click leaves the current point where it is and adds a new one to follow the cursor, so
		// the first click takes the count from 2 to 3. At 8 points further clicks add nothing.
		if (input.button0Pressed && m_newPolygonCount < kMaxEditorPolygonPoints)
			m_newPolygon[m_newPolygonCount++] = cursor;
		else if ((input.keysPressed & kKeyDraw) && m_newPolygonCount > 2)
		{
			ShapeProperties* record = m_notConvex ? nullptr : AllocShapeProperties();
			if (record)
			{
				b2PolygonDef def;
				def.vertexCount = m_newPolygonCount;
				for (int i = 0; i < m_newPolygonCount; ++i)
					def.vertices[i] = m_newPolygon[i];
				def.isSensor = true;
				def.filter.categoryBits = kGroundCategory;
				// In Box2D a mask of 1 accepts only shapes whose category has bit 0 set.
				// RebuildSelected carries this mask along when the polygon is edited.
				def.filter.maskBits = 1;
				def.userData = record;
				std::vector<std::int16_t> words(static_cast<std::size_t>(std::max(m_headerSize, 4)), 0);
				words[1] = 1;
				words[2] = kGroundCategory;
				m_recordWords[record - m_properties] = words;
				CreateGroundPolygon(def);
			}
			m_newPolygonCount = 0;
			m_notConvex = false;
			m_editorMode = 0;
		}
		break;
	}
	case 2:
	{
		// While the button is held only the drag position moves; the fixture keeps its old shape
		// until release.
		m_dragX = static_cast<int>(cursor.x);
		m_dragY = static_cast<int>(cursor.y);
		if (input.button0Held)
			break;
		m_editorMode = 0;
		b2Fixture* shape = GroundShapeAt(m_selectedPolygon);
		b2Vec2 vs[b2_maxPolygonVertices];
		const int n = box2d_adapter::GetVertices(shape, vs);
		// The dragged position is tested in place of the selected vertex before anything is
		// changed, so a drop that would break convexity leaves the polygon as it was.
		if (m_selectedVertex < 0 || m_selectedVertex >= n ||
		    !TestIsContex(n, vs, m_dragX, m_dragY, m_selectedVertex))
			break;
		vs[m_selectedVertex].Set(static_cast<float>(m_dragX), static_cast<float>(m_dragY));
		RebuildSelected(vs, n, shape->GetFilterData().categoryBits,
		                static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape)));
		break;
	}
	case 3:
		if (input.button2Pressed)
			m_editorMode = 0;
		break;
	default:
		m_editorMode = 0;
		break;
	}
}

// The polyline counterpart of UpdateDebugBox, with the same modes. Points are changed directly in
// the line pool, so there is no fixture to rebuild and no convexity test.
void Physics::UpdateDebugLine(const EditorInput& input)
{
	CLinePhysics* lines = Lines();
	if (!lines)
		return;
	const b2Vec2 cursor(input.worldX, input.worldY);
	switch (m_editorMode)
	{
	case 0:
	{
		m_selectedLine = -1;
		m_selectedPoint = -1;
		for (int i = 0; i < lines->GetLineInfoPoolSize() && m_selectedLine < 0; ++i)
		{
			int k = 0;
			Line2DInfo* line = lines->GetLine(i);
			for (auto it = line->points.begin(); it != line->points.end(); ++it, ++k)
			{
				if (Near((*it).x, cursor.x) && Near((*it).y, cursor.y))
				{
					m_selectedLine = i;
					m_selectedPoint = k;
					break;
				}
			}
		}
		if (m_selectedLine >= 0)
		{
			if (input.button0Held)
				m_editorMode = 2;
			else if (input.keysPressed & kKeyDelete)
			{
				lines->DelLine(m_selectedLine);
				m_selectedLine = -1;
				m_selectedPoint = -1;
			}
			else if (input.button2Pressed)
				m_editorMode = 3;
		}
		else if (input.keysPressed & kKeyDraw)
		{
			// The line joins the pool at once with two points at the cursor, the second of which
			// follows it in mode 1.
			Line2DInfo* line = lines->CreateLine(kSlopeLine);
			lines->AddPoint(cursor.x, cursor.y, 0, line);
			lines->AddPoint(cursor.x, cursor.y, 1, line);
			lines->AddLine(line);
			m_editorMode = 1;
		}
		break;
	}
	case 1:
	{
		// Relies on the line being drawn still being the last in the pool, so lines must not be
		// added or reordered while drawing.
		Line2DInfo* line = lines->GetLine(lines->GetLineInfoPoolSize() - 1);
		if (!line || line->points.size() == 0)
		{
			m_editorMode = 0;
			break;
		}
		Point2DInfo& last = *line->points.getLast();
		last.x = cursor.x;
		last.y = cursor.y;
		// The new point goes in at index size, which is the end: a line of 2 points gets index 2.
		// Ending with the draw key keeps the point under the cursor as the last one.
		if (input.button0Pressed)
			lines->AddPoint(cursor.x, cursor.y, static_cast<int>(line->points.size()), line);
		else if (input.keysPressed & kKeyDraw)
			m_editorMode = 0;
		break;
	}
	case 2:
	{
		Line2DInfo* line = lines->GetLine(m_selectedLine);
		if (line && m_selectedPoint >= 0 && m_selectedPoint < static_cast<int>(line->points.size()))
		{
			// The point moves on each call during the drag, so releasing the button only has to
			// leave the mode.
			Point2DInfo& p = *(line->points.begin() + m_selectedPoint);
			p.x = cursor.x;
			p.y = cursor.y;
		}
		if (!input.button0Held || !line)
			m_editorMode = 0;
		break;
	}
	case 3:
		if (input.button2Pressed || !lines->GetLine(m_selectedLine))
			m_editorMode = 0;
		break;
	default:
		m_editorMode = 0;
		break;
	}
}

// Fills words for the property editor, in a layout that differs from the map header: the direction
// mask goes to word 1, not 0, and word 2 holds a list index instead of category bits. At most the
// smaller of size and the header size is written, with zeros where no stored word exists.
bool Physics::GetGroundBoxProperty(std::int16_t* words, int size) const
{
	if (m_editorMode != 3 || !words)
		return false;
	const b2Fixture* shape = GroundShapeAt(m_selectedPolygon);
	if (!shape)
		return false;
	const auto* record = static_cast<const ShapeProperties*>(box2d_adapter::GetUserData(shape));
	const std::vector<std::int16_t>& stored = GetPolygonWords(m_selectedPolygon);
	const int n = std::min(size, m_headerSize);
	for (int j = 0; j < n; ++j)
		words[j] = j < static_cast<int>(stored.size()) ? stored[j] : 0;
	if (n > 1)
		words[1] = static_cast<std::int16_t>(record ? record->dirMask : 0);
	if (n > 2)
		words[2] =
		    static_cast<std::int16_t>(GroundKindLists::IndexOfCategory(shape->GetFilterData().categoryBits));
	if (n > 3)
		words[3] = static_cast<std::int16_t>(record ? record->damage : 0);
	return true;
}

// Writes only words[2], so the caller's array needs at least three elements and the others keep
// their values.
bool Physics::GetLineProperty(std::int16_t* words) const
{
	CLinePhysics* lines = Lines();
	const Line2DInfo* line = lines ? lines->GetLine(m_selectedLine) : nullptr;
	if (m_editorMode != 3 || !words || !line)
		return false;
	words[2] = static_cast<std::int16_t>(GroundKindLists::IndexOfLineType(line->type));
	return true;
}

void Physics::SetSelectedGroundBoxProperty(std::uint16_t index)
{
	b2Fixture* shape = m_editorMode == 3 ? GroundShapeAt(m_selectedPolygon) : nullptr;
	if (!shape)
		return;
	const int category = GroundKindLists::CategoryOfIndex(index);
	b2Vec2 vs[b2_maxPolygonVertices];
	const int n = box2d_adapter::GetVertices(shape, vs);
	// An index with no category selects all sixteen bits, 65535.
	RebuildSelected(vs, n, category < 0 ? 65535 : category,
	                static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape)));
}

void Physics::SetSelectedGroundBoxDamage(std::uint16_t damage)
{
	b2Fixture* shape = m_editorMode == 3 ? GroundShapeAt(m_selectedPolygon) : nullptr;
	auto* record = shape ? static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape)) : nullptr;
	if (!record)
		return;
	record->damage = damage;
	b2Vec2 vs[b2_maxPolygonVertices];
	const int n = box2d_adapter::GetVertices(shape, vs);
	RebuildSelected(vs, n, shape->GetFilterData().categoryBits, record);
}

// Only on == 1 adds the bits; any other value removes them. With a mask of 5, adding 2 gives 7,
// and removing 4 gives 1.
void Physics::SetSelectedGroundBoxDirection(std::uint16_t on, std::uint16_t bits)
{
	b2Fixture* shape = m_editorMode == 3 ? GroundShapeAt(m_selectedPolygon) : nullptr;
	auto* record = shape ? static_cast<ShapeProperties*>(box2d_adapter::GetUserData(shape)) : nullptr;
	if (!record)
		return;
	if (on == 1)
		record->dirMask = static_cast<std::uint16_t>(record->dirMask | bits);
	else
		record->dirMask = static_cast<std::uint16_t>(record->dirMask & ~bits);
	b2Vec2 vs[b2_maxPolygonVertices];
	const int n = box2d_adapter::GetVertices(shape, vs);
	RebuildSelected(vs, n, shape->GetFilterData().categoryBits, record);
}

void Physics::SetSelectedLineProperty(std::uint16_t index)
{
	CLinePhysics* lines = Lines();
	Line2DInfo* line = lines ? lines->GetLine(m_selectedLine) : nullptr;
	if (m_editorMode != 3 || !line)
		return;
	// Changed in place, so the line selection stays valid without a rebuild.
	line->type = GroundKindLists::LineTypeOfIndex(index);
}
