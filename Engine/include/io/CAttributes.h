/*
 * Stores named values of many kinds in one list and gives each kind the same family of calls: add,
 * set by name or index, read by name or index. The private part carries that family: getAttributeP
 * turns a name or an index into an attribute object, templates over an attribute class serve the
 * kinds held by value, and setText and setTextAt serve narrow and wide text. These calls share one
 * array, so dropping an entry changes what later indices mean. read and write exchange the list
 * with XML.
 */
#pragma once

// The attribute list: attribute objects in the order they were added, found
// by a linear scan of their names. Keeps the video driver (may be null) that
// texture attributes look textures up with.
#include "io/IAttributes.h"

namespace zov::video
{
class IVideoDriver;
} // namespace zov::video

namespace zov::io
{
// A forward declaration is enough while the header only handles pointers. Code that calls into an
// attribute or destroys one needs the full class definition.
class IAttribute;

class CAttributes : public IAttributes
{
public:
	// Being explicit, it keeps a bare driver pointer from turning silently into a temporary list
	// where a function expects a CAttributes.
	explicit CAttributes(video::IVideoDriver* driver = nullptr);
	// The override compiles only because the base destructor is virtual, so deleting the list
	// through an IAttributes pointer also runs this destructor.
	~CAttributes() override;

	// The only const method among the public ones declared here; code that reads names or values
	// needs a non-const list. The count is unsigned while indices are signed, so a loop has to
	// convert one of them.
	u32 getAttributeCount() const override;
	const char* getAttributeName(s32 index) override;
	E_ATTRIBUTE_TYPE getAttributeType(const char* attributeName) override;
	E_ATTRIBUTE_TYPE getAttributeType(s32 index) override;
	const wchar_t* getAttributeTypeString(const char* attributeName) override;
	const wchar_t* getAttributeTypeString(s32 index) override;
	bool existsAttribute(const char* attributeName) override;
	// An index found here stays right only until an earlier entry is dropped. With four entries,
	// dropping index 1 turns the old index 3 into 2.
	s32 findAttribute(const char* attributeName) override;
	void clear() override;
	bool read(IZovXMLReader<wchar_t, IReferenceCounted>* reader, bool readCurrentElementOnly = false,
	          const wchar_t* elementName = nullptr) override;
	bool write(IXMLWriter* writer, bool writeXMLHeader = false,
	           const wchar_t* elementName = nullptr) override;

	// --- int ---
	void addInt(const char* attributeName, s32 value, bool creationFlag = false) override;
	// setAttribute is one overload set over all kinds, so the type of the argument picks the kind.
	// A u32 converts equally well to s32, f32 and bool, which makes the call ambiguous; cast it to
	// s32 first.
	void setAttribute(const char* attributeName, s32 value) override;
	s32 getAttributeAsInt(const char* attributeName) override;
	s32 getAttributeAsInt(s32 index) override;
	void setAttribute(s32 index, s32 value) override;

	// --- float ---
	void addFloat(const char* attributeName, f32 value, bool creationFlag = false) override;
	// Pass 1.5f, not 1.5: a double has no overload of its own, and its conversions to s32, f32 and
	// bool rank the same, so the call does not compile.
	void setAttribute(const char* attributeName, f32 value) override;
	f32 getAttributeAsFloat(const char* attributeName) override;
	f32 getAttributeAsFloat(s32 index) override;
	void setAttribute(s32 index, f32 value) override;

	// --- text ---
	void addString(const char* attributeName, const char* value, bool creationFlag = false) override;
	// A plain nullptr does not compile as the value, because the narrow, wide, texture and user
	// pointer overloads all accept it. Give the null a type, such as a const char pointer, to
	// choose one.
	void setAttribute(const char* attributeName, const char* value) override;
	core::stringc getAttributeAsString(const char* attributeName) override;
	// Nothing is returned, so a caller that must know the full length should use the overload
	// returning a stringc.
	void getAttributeAsString(const char* attributeName, char* target, u32 targetSize) override;
	core::stringc getAttributeAsString(s32 index) override;
	void setAttribute(s32 index, const char* value) override;

	// --- wide text ---
	void addString(const char* attributeName, const wchar_t* value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, const wchar_t* value) override;
	// C++ cannot overload on the return type alone, so the wide getter needs a name of its own,
	// whereas the setters can share theirs.
	core::stringw getAttributeAsStringW(const char* attributeName) override;
	void getAttributeAsStringW(const char* attributeName, wchar_t* target, u32 targetSize) override;
	core::stringw getAttributeAsStringW(s32 index) override;
	void setAttribute(s32 index, const wchar_t* value) override;

	// --- binary data (held as hexadecimal text) ---
	void addBinary(const char* attributeName, void* data, s32 dataSizeInBytes,
	               bool creationFlag = false) override;
	void setAttribute(const char* attributeName, void* data, s32 dataSizeInBytes) override;
	// Two hexadecimal digits stand for one byte, so the text "00a5ff" is three bytes. The call
	// does not report how many bytes it wrote; the caller has to know the size by other means.
	void getAttributeAsBinaryData(const char* attributeName, void* outData, s32 maxSizeInBytes) override;
	void getAttributeAsBinaryData(s32 index, void* outData, s32 maxSizeInBytes) override;
	void setAttribute(s32 index, void* data, s32 dataSizeInBytes) override;

