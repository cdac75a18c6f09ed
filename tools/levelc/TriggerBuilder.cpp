/*
 * Converts each object of a layer into one trigger record, refusing the first fault. The kind is
 * settled first, because its field list decides which properties are allowed, which must name a
 * level and in what order they are written. Checks on all properties come before any text is
 * widened into elements. The ids seen so far are kept for the whole layer, to catch duplicates.
 */
#include "TriggerBuilder.h"

#include "Game/LevelData/TriggerKinds.h"
#include "MapObject.h"
#include "Properties.h"

#include <algorithm>
#include <climits>
#include <map>
#include <string_view>

namespace levelc
{
namespace
{
// Widens byte by byte, which is right for ASCII only; Build passes property values through
// IsPlainValue before they get here.
std::wstring Wide(std::string_view text)
{
	return std::wstring(text.begin(), text.end());
}

// The "Type" property goes before the object's class, and either may be a kind's name or its
// number. Build dereferences the result at once, so a name without a match has to end in a
// refusal.
const TriggerKindRow* KindOf(const MapObject& object, const Properties& props)
{
	const std::string name = props.Text("Type").value_or(object.ClassName());
	const std::optional<long> number = ParseInteger(name);
	for (const TriggerKindRow& kind : TriggerKinds::Rows())
		if (name == kind.name || (number && *number == kind.type))
			return &kind;
	// The blame goes to the property if there is one, otherwise to the object itself.
	if (props.Has("Type"))
		props.Refuse("Type", "names no trigger kind: \"" + name + "\"");
	object.Refuse("unknown trigger type \"" + name + "\"");
}

// Values are numbers and names: printable ASCII without XML's markup
// characters reads back exactly as written.
bool IsPlainValue(const std::string& text)
{
	// Bytes of 0x80 and above fail whether char is signed or not: they are negative in one case
	// and over 0x7F in the other.
	return std::all_of(text.begin(), text.end(),
	                   [](char c) {
		                   return c >= 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&' && c != '"' &&
		                          c != '\'';
	                   });
}
} // namespace

std::vector<TriggerRecord> TriggerBuilder::Build(const pugi::xml_node& layer) const
{
	std::vector<TriggerRecord> triggers;
	std::map<int32_t, int> idLines;
	for (const pugi::xml_node& node : layer.children("object"))
	{
		const MapObject object(m_map, node);
		const Properties props(m_map, node);
		if (object.GetShape() != MapObject::Shape::Rectangle || object.Width() <= 0 || object.Height() <= 0)
			object.Refuse("a trigger is a rectangle");
		const TriggerKindRow& kind = *KindOf(object, props);
		TriggerRecord t;
		t.type = kind.type;
		t.left = static_cast<int32_t>(object.Position().x);
		t.top = static_cast<int32_t>(object.Position().y);
		// Right and bottom are edges, not sizes: x 100 with width 50 gives left 100 and right 150.
		t.right = static_cast<int32_t>(object.Position().x + object.Width());
		t.bottom = static_cast<int32_t>(object.Position().y + object.Height());
		t.flags = static_cast<int32_t>(props.Integer("Flag", INT32_MIN, INT32_MAX).value_or(0));
		t.id = static_cast<int32_t>(props.Integer("Id", 0, INT32_MAX).value_or(0));
		// Id 0 means none was given and may repeat. A failed emplace keeps the earlier entry, so
		// idLines names the line of the first trigger with this id.
		if (t.id != 0 && !idLines.emplace(t.id, m_map.LineOf(node)).second)
			props.Refuse("Id", std::to_string(t.id) + " is already the id of the trigger on line " +
			                       std::to_string(idLines[t.id]));
		for (const auto& entry : props.All())
		{
			const std::string& key = entry.first;
			if (key == "Type" || key == "Flag" || key == "Id")
				continue;
			// A misspelt property is refused here rather than silently dropped, since the loop
			// that writes fields looks up known words only.
			if (std::find_if(kind.fields.begin(), kind.fields.end(),
			                 [&](const TriggerField& f) { return key == f.word; }) == kind.fields.end())
				props.Refuse(key, std::string("is no field of a ") + kind.name + " trigger");
			if (!IsPlainValue(entry.second.first))
				props.Refuse(key, "holds characters the trigger file cannot keep");
		}
		// A level field names a level of the table, and a trigger holds it.
		for (const TriggerField& field : kind.fields)
			if (field.type == TriggerFieldType::LevelName)
			{
				const std::optional<std::string> target = props.Text(field.word);
				// A level field is required, while other fields may be left out.
				if (!target || !m_table.Find(*target))
					props.Refuse(field.word,
					             "names no level of the level table: \"" + target.value_or("") + "\"");
			}
		// Fields in the kind's order, one element per element name.
		for (const TriggerField& field : kind.fields)
		{
			const std::optional<std::string> value = props.Text(field.word);
			if (!value)
				continue;
			const std::wstring element = Wide(field.Element());
			const std::wstring attribute = Wide(field.Attribute());
			// Only the last element is compared, so fields "a.b" and "a.c" share one element "a"
			// as long as the kind lists them next to each other.
			if (t.elements.empty() || t.elements.back().name != element)
				t.elements.push_back({element, {}});
			t.elements.back().attributes.emplace_back(attribute, Wide(*value));
		}
		triggers.push_back(std::move(t));
	}
	return triggers;
}
} // namespace levelc
