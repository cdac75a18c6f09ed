/*
 * Reads a level's rules from the Lua level table into a LevelRules. ReadFromScript asks the
 * script's GetLevelInfo for the level's entry and hands its rules table to ReadRulesTable, which
 * looks each key up in kLevelRuleRows, has ReadRuleValue check the value by the row's kind and
 * bounds, and lets the row store it. Each helper reads the value at the top of the Lua stack and
 * leaves the stack as it found it. The first fault stops the reading, and its text gains its place
 * in the table on the way out.
 */
#include "AI/Framework/LevelRules.h"

#include "AI/Effects/CEffect.h"
#include "Common/LuaBootstrap.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace
{
// What a rule's value must be in the script.
enum class LevelRuleKind
{
	Flag,    // true or false
	Whole,   // a whole number within the row's bounds
	Number,  // a number within the row's bounds
	Level,   // a level's name (without "@")
	Effects, // a list of effect pool names (kLevelEffectNames)
	// A list of set pieces: { event = NAME } (kSetPieceEventNames) or
	// { name = NAME, region = { left, top, right, bottom } } within the row's
	// bounds.
	SetPieces,
};

// One rule's value as read.
struct LevelRuleValue
{
	// Reading fills just the member that belongs to the row's kind; the others keep these
	// defaults, and the row's store function knows which one to take.
	bool flag = false;
	double number = 0.;
	std::wstring level;
	std::vector<int> effects;
	std::vector<LevelRules::SetPiece> setPieces;
};

// One known rule. A new rule needs a row here and a member for its store function to set; the
// reading code stays the same unless the value is of a new kind.
struct LevelRuleRow
{
	const char* key;
	LevelRuleKind kind;
	// Both bounds are inclusive. Whole, Number and SetPieces rows use them; the other kinds never
	// look at them, so their rows hold 0, 0.
	double min, max;
	// A plain function pointer, so the lambdas in the rows must not capture anything.
	void (*store)(LevelRules&, const LevelRuleValue&);
};

using RulesOut = LevelRules;
using RuleIn = LevelRuleValue;

// The keys of a level entry's `rules` table. check_config.lua reads these rows
// (key, kind, bounds on one line) and the effect names below, so a level table
// naming a rule or an effect the game does not know fails the data build.
constexpr LevelRuleRow kLevelRuleRows[] = {
    {"effects", LevelRuleKind::Effects, 0, 0,
     [](RulesOut& r, const RuleIn& v) { r.effectPools = v.effects; }},
    {"world_start", LevelRuleKind::Flag, 0, 0, [](RulesOut& r, const RuleIn& v) { r.worldStart = v.flag; }},
    {"tutorial_page", LevelRuleKind::Whole, 0, 15,
     [](RulesOut& r, const RuleIn& v) { r.tutorialPage = int(v.number); }},
    {"duel_round", LevelRuleKind::Whole, 0, 2,
     [](RulesOut& r, const RuleIn& v) { r.duelRound = int(v.number); }},
    {"after_duel", LevelRuleKind::Level, 0, 0, [](RulesOut& r, const RuleIn& v) { r.afterDuel = v.level; }},
    {"race", LevelRuleKind::Whole, 1, 99, [](RulesOut& r, const RuleIn& v) { r.race = int(v.number); }},
    {"area_scale", LevelRuleKind::Number, 0.01, 100,
     [](RulesOut& r, const RuleIn& v) { r.areaScale = float(v.number); }},
    {"area_top", LevelRuleKind::Number, -4096, 65535,
     [](RulesOut& r, const RuleIn& v) { r.areaTop = float(v.number); }},
    {"head_room", LevelRuleKind::Number, 0, 720,
     [](RulesOut& r, const RuleIn& v) { r.headRoom = float(v.number); }},
    {"foot_room", LevelRuleKind::Number, 0, 720,
     [](RulesOut& r, const RuleIn& v) { r.footRoom = float(v.number); }},
    {"hurt_jump_above_y", LevelRuleKind::Number, -100000, 100000,
     [](RulesOut& r, const RuleIn& v) { r.hurtJumpAboveY = float(v.number); }},
    {"ceiling_bump_honks", LevelRuleKind::Flag, 0, 0,
     [](RulesOut& r, const RuleIn& v) { r.ceilingBumpHonks = v.flag; }},
    {"wheel_throw_x", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.throwX = float(v.number); }},
    {"wheel_throw_y", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.throwY = float(v.number); }},
    {"wheel_throw_vx", LevelRuleKind::Number, -5000, 5000,
     [](RulesOut& r, const RuleIn& v) { r.wheel.throwVX = float(v.number); }},
    {"wheel_throw_vy", LevelRuleKind::Number, -5000, 5000,
     [](RulesOut& r, const RuleIn& v) { r.wheel.throwVY = float(v.number); }},
    {"wheel_lift_x", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.liftX = float(v.number); }},
    {"wheel_lift_y", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.liftY = float(v.number); }},
    {"wheel_vanish_below_y", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.vanishBelowY = float(v.number); }},
    {"wheel_quiet_left", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.quietLeft = float(v.number); }},
    {"wheel_quiet_top", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.quietTop = float(v.number); }},
    {"wheel_quiet_right", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.quietRight = float(v.number); }},
    {"wheel_quiet_bottom", LevelRuleKind::Number, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.wheel.quietBottom = float(v.number); }},
    {"set_pieces", LevelRuleKind::SetPieces, 0, 65535,
     [](RulesOut& r, const RuleIn& v) { r.setPieces = v.setPieces; }},
};