	// --- list of wide texts ---
	void addArray(const char* attributeName, const core::array<core::stringw>& value,
	              bool creationFlag = false) override;
	void setAttribute(const char* attributeName, const core::array<core::stringw>& value) override;
	// The list comes back by value: changing the returned array leaves the attribute as it was
	// until the array is passed to setAttribute.
	core::array<core::stringw> getAttributeAsArray(const char* attributeName) override;
	core::array<core::stringw> getAttributeAsArray(s32 index) override;
	void setAttribute(s32 index, const core::array<core::stringw>& value) override;

	// --- bool ---
	void addBool(const char* attributeName, bool value, bool creationFlag = false) override;
	// Pointers can end up here. A pointer to a const object of a type without its own overload
	// cannot become void*, but it does convert to bool, so the call compiles and stores true for
	// any non-null pointer.
	void setAttribute(const char* attributeName, bool value) override;
	bool getAttributeAsBool(const char* attributeName) override;
	bool getAttributeAsBool(s32 index) override;
	void setAttribute(s32 index, bool value) override;

	// --- enumeration (literal lists end with a null pointer) ---
	void addEnum(const char* attributeName, const char* enumValue, const char* const* enumerationLiterals,
	             bool creationFlag = false) override;
	// A literal 0 selects this overload, since it matches s32 exactly and would need a conversion
	// to become a null text.
	void addEnum(const char* attributeName, s32 enumValue, const char* const* enumerationLiterals,
	             bool creationFlag = false) override;
	// Unlike addEnum, the setters take the value only as text; a caller holding a number has to
	// pick the literal from its list first.
	void setAttribute(const char* attributeName, const char* enumValue,
	                  const char* const* enumerationLiterals) override;
	const char* getAttributeAsEnumeration(const char* attributeName) override;
	// The number is a position in the passed list, which equals the enumerator only if the list
	// starts with the enumerator of value 0. In GUIColumnOrderingNames "ascend" is at 2, as is
	// COLUMN_ORDER_ASCEND; in GUIOrderingModeNames "ascending" is at 0 while ORDERING_ASCENDING is
	// 1.
	s32 getAttributeAsEnumeration(const char* attributeName, const char* const* enumerationLiterals) override;
	s32 getAttributeAsEnumeration(s32 index, const char* const* enumerationLiterals) override;
	const char* getAttributeAsEnumeration(s32 index) override;
	void getAttributeEnumerationLiteralsOfEnumeration(const char* attributeName,
	                                                  core::array<core::stringc>& outLiterals) override;
	void getAttributeEnumerationLiteralsOfEnumeration(s32 index,
	                                                  core::array<core::stringc>& outLiterals) override;
	void setAttribute(s32 index, const char* enumValue, const char* const* enumerationLiterals) override;

	// --- colour ---
	void addColor(const char* attributeName, video::SColor value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, video::SColor value) override;
	video::SColor getAttributeAsColor(const char* attributeName) override;
	video::SColor getAttributeAsColor(s32 index) override;
	void setAttribute(s32 index, video::SColor value) override;

	// --- float colour ---
	void addColorf(const char* attributeName, video::SColorf value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, video::SColorf value) override;
	video::SColorf getAttributeAsColorf(const char* attributeName) override;
	video::SColorf getAttributeAsColorf(s32 index) override;
	void setAttribute(s32 index, video::SColorf value) override;

	// --- 3D vector ---
	void addVector3d(const char* attributeName, core::vector3df value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::vector3df value) override;
	core::vector3df getAttributeAsVector3d(const char* attributeName) override;
	core::vector3df getAttributeAsVector3d(s32 index) override;
	void setAttribute(s32 index, core::vector3df value) override;

	// --- 2D integer position ---
	void addPosition2d(const char* attributeName, core::position2di value,
	                   bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::position2di value) override;
	core::position2di getAttributeAsPosition2d(const char* attributeName) override;
	core::position2di getAttributeAsPosition2d(s32 index) override;
	void setAttribute(s32 index, core::position2di value) override;

	// --- integer rectangle ---
	void addRect(const char* attributeName, core::recti value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::recti value) override;
	core::recti getAttributeAsRect(const char* attributeName) override;
	core::recti getAttributeAsRect(s32 index) override;
	void setAttribute(s32 index, core::recti value) override;

	// --- matrix ---
	void addMatrix(const char* attributeName, const core::matrix4& value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, const core::matrix4& value) override;
	core::matrix4 getAttributeAsMatrix(const char* attributeName) override;
	core::matrix4 getAttributeAsMatrix(s32 index) override;
	void setAttribute(s32 index, const core::matrix4& value) override;

