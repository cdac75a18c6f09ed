/*
 * Runs Lua chunks in protected mode, keeps references to Lua tables and looks up functions by
 * dotted name. A table object owns one slot in the Lua registry, which keeps the Lua table from
 * being collected; push brings it back onto the stack for reading. The functions work on the
 * caller's stack, so the number of values each one leaves there matters.
 */
#include "Common/lua_tinker.h"

#include "Common/ErrorLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace lua_tinker
{
void report(const char* format, ...)
{
	char line[1024];
	va_list args;
	va_start(args, format);
	std::vsnprintf(line, sizeof line, format, args);
	va_end(args);
	LogError("%s", line);
}

int on_error(lua_State* L)
{
	const char* message = lua_tostring(L, -1);
	report("%s", message ? message : "(error object is not a string)");
	// Returns the value on top, the original error object, as the handler's result.
	return 1;
}

bool dobuffer(lua_State* L, const char* buffer, size_t size, const char* name, std::string* error)
{
	if (!L || !buffer)
		return false;
	const int top = lua_gettop(L);
	// Without a handler the error message is what stays on the stack.
	bool ok = luaL_loadbuffer(L, buffer, size, name) == 0 && lua_pcall(L, 0, 0, 0) == 0;
	if (!ok)
	{
		// The text is copied before lua_settop drops the message, because Lua may then free its
		// string.
		const char* message = lua_tostring(L, -1);
		const std::string text = message ? message : "(error object is not a string)";
		if (error)
			*error = text;
		else
			report("%s", text.c_str());
	}
	lua_settop(L, top);
	return ok;
}

table::table(lua_State* L, int index)
{
	if (!L || !lua_istable(L, index))
		return;
	m_L = L;
	// luaL_ref pops what it stores, so a copy is pushed and the caller's value stays in place.
	lua_pushvalue(L, index);
	m_ref = luaL_ref(L, LUA_REGISTRYINDEX);
}

table::table(const table& other)
{
	*this = other;
}

table& table::operator=(const table& other)
{
	// Without this test, release would give up the reference before it could be copied.
	if (this == &other)
		return *this;
	release();
	if (other.is_valid())
	{
		m_L = other.m_L;
		// The copy takes a registry slot of its own, so either object can be released without
		// affecting the other.
		other.push();
		m_ref = luaL_ref(m_L, LUA_REGISTRYINDEX);
	}
	return *this;
}

table::~table()
{
	release();
}

void table::release()
{
	if (is_valid())
		luaL_unref(m_L, LUA_REGISTRYINDEX, m_ref);
	m_L = nullptr;
	m_ref = LUA_NOREF;
}

bool table::push() const
{
	// Nothing is pushed without a state, but nil is pushed for an empty reference; callers
	// therefore pop after a failure only when m_L is set.
	if (!m_L)
		return false;
	if (m_ref == LUA_NOREF)
	{
		lua_pushnil(m_L);
		return false;
	}
	lua_rawgeti(m_L, LUA_REGISTRYINDEX, m_ref);
	return true;
}

int table::size() const
{
	if (!push())
	{
		if (m_L)
			lua_pop(m_L, 1);
		return 0;
	}
	const int n = static_cast<int>(lua_objlen(m_L, -1));
	lua_pop(m_L, 1);
	return n;
}
} // namespace lua_tinker

namespace lua_tinker_ext
{
int push_function(lua_State* L, const char* name)
{
	const char* sep = std::strpbrk(name, ".:");
	if (!sep)
	{
		lua_tinker::getglobal(L, name);
		if (lua_isfunction(L, -1))
			return 0;
		lua_tinker::report("lua_tinker::call() attempt to call global `%s' (not a function)", name);
		return -1;
	}
	// Walk the tables from the globals; a colon counts as a dot for the walk.
	const char* last = name;
	for (const char* p = name; *p; ++p)
		if (*p == '.' || *p == ':')
			last = p;
	// Only the last separator decides: "a.b:f" is a method call, "a:b.f" is not.
	const bool method = *last == ':';
	lua_pushvalue(L, LUA_GLOBALSINDEX);
	const char* part = name;
	while (part < last)
	{
		const char* end = part;
		while (end < last && *end != '.' && *end != ':')
			++end;
		lua_pushlstring(L, part, static_cast<size_t>(end - part));
		lua_rawget(L, -2);
		// Drops the parent table, so one table is on the stack after each step. For "a.b:f" that
		// is the globals, then a, then b.
		lua_remove(L, -2);
		if (!lua_istable(L, -1))
		{
			lua_tinker::report("lua_tinker_ext::call() attempt to call `%s' (table not found)", name);
			// Values pushed so far stay on the stack; call resets it when the answer is -1.
			return -1;
		}
		part = end + 1;
	}
	lua_pushstring(L, last + 1);
	lua_rawget(L, -2);
	if (!lua_isfunction(L, -1))
	{
		lua_tinker::report("lua_tinker_ext::call() attempt to call `%s' (not a function)", name);
		return -1;
	}
	// Stack: table, function. A method call passes the table as its argument.
	lua_insert(L, -2);
	// The stack is now function, table: the order lua_pcall expects for one argument. A plain
	// function drops the table instead.
	if (method)
		return 1;
	lua_pop(L, 1);
	return 0;
}
} // namespace lua_tinker_ext