// The effect pools a level may name, by their names in the script.
constexpr struct
{
	const char* name;
	CEffect::RQ_EFFECT_TYPE type;
} kLevelEffectNames[] = {
    {"WHIP", CEffect::EFFECT_WHIP},
    {"BIG_SHOOT", CEffect::EFFECT_BIG_SHOOT},
    {"DOG_HP_BONUS", CEffect::EFFECT_DOG_HP_BONUS},
    {"TYRE", CEffect::EFFECT_TYRE},
    {"SNOW_SHOOT", CEffect::EFFECT_SNOW_SHOOT},
    {"SNOW_WHIP", CEffect::EFFECT_SNOW_WHIP},
    {"BOMB", CEffect::EFFECT_BOMB},
    {"BUBBLES", CEffect::EFFECT_BUBBLES},
    {"STONE", CEffect::EFFECT_STONE},
    {"MAGGOT_SHOOT", CEffect::EFFECT_MAGGOT_SHOOT},
    {"DUST_2", CEffect::EFFECT_DUST_2},
};

// The events a level may declare as set pieces, by their names in the script.
constexpr struct
{
	const char* name;
	SetPieceEvent event;
} kSetPieceEventNames[] = {
    {"pod_ride", SetPieceEvent::PodRide},
    {"rat_ride", SetPieceEvent::RatRide},
    {"maggot_beaten", SetPieceEvent::MaggotBeaten},
    {"boss_beaten", SetPieceEvent::BossBeaten},
};

// Widens byte by byte, one character for each byte. The step through unsigned char keeps bytes
// above 127 from turning negative where char is signed.
std::wstring WidenRuleText(const char* text)
{
	std::wstring wide;
	for (const char* c = text; *c; ++c)
		wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*c)));
	return wide;
}

// The result is always false, so a reader can set the fault and leave in a single return
// statement.
bool RefuseRule(std::string& error, std::string why)
{
	error = std::move(why);
	return false;
}

// Formats with %g to keep messages short: 65535 stays "65535" and 0.01 stays "0.01", with no
// trailing zeros.
std::string RuleNumberText(double n)
{
	char text[32];
	std::snprintf(text, sizeof text, "%g", n);
	return text;
}