	// --- quaternion ---
	void addQuaternion(const char* attributeName, core::quaternion value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::quaternion value) override;
	core::quaternion getAttributeAsQuaternion(const char* attributeName) override;
	core::quaternion getAttributeAsQuaternion(s32 index) override;
	void setAttribute(s32 index, core::quaternion value) override;

	// --- box ---
	void addBox3d(const char* attributeName, core::aabbox3df value, bool creationFlag = false) override;
	// CBBoxAttribute keeps a box as six numbers, so one from (0, 0, 0) to (1, 2, 3) is held as 0,
	// 0, 0, 1, 2, 3.
	void setAttribute(const char* attributeName, core::aabbox3df value) override;
	core::aabbox3df getAttributeAsBox3d(const char* attributeName) override;
	core::aabbox3df getAttributeAsBox3d(s32 index) override;
	void setAttribute(s32 index, core::aabbox3df value) override;

	// --- plane ---
	void addPlane3d(const char* attributeName, core::plane3df value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::plane3df value) override;
	core::plane3df getAttributeAsPlane3d(const char* attributeName) override;
	core::plane3df getAttributeAsPlane3d(s32 index) override;
	void setAttribute(s32 index, core::plane3df value) override;

	// --- triangle ---
	void addTriangle3d(const char* attributeName, core::triangle3df value,
	                   bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::triangle3df value) override;
	core::triangle3df getAttributeAsTriangle3d(const char* attributeName) override;
	core::triangle3df getAttributeAsTriangle3d(s32 index) override;
	void setAttribute(s32 index, core::triangle3df value) override;

	// --- 2D line ---
	void addLine2d(const char* attributeName, core::line2df value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::line2df value) override;
	core::line2df getAttributeAsLine2d(const char* attributeName) override;
	core::line2df getAttributeAsLine2d(s32 index) override;
	void setAttribute(s32 index, core::line2df value) override;

	// --- 3D line ---
	void addLine3d(const char* attributeName, core::line3df value, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, core::line3df value) override;
	core::line3df getAttributeAsLine3d(const char* attributeName) override;
	core::line3df getAttributeAsLine3d(s32 index) override;
	void setAttribute(s32 index, core::line3df value) override;

	// --- texture (written as its name, found again through the list's driver) ---
	void addTexture(const char* attributeName, video::ITexture* texture, bool creationFlag = false) override;
	// A non-const ITexture pointer matches this overload exactly and so never reaches the void*
	// one. To keep such a pointer as a user pointer, cast it to void* or call addUserPointer.
	void setAttribute(const char* attributeName, video::ITexture* texture) override;
	video::ITexture* getAttributeAsTexture(const char* attributeName) override;
	video::ITexture* getAttributeAsTexture(s32 index) override;
	void setAttribute(s32 index, video::ITexture* texture) override;

	// --- user pointer (not carried by the XML form) ---
	void addUserPointer(const char* attributeName, void* userPointer, bool creationFlag = false) override;
	void setAttribute(const char* attributeName, void* userPointer) override;
	// The type is lost on the way in; the caller must cast the result back to the very pointer
	// type that was converted to void*.
	void* getAttributeAsUserPointer(const char* attributeName) override;
	void* getAttributeAsUserPointer(s32 index) override;
	void setAttribute(s32 index, void* userPointer) override;

	// Adds at most one attribute from the element the reader stands on.
	void readAttributeFromXML(IZovXMLReader<wchar_t, IReferenceCounted>* reader);

private:
	// Costs a scan per call. Visiting 100 differently named attributes by name takes up to 1 + 2 +
	// ... + 100 = 5050 name comparisons, by index none.
	IAttribute* getAttributeP(const char* attributeName) const;
	IAttribute* getAttributeP(s32 index) const;
	// Drops the first attribute of the name; the later ones move down.
	void removeAttribute(const char* attributeName);
	void append(IAttribute* attribute);

	// Narrow and wide texts alike; a null text removes the attribute.
	template <typename Char>
	void setText(const char* attributeName, const Char* value);
	// Char is deduced from the argument as char or wchar_t, so a null must already have a pointer
	// type when it gets here.
	template <typename Char>
	void setTextAt(s32 index, const Char* value);

	// The accessors of every kind held by value, over its attribute class.
	template <class Attribute, typename Value>
	void add(const char* attributeName, const Value& value, bool creationFlag);
	// Sets the attribute of that name, or adds one when there is none.
	template <class Attribute, typename Value>
	void setOrAdd(const char* attributeName, const Value& value);
	// Attribute appears in no parameter and has to be spelled out, while Value is deduced, as in
	// setAt<CBBoxAttribute>(2, box). valueOf below returns auto, so its definition must come
	// before its first use in a source file.
	template <class Attribute, typename Value>
	void setAt(s32 index, const Value& value);
	// The value by name or index, or the kind's value for a missing attribute.
	template <class Attribute, typename Key>
	auto valueOf(Key nameOrIndex) const;

	// Raw pointers: removing an element or destroying the array does not destroy the attribute it
	// points at, so code that drops an entry must also release the object.
	core::array<IAttribute*> Attributes;
	video::IVideoDriver* Driver;
};
} // namespace zov::io
