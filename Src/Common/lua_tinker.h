#pragma once
// The game's small Lua binding: runs chunks, calls global functions with
// arguments and reads globals and table fields with defaults. Every failure
// (no state, a missing function, a Lua error) is reported and answers the
// type's default, so reading configuration never stops the game.
#include <lua.hpp>

#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace lua_tinker
{
// Reports an error line through the game's error log.
void report(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Message handler for protected calls: reports the message, leaves it on the stack.
int on_error(lua_State* L);

// Loads and runs a chunk in protected mode; load and run-time errors carry
// the chunk's name and line and are reported, or handed to the caller through
// error when it is given. True when the chunk ran.
bool dobuffer(lua_State* L, const char* buffer, size_t size, const char* name = "lua_tinker::dobuffer()",
              std::string* error = nullptr);

// A reference to a Lua table (an empty one when the value was not a table).
class table
{
public:
	table() = default;
	// References the value at `index` of L's stack when it is a table.
	table(lua_State* L, int index);
	table(const table& other);
	table& operator=(const table& other);
	~table();

	bool is_valid() const { return m_L && m_ref != LUA_NOREF; }
	// Pushes the table (nil when empty); answers false when empty.
	bool push() const;

	template <typename T>
	T get(const char* key, T fallback = T()) const;
	template <typename T>
	T get(int index, T fallback = T()) const;
	// The length of the array part (the # operator).
	int size() const;

private:
	void release();

	lua_State* m_L = nullptr;
	int m_ref = LUA_NOREF;
};

// Converts the value at `index`; a value of another type gives `fallback`.
template <typename T>
T read(lua_State* L, int index, T fallback = T());

// A Lua number as an integer of type I: truncated toward zero, clamped to
// I's range, NaN as 0 (a plain cast of those is undefined).
template <typename I>
inline I to_integer(lua_Number n)
{
	if (n != n)
		return 0;
	if (n <= static_cast<lua_Number>(std::numeric_limits<I>::min()))
		return std::numeric_limits<I>::min();
	if (n >= static_cast<lua_Number>(std::numeric_limits<I>::max()))
		return std::numeric_limits<I>::max();
	return static_cast<I>(n);
}

template <>
inline int read<int>(lua_State* L, int index, int fallback)
{
	return lua_isnumber(L, index) ? to_integer<int>(lua_tonumber(L, index)) : fallback;
}
template <>
inline unsigned read<unsigned>(lua_State* L, int index, unsigned fallback)
{
	return lua_isnumber(L, index) ? to_integer<unsigned>(lua_tonumber(L, index)) : fallback;
}
template <>
inline float read<float>(lua_State* L, int index, float fallback)
{
	return lua_isnumber(L, index) ? static_cast<float>(lua_tonumber(L, index)) : fallback;
}
template <>
inline double read<double>(lua_State* L, int index, double fallback)
{
	return lua_isnumber(L, index) ? lua_tonumber(L, index) : fallback;
}
template <>
inline bool read<bool>(lua_State* L, int index, bool fallback)
{
	return lua_isnil(L, index) || lua_isnone(L, index) ? fallback : lua_toboolean(L, index) != 0;
}
template <>
inline std::string read<std::string>(lua_State* L, int index, std::string fallback)
{
	size_t len = 0;
	const char* s = lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER
	                    ? lua_tolstring(L, index, &len)
	                    : nullptr;
	return s ? std::string(s, len) : fallback;
}
template <>
inline table read<table>(lua_State* L, int index, table fallback)
{
	return lua_istable(L, index) ? table(L, index) : fallback;
}

inline void push(lua_State* L, int v)
{
	lua_pushinteger(L, v);
}
inline void push(lua_State* L, unsigned v)
{
	lua_pushnumber(L, v);
}
inline void push(lua_State* L, float v)
{
	lua_pushnumber(L, v);
}
inline void push(lua_State* L, double v)
{
	lua_pushnumber(L, v);
}
inline void push(lua_State* L, bool v)
{
	lua_pushboolean(L, v);
}
inline void push(lua_State* L, const char* v)
{
	if (v)
		lua_pushstring(L, v);
	else
		lua_pushnil(L);
}
inline void push(lua_State* L, const std::string& v)
{
	lua_pushlstring(L, v.data(), v.size());
}
inline void push(lua_State*, const table& v)
{
	v.push();
}

// Pushes the global `name` without running metamethods (a strict-globals
// script must not turn a missing name into an unprotected error).
inline void getglobal(lua_State* L, const char* name)
{
	lua_pushstring(L, name);
	lua_rawget(L, LUA_GLOBALSINDEX);
}

// Calls the function on the stack top (below it the error handler at
// `handler`) with args; answers its first result or R's default on error.
template <typename R, typename... Args>
R pcall_top(lua_State* L, int handler, Args&&... args)
{
	(push(L, std::forward<Args>(args)), ...);
	const bool ok = lua_pcall(L, static_cast<int>(sizeof...(Args)), 1, handler) == 0;
	if constexpr (std::is_void_v<R>)
	{
		lua_settop(L, handler - 1);
		(void)ok;
	}
	else
	{
		R result = ok ? read<R>(L, -1) : R();
		lua_settop(L, handler - 1);
		return result;
	}
}

// Calls the global function `name` with args; R's default when it is missing
// or fails.
template <typename R = int, typename... Args>
R call(lua_State* L, const char* name, Args&&... args)
{
	if (!L || !name)
		return R();
	lua_pushcfunction(L, on_error);
	const int handler = lua_gettop(L);
	getglobal(L, name);
	if (!lua_isfunction(L, -1))
	{
		report("lua_tinker::call() attempt to call global `%s' (not a function)", name);
		lua_settop(L, handler - 1);
		return R();
	}
	return pcall_top<R>(L, handler, std::forward<Args>(args)...);
}

// The global `name` converted to T (fallback when missing or of another type).
template <typename T>
T get(lua_State* L, const char* name, T fallback = T())
{
	if (!L || !name)
		return fallback;
	getglobal(L, name);
	T value = read<T>(L, -1, fallback);
	lua_pop(L, 1);
	return value;
}

template <typename T>
T table::get(const char* key, T fallback) const
{
	if (!push())
	{
		if (m_L)
			lua_pop(m_L, 1);
		return fallback;
	}
	lua_pushstring(m_L, key ? key : "");
	lua_rawget(m_L, -2);
	T value = read<T>(m_L, -1, fallback);
	lua_pop(m_L, 2);
	return value;
}

template <typename T>
T table::get(int index, T fallback) const
{
	if (!push())
	{
		if (m_L)
			lua_pop(m_L, 1);
		return fallback;
	}
	lua_rawgeti(m_L, -1, index);
	T value = read<T>(m_L, -1, fallback);
	lua_pop(m_L, 2);
	return value;
}
} // namespace lua_tinker

namespace lua_tinker_ext
{
// Resolves "f", "a.b.f" (f from table a.b) or "a.b:f" (f called with a.b as
// its argument), calls it with no further arguments and answers its first
// result; R's default when a part is missing or the call fails.
template <typename R>
R call(lua_State* L, const char* name);

// Pushes the function named by `name` (and, for a method, its table after it);
// answers the number of arguments pushed (0 or 1), or -1 after reporting a failure.
int push_function(lua_State* L, const char* name);

template <typename R>
R call(lua_State* L, const char* name)
{
	if (!L || !name)
		return R();
	lua_pushcfunction(L, lua_tinker::on_error);
	const int handler = lua_gettop(L);
	const int args = push_function(L, name);
	if (args < 0)
	{
		lua_settop(L, handler - 1);
		return R();
	}
	const bool ok = lua_pcall(L, args, 1, handler) == 0;
	if constexpr (std::is_void_v<R>)
	{
		lua_settop(L, handler - 1);
		(void)ok;
	}
	else
	{
		R result = ok ? lua_tinker::read<R>(L, -1) : R();
		lua_settop(L, handler - 1);
		return result;
	}
}
} // namespace lua_tinker_ext