// The string field `key` of the table at the top of L's stack; null when it is
// missing or no string.
const char* SetPieceText(lua_State* l, const char* key, std::string& text)
{
	lua_getfield(l, -1, key);
	// The exact type is tested because lua_isstring would also accept a number.
	const bool is = lua_type(l, -1) == LUA_TSTRING;
	// Copied before the pop, since Lua owns the string and may collect it afterwards. The returned
	// pointer is into the caller's text.
	if (is)
		text = lua_tostring(l, -1);
	lua_pop(l, 1);
	return is ? text.c_str() : nullptr;
}

// Reads the set piece at the top of L's stack; false with the fault.
bool ReadSetPiece(lua_State* l, const LevelRuleRow& row, LevelRules::SetPiece& piece, std::string& error)
{
	if (!lua_istable(l, -1))
		return RefuseRule(error, "must be { event = ... } or { name = ..., region = { ... } }");
	// A nil key starts the walk over the table. Every key is checked first, so a misspelt one is
	// reported by name rather than as a missing field.
	lua_pushnil(l);
	while (lua_next(l, -2) != 0)
	{
		// The type is tested before lua_tostring, which would turn a number key into a string in
		// place and confuse the next lua_next.
		const char* key = lua_type(l, -2) == LUA_TSTRING ? lua_tostring(l, -2) : nullptr;
		const bool known = key && (std::strcmp(key, "event") == 0 || std::strcmp(key, "name") == 0 ||
		                           std::strcmp(key, "region") == 0);
		const std::string shown = key ? std::string("\"") + key + "\"" : "a key that is not a name";
		// Drops the value but keeps the key, which lua_next needs to go on.
		lua_pop(l, 1);
		if (!known)
		{
			// Leaving the walk early, the key has to go too, so that the piece is on top again for
			// the caller.
			lua_pop(l, 1);
			return RefuseRule(error, shown + " is not event, name or region");
		}
	}
	std::string event, name;
	const bool hasEvent = SetPieceText(l, "event", event) != nullptr;
	// An empty name counts as none.
	const bool hasName = SetPieceText(l, "name", name) != nullptr && !name.empty();
	lua_getfield(l, -1, "region");
	const bool hasRegion = !lua_isnil(l, -1);
	// Passes in two cases: an event alone, or a name with a region. An event with a name fails the
	// second test, and an event with a region fails the first, as does a piece with neither.
	if (hasEvent == hasRegion || hasRegion != hasName)
	{
		lua_pop(l, 1);
		return RefuseRule(error, "needs an event, or a name and a region");
	}
	if (hasEvent)
	{
		// Takes off the nil that the region lookup pushed.
		lua_pop(l, 1);
		const auto* found = std::find_if(std::begin(kSetPieceEventNames), std::end(kSetPieceEventNames),
		                                 [&](const auto& e) { return event == e.name; });
		if (found == std::end(kSetPieceEventNames))
			return RefuseRule(error, "\"" + event + "\" is no set piece event");
		// The event's name doubles as the piece's name, which lets the check for duplicates cover
		// both forms.
		piece.name = event;
		piece.event = found->event;
		return true;
	}
	float edges[4] = {};
	bool numbers = lua_istable(l, -1) && lua_objlen(l, -1) == 4;
	for (int i = 0; numbers && i < 4; ++i)
	{
		lua_rawgeti(l, -1, i + 1);
		// The -1 for a value that is no number lies below the row's minimum of 0, so the range
		// test refuses it.
		const double n = lua_type(l, -1) == LUA_TNUMBER ? lua_tonumber(l, -1) : -1.;
		lua_pop(l, 1);
		// A bad edge ends the loop here, after its value is popped, so the stack stays level.
		numbers = n >= row.min && n <= row.max;
		edges[i] = static_cast<float>(n);
	}
	lua_pop(l, 1);
	// Edges { 100, 50, 300, 200 } pass; { 300, 50, 100, 200 } fail because left is not below
	// right. Equal edges fail as well, so a region always has an area.
	if (!numbers || edges[0] >= edges[2] || edges[1] >= edges[3])
		return RefuseRule(error, "region of \"" + name + "\" must be { left, top, right, bottom } within " +
		                             RuleNumberText(row.min) + " to " + RuleNumberText(row.max) +
		                             ", left < right, top < bottom");
	piece.name = name;
	piece.left = edges[0];
	piece.top = edges[1];
	piece.right = edges[2];
	piece.bottom = edges[3];
	return true;
}

