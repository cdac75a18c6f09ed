/*
 * Gathers the device facts and server addresses from the process environment, the link request
 * settings and the Lua configuration. Values that cannot be found come back as empty text, except
 * the country, which becomes "XX".
 */
#include "QPM_Lite/QPMDevice.h"

#include "Common/LuaBootstrap.h"
#include "Online/LinkRequest.h"

#include <cstdlib>

namespace
{
// The country of the locale name ("de_AT.UTF-8" gives "AT"), or empty.
std::string LocaleCountry()
{
	for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
		if (const char* v = std::getenv(var); v && *v)
		{
			// The first variable that is not empty decides: with LC_ALL set to "C" the result is
			// empty, and LANG is not consulted.
			const std::string locale = v;
			const size_t us = locale.find('_');
			const std::string country = us == std::string::npos ? "" : locale.substr(us + 1, 2);
			return country.size() == 2 ? country : "";
		}
	return {};
}

// A string field of the table the Lua function returns.
std::string LuaField(const char* function, const char* key)
{
	std::string value;
	if (!L)
		return value;
	// The saved top is restored at the end, which clears the stack alike after a result, an error
	// message or a global that is no function.
	const int top = lua_gettop(L);
	lua_getglobal(L, function);
	if (lua_isfunction(L, -1) && lua_pcall(L, 0, 1, 0) == 0 && lua_istable(L, -1))
	{
		lua_getfield(L, -1, key);
		if (lua_type(L, -1) == LUA_TSTRING)
			value = lua_tostring(L, -1);
	}
	lua_settop(L, top);
	return value;
}

std::string Override(const char* env, const std::string& value)
{
	const char* v = std::getenv(env);
	// A variable that is set but empty still overrides, and so blanks the configured address.
	return v ? std::string(v) : value;
}
} // namespace

QPMDevice QPMDevice::FromMachine()
{
	const LinkRequestSettings machine = CLinkRequest::MachineSettings();
	QPMDevice d;
	const std::string country = LocaleCountry();
	d.country = country.empty() ? "XX" : country;
	d.model = machine.device;
	d.firmware = machine.firmware;
	d.udid = machine.udid;
	return d;
}

QPMServers QPMServers::FromConfig()
{
	QPMServers s;
	s.catalog = Override("QUILLMOTH_CATALOG_SERVER", LuaField("catalog", "catalog_server"));
	s.redirect = Override("QUILLMOTH_REDIRECT_SERVER", LuaField("catalog", "catalog_redirect_server"));
	// Trailing slashes are dropped from the final value, whether it came from the environment or
	// from Lua.
	while (!s.catalog.empty() && s.catalog.back() == '/')
		s.catalog.pop_back();
	while (!s.redirect.empty() && s.redirect.back() == '/')
		s.redirect.pop_back();
	return s;
}
