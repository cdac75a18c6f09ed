#pragma once
// What the catalog tells the servers about the machine, and where they are.
#include <string>

struct QPMDevice
{
	std::string country = "XX"; // the locale's country, XX without one
	std::string model;
	std::string firmware;
	std::string udid; // a digest of the machine id, never the id itself

	static QPMDevice FromMachine();
};

struct QPMServers
{
	// Scheme and host (and port) without a trailing "/"; empty = offline.
	std::string catalog;
	std::string redirect;

	// game_config.lua's catalog() table, overridden by QUILLMOTH_CATALOG_SERVER
	// and QUILLMOTH_REDIRECT_SERVER.
	static QPMServers FromConfig();
};