// Reads the value at the top of L's stack as the row wants it; false with the
// fault in `error`.
bool ReadRuleValue(lua_State* l, const LevelRuleRow& row, LevelRuleValue& value, std::string& error)
{
	switch (row.kind)
	{
	case LevelRuleKind::Flag:
		// Strict on the type: in Lua a 0 would count as true, and here it is refused.
		if (!lua_isboolean(l, -1))
			return RefuseRule(error, "must be true or false");
		value.flag = lua_toboolean(l, -1) != 0;
		return true;
	case LevelRuleKind::Whole:
	case LevelRuleKind::Number:
	{
		if (lua_type(l, -1) != LUA_TNUMBER)
			return RefuseRule(error, "must be a number");
		const double n = lua_tonumber(l, -1);
		// The negated form refuses NaN as well, which fails both comparisons.
		if (!(n >= row.min && n <= row.max))
			return RefuseRule(error, RuleNumberText(n) + " is outside " + RuleNumberText(row.min) + " to " +
			                             RuleNumberText(row.max));
		// Comes after the range test, which keeps the number small enough for the cast. 1.5 is cut
		// to 1 and differs, so it is refused; 2 survives unchanged.
		if (row.kind == LevelRuleKind::Whole && n != static_cast<double>(static_cast<long long>(n)))
			return RefuseRule(error, RuleNumberText(n) + " is not a whole number");
		value.number = n;
		return true;
	}
	case LevelRuleKind::Level:
		// An empty name is refused along with values of other types.
		if (lua_type(l, -1) != LUA_TSTRING || lua_objlen(l, -1) == 0)
			return RefuseRule(error, "must be a level's name");
		value.level = WidenRuleText(lua_tostring(l, -1));
		return true;
	case LevelRuleKind::Effects:
	{
		if (!lua_istable(l, -1))
			return RefuseRule(error, "must be a list of effect names");
		const int n = static_cast<int>(lua_objlen(l, -1));
		// Lua lists count from 1, and the same index appears in the message. An empty list is
		// accepted and names no pools.
		for (int i = 1; i <= n; ++i)
		{
			lua_rawgeti(l, -1, i);
			const char* name = lua_type(l, -1) == LUA_TSTRING ? lua_tostring(l, -1) : nullptr;
			const auto* found =
			    std::find_if(std::begin(kLevelEffectNames), std::end(kLevelEffectNames),
			                 [&](const auto& e) { return name && std::strcmp(e.name, name) == 0; });
			// The text for the message is copied while the name is still on the stack.
			const std::string shown = name ? std::string("\"") + name + "\"" : "a value";
			lua_pop(l, 1);
			if (found == std::end(kLevelEffectNames))
				return RefuseRule(error, "[" + std::to_string(i) + "]: " + shown + " is no effect pool");
			value.effects.push_back(found->type);
		}
		return true;
	}
	case LevelRuleKind::SetPieces:
	{
		if (!lua_istable(l, -1))
			return RefuseRule(error, "must be a list of set pieces");
		const int n = static_cast<int>(lua_objlen(l, -1));
		for (int i = 1; i <= n; ++i)
		{
			lua_rawgeti(l, -1, i);
			// A fresh piece for each entry, so nothing carries over from the one before.
			LevelRules::SetPiece piece;
			std::string fault;
			const bool read = ReadSetPiece(l, row, piece, fault);
			// Popped before the result is looked at, so success and failure leave the same stack.
			lua_pop(l, 1);
			const std::string at = "[" + std::to_string(i) + "]: ";
			if (!read)
				return RefuseRule(error, at + fault);
			// Names must be unique in the level. A region that borrows an event's name, such as
			// "pod_ride", clashes with that event too.
			for (const LevelRules::SetPiece& before : value.setPieces)
				if (before.name == piece.name)
					return RefuseRule(error, at + "\"" + piece.name + "\" is declared twice");
			value.setPieces.push_back(std::move(piece));
		}
		return true;
	}
	}
	// Each case above returns, so this is reached only by a kind without a case.
	return false;
}

