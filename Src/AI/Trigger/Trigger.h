#pragma once
// The base of every trigger: an invisible rectangle of the level that reacts
// to the heroes standing in it or striking it. The level loads, updates,
// resets, draws (in the editor), saves and deletes its triggers; actors bind
// to them by id.
#include "Game/LevelData/TriggerRecord.h"
#include "IReferenceCounted.h"
#include "core/rect.h"
#include "core/vector3d.h"

namespace zov::io
{
class IXMLWriter;
template <class char_type, class super_class>
class IZovXMLReader;
} // namespace zov::io

class IActorLevel;

class CTrigger
{
public:
	using Reader = zov::io::IZovXMLReader<wchar_t, zov::IReferenceCounted>;

	explicit CTrigger(const zov::core::rect<int>& rect);
	virtual ~CTrigger() = default;

	virtual void Reset() { m_bActive = true; }
	virtual void Update() = 0;
	// "Box" (rectangle and id) and "Flag", then a line break.
	virtual void Save(zov::io::IXMLWriter* writer);
	// One element node of the trigger; unknown names are skipped.
	virtual void Load(Reader* reader);
	// (x, y) within 768 horizontally and 512 vertically of the centre.
	virtual bool CheckActivate(float x, float y);
	virtual bool CheckInActivate(float x, float y);
	virtual void RefreshLua() {}
	virtual void SetActive(bool active) { m_bActive = active; }

	// Strict overlap: shared edges do not collide.
	bool IsColWithTrigger(const zov::core::rect<int>& box) const;
	// Edges included.
	bool IsColWithTrigger(const zov::core::vector3df& p) const;
	int GetTriggerSysFlag() const { return m_nSysFlag; }
	void SetTriggerSysFlag(int flag) { m_nSysFlag = flag; }
	// A 10 x 6 pin centred on (x, y).
	void debug_SetLinkerPinPos(int x, int y);
	// A 6 x 10 pin standing on the rectangle's top-left corner.
	void debug_ResetLinkerPinPos();
	// The editor's link pin and whether the pointer is over it.
	const zov::core::rect<int>& GetPinBox() const { return m_DebugPinRect; }
	bool IsPinHot() const { return m_bDebugPinHot; }
	void SetPinHot(bool hot) { m_bDebugPinHot = hot; }

	bool IsActive() const { return m_bActive; }
	// A level reset leaves it as it is (a boss spent it for good).
	bool IsResettable() const { return m_bResettable; }
	void SetResettable(bool resettable) { m_bResettable = resettable; }
	// The kind of its messages besides the type tag.
	int GetKind() const { return m_nKind; }

	// The live values: the level editor changes them after loading.
	int GetId() const { return m_nTriggerID; }
	void SetId(int id) { m_nTriggerID = id; }
	int32_t GetTypeTag() const { return m_nTriggerType; }
	uint16_t GetSysFlags() const { return static_cast<uint16_t>(m_nSysFlag); }
	const zov::core::rect<int>& GetBox() const { return m_Rect; }
	void SetBox(const zov::core::rect<int>& box) { m_Rect = box; }
	// The record it was made from (its elements as read), with the live id,
	// box and flags: what the editor saves.
	TriggerRecord GetRecord() const;
	void SetLoadedRecord(const TriggerRecord& record) { m_loadedRecord = record; }
	// The level the trigger acts on, handed over as the level files it.
	IActorLevel* Level() const { return m_pLevel; }
	void SetLevel(IActorLevel* level) { m_pLevel = level; }

protected:
	bool m_bDebugPinHot = false;
	int m_nTriggerID = 0;
	// The kind's type bit; also the tag of its messages.
	int m_nTriggerType = 0;
	int m_nKind = -1;
	zov::core::rect<int> m_Rect;
	zov::core::rect<int> m_DebugPinRect;
	int m_nSysFlag = 0;
	bool m_bActive = true;
	bool m_bResettable = true;

	// Whether the reader stands on an element of this name.
	static bool IsElement(Reader* reader, const wchar_t* element);
	// The base's elements, then the kind's one element with one attribute,
	// then a line break.
	void SaveWithElement(zov::io::IXMLWriter* writer, const wchar_t* element, const wchar_t* attribute,
	                     const wchar_t* value);
	void SaveWithNumber(zov::io::IXMLWriter* writer, const wchar_t* element, const wchar_t* attribute,
	                    int value);
	// Reads the number of the kind's one element, or hands any other element
	// to the base.
	void LoadWithNumber(Reader* reader, const wchar_t* element, const wchar_t* attribute, int& value);

private:
	TriggerRecord m_loadedRecord;
	IActorLevel* m_pLevel = nullptr;
};