// Reads the `rules` table at the top of L's stack into `out`.
bool ReadRulesTable(lua_State* l, LevelRules& out, std::string& error)
{
	if (!lua_istable(l, -1))
		return RefuseRule(error, "rules: must be a table");
	lua_pushnil(l);
	while (lua_next(l, -2) != 0)
	{
		const char* key = lua_type(l, -2) == LUA_TSTRING ? lua_tostring(l, -2) : nullptr;
		// A key that is not a string matches no row and takes the same way out as an unknown name.
		const auto* row =
		    std::find_if(std::begin(kLevelRuleRows), std::end(kLevelRuleRows),
		                 [&](const LevelRuleRow& r) { return key && std::strcmp(r.key, key) == 0; });
		if (row == std::end(kLevelRuleRows))
		{
			error = key ? std::string("rules.") + key + ": the game knows no such rule"
			            : std::string("rules: a key that is not a name");
			// Value and key both go, since the walk ends here.
			lua_pop(l, 2);
			return false;
		}
		LevelRuleValue value;
		std::string fault;
		if (!ReadRuleValue(l, *row, value, fault))
		{
			// A fault within a list starts with its index and joins on directly, as in
			// "rules.set_pieces[2]: ..."; others get a colon, as in "rules.race: 0 is outside 1 to
			// 99".
			error = std::string("rules.") + row->key + (fault[0] == '[' ? "" : ": ") + fault;
			lua_pop(l, 2);
			return false;
		}
		// Rules read before a later fault are already in `out` by then, which is why the caller
		// passes a scratch object.
		row->store(out, value);
		lua_pop(l, 1);
	}
	return true;
}
} // namespace

// True means there was no fault, not that rules were found: without a Lua state, the function, an
// entry or a rules table, `out` holds the defaults and the result is still true.
bool LevelRules::ReadFromScript(int index, LevelRules& out, std::string& error)
{
	out = LevelRules();
	error.clear();
	if (!L)
		return true;
	// Each way out after this restores this height, whatever has been pushed in between.
	const int top = lua_gettop(L);
	lua_getglobal(L, "GetLevelInfo");
	if (!lua_isfunction(L, -1))
	{
		lua_settop(L, top);
		return true;
	}
	// The game counts levels from 0 and the script from 1, so index 0 asks for level 1.
	lua_pushinteger(L, index + 1);
	// The protected call turns a script error into a message on the stack, which must be copied
	// before the stack is reset.
	if (lua_pcall(L, 1, 1, 0) != 0)
	{
		error = std::string("level ") + std::to_string(index) + ": " +
		        (lua_isstring(L, -1) ? lua_tostring(L, -1) : "GetLevelInfo failed");
		lua_settop(L, top);
		return false;
	}
	if (!lua_istable(L, -1))
	{
		lua_settop(L, top);
		return true;
	}
	lua_getfield(L, -1, "en_name");
	// Names the level in messages, falling back on its index when the entry has no string there.
	const std::string name = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : std::to_string(index);
	lua_pop(L, 1);
	lua_getfield(L, -1, "rules");
	bool ok = true;
	if (!lua_isnil(L, -1))
	{
		// Read aside and moved over only on success, so a faulty table leaves `out` at its
		// defaults instead of half filled.
		LevelRules read;
		ok = ReadRulesTable(L, read, error);
		if (ok)
			out = std::move(read);
		else
			error = "level " + name + ": " + error;
	}
	lua_settop(L, top);
	return ok;
}
