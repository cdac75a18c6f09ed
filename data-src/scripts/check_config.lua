-- Build-time check of the three configuration scripts: runs them in the
-- game's order and fails the build, naming file and line, when a key the
-- game reads is missing or has the wrong type, when the level table is
-- inconsistent or when a bank lists a sound that has no source. The actors'
-- tuning keys come from their key tables (the *Tuning.cpp sources).
-- A level's `rules` are checked against the rule rows of LevelRules.cpp.
--   lua5.1 check_config.lua SCRIPT_DIR [SOUND_SOURCE_DIR] [LevelRules.cpp] [KEY_TABLE.cpp ...]
local script_dir = arg[1]
local sound_dir
local rules_source
local key_sources = {}
for i = 2, #arg do
	if arg[i]:match("LevelRules%.cpp$") then
		rules_source = arg[i]
	elseif arg[i]:match("%.cpp$") then
		key_sources[#key_sources + 1] = arg[i]
	else
		sound_dir = arg[i]
	end
end
local failures = 0

local function fail(where, message)
	io.stderr:write(where, ": ", message, "\n")
	failures = failures + 1
end

-- "file:line" of where a Lua function was defined.
local function where_of(fn, fallback)
	if type(fn) ~= "function" then
		return fallback
	end
	local info = debug.getinfo(fn, "S")
	return info.short_src .. ":" .. info.linedefined
end

for _, name in ipairs({ "game_config.lua", "level_config.lua", "sound_config.lua" }) do
	local chunk, err = loadfile(script_dir .. "/" .. name)
	if not chunk then
		io.stderr:write(err, "\n")
		os.exit(1)
	end
	local ok, run_err = pcall(chunk)
	if not ok then
		io.stderr:write(tostring(run_err), "\n")
		os.exit(1)
	end
end

local function file_exists(path)
	local f = io.open(path, "rb")
	if f then
		f:close()
	end
	return f ~= nil
end

-- A sound name's readable source: effects are parameter files, music note files.
local function sound_source(name)
	if name:match("^MUSIC/") then
		return sound_dir .. "/" .. name .. ".song"
	end
	return sound_dir .. "/" .. name .. ".sfx"
end

-- Calls a configuration function and checks the keys of its table.
local function check_table(fn_name, keys, kind)
	local fn = _G[fn_name]
	local where = where_of(fn, script_dir .. "/game_config.lua:1")
	if type(fn) ~= "function" then
		fail(where, "no function " .. fn_name)
		return
	end
	local t = fn()
	if type(t) ~= "table" then
		fail(where, fn_name .. "() returns no table")
		return
	end
	for _, key in ipairs(keys) do
		if type(t[key]) ~= kind then
			fail(where, fn_name .. "()." .. key .. " is missing or not a " .. kind)
		end
	end
end

-- The key tables of the actors' tuning: in a *Tuning.cpp a line
--   constexpr char kDogTuningTable[] = "dog_params";
-- names the Lua function, and each following row {"KEY", &CStruct::member}
-- (or {"KEY", function}) a key read from its table as a number.
local function check_key_source(path)
	local f = io.open(path, "r")
	if not f then
		fail(path, "cannot read the key table")
		return
	end
	local tables, current, n = {}, nil, 0
	for line in f:lines() do
		n = n + 1
		local fn = line:match('TuningTable%[%]%s*=%s*"([%w_]+)"')
		if fn then
			current = { fn = fn, keys = {} }
			tables[#tables + 1] = current
		end
		for key in line:gmatch('{%s*"([%w_]+)"%s*,') do
			if not current then
				fail(path .. ":" .. n, "key " .. key .. " before the line naming its table")
			else
				current.keys[#current.keys + 1] = { key = key, line = n }
			end
		end
	end
	f:close()
	if #tables == 0 then
		fail(path, "no key table")
	end
	for _, t in ipairs(tables) do
		if #t.keys == 0 then
			fail(path, t.fn .. " lists no key")
		end
		local fn = _G[t.fn]
		local values = type(fn) == "function" and fn() or nil
		if type(values) ~= "table" then
			fail(path, "no function " .. t.fn .. " returning a table")
		else
			local where = where_of(fn, script_dir .. "/game_config.lua:1")
			for _, k in ipairs(t.keys) do
				if type(values[k.key]) ~= "number" then
					fail(path .. ":" .. k.line, t.fn .. "()." .. k.key .. " is missing or not a number (" .. where .. ")")
				end
			end
		end
	end
end
for _, path in ipairs(key_sources) do
	check_key_source(path)
end

check_table("user_interface", {
	"SELECT_LEVEL_ITEM_X_CAP", "SELECT_LEVEL_ITEM_Z_CAP", "SCALE_BETWEEN_CHARS",
	"MM_MAINMENU_TITLE_X", "MM_MAINMENU_TITLE_Y", "MM_MAINMENU_ITEM_VGAP", "MM_MAINMENU_ITEM_X",
	"MM_MAINMENU_ITEM_Y", "MM_MAINMENU_MAX_VISIBLE",
	"MM_LEVELSELECT_TITLE_X", "MM_LEVELSELECT_TITLE_Y", "MM_LEVELSELECT_ITEM_X", "MM_LEVELSELECT_ITEM_Y",
	"MM_LEVELSELECT_MAX_VISIBLE",
	"MM_OPTION_TITLE_X", "MM_OPTION_TITLE_Y", "MM_OPTION_ITEM_VGAP", "MM_OPTION_ITEM_X", "MM_OPTION_ITEM_Y",
	"MM_OPTION_MAX_VISIBLE",
	"MM_DIFFICULTY_TITLE_X", "MM_DIFFICULTY_TITLE_Y", "MM_DIFFICULTY_ITEM_VGAP", "MM_DIFFICULTY_ITEM_X",
	"MM_DIFFICULTY_ITEM_Y", "MM_DIFFICULTY_MAX_VISIBLE",
	"MM_NEWOPTION_TITLE_X", "MM_NEWOPTION_TITLE_Y", "MM_NEWOPTION_ITEM_VGAP", "MM_NEWOPTION_ITEM_X",
	"MM_NEWOPTION_ITEM_Y", "MM_NEWOPTION_MAX_VISIBLE",
	"MM_MULTIPLAYER_TITLE_X", "MM_MULTIPLAYER_TITLE_Y", "MM_ONLINE_TITLE_X", "MM_ONLINE_TITLE_Y",
	"IGM_MAIN_TITLE_X", "IGM_MAIN_TITLE_Y", "IGM_MAIN_ITEM_X", "IGM_MAIN_ITEM_Y", "IGM_MAIN_ITEM_VGAP",
	"IGM_MAIN_MAX_VISIBLE",
	"LIFE_1_POS_X", "LIFE_2_POS_X", "LIFE_POS_Y", "HP_1_POS_X", "HP_2_POS_X", "HP_POS_Y",
	"WEAPON_1_POS_X", "WEAPON_2_POS_X", "WEAPON_POS_Y", "HP_FLASH_LOW_BOUND",
	"SUBMARINE_TIME_REMAINING_1_X", "SUBMARINE_TIME_REMAINING_2_X", "SUBMARINE_TIME_REMAINING_Y",
	"SUBMARINE_LOW_BOUND", "SUBMARINE_FLASH_INTERVAL",
	"LOADING_TITLE_X", "LOADING_TITLE_Y", "LOADING_MSG_X", "LOADING_MSG_Y", "BAX_POS_X", "BAX_POS_Y",
	"BLUE_CIRCLE_POS_X", "BLUE_CIRCLE_POS_Y", "GAME_COMPLETE_INTERVAL",
	"LIFE_1_BUNGEE_OFFSET_X", "LIFE_2_BUNGEE_OFFSET_X", "LIFE_1_BUNGEE_OFFSET_Y", "LIFE_2_BUNGEE_OFFSET_Y",
	"LIFE_FLOX_BUNGEE_OFFSET_X", "LIFE_FLOX_BUNGEE_OFFSET_Y",
	"HP_1_BUNGEE_OFFSET_X", "HP_2_BUNGEE_OFFSET_X", "HP_1_BUNGEE_OFFSET_Y", "HP_2_BUNGEE_OFFSET_Y",
	"HP_FLOX_BUNGEE_OFFSET_X", "HP_FLOX_BUNGEE_OFFSET_Y",
}, "number")

check_table("CameraCfg", {
	"SHAKE_INTERVAL", "CAMERA_TARGET_OFFSET_Y", "CAMERA_SPEED_MAX_X", "CAMERA_SPEED_MAX_Y",
	"CAMERA_SPEED_MIN_X", "CAMERA_SPEED_MIN_Y", "CAMERA_SPEED_COEFFICIENT_X", "CAMERA_SPEED_COEFFICIENT_Y",
	"CAMERA_SPEED_FOLLOW_ACTOR_X", "CAMERA_SPEED_FOLLOW_ACTOR_Y",
}, "number")

check_table("actor_maxhp", { "BALLOON", "DOG", "CROW", "CHUNK", "GARBAGE_TRUCK", "FLOX" }, "number")
-- The intestine's hit points.
check_table("actor_maxhp", { "ORGAN_BOSS_MAX_HP", "IRONFISH" }, "number")
check_table("maxhp_reduce_percent", { "easy", "normal", "hard", "original" }, "number")

-- The damage tables: each sub-table with every key the game reads.
local damage_keys = {
	general = { "shoot_h", "shoot_w" },
	damageparam = { "easy", "normal", "hard", "original", "hero_multiple", "enemy_multiple" },
	whip = { "general", "crow", "dog", "centipede", "maggot", "shadow", "queen", "machine", "granny",
		"snowman", "dvdtower", "organboss", "music_cat", "locust" },
	shoot = { "general", "crow", "dog", "centipede", "maggot", "queen", "machine", "granny", "snowman",
		"organboss", "locust" },
	plasma = { "general", "crow", "dog", "garbagetruck", "centipede", "maggot", "queen", "machine", "shadow",
		"granny", "snowman", "officework", "organboss", "locust" },
	attackhero = { "doghop", "crowattack", "general", "ground_hurtbox", "dogbite", "crowpeck", "chunk",
		"trump", "fish", "hook", "gorvane", "officework", "garbage_shake", "gate", "convey_belt_stuff", "fire",
		"shadow", "grim_tab", "hercules", "squirrel", "shitball", "organboss_attack", "organboss_acid",
		"longtongue", "swarm", "electric", "machine", "tower", "egg", "chickenbomb", "plant", "rock_medium",
		"rock_big", "dovo", "ufo", "spider", "venom", "electbee", "granny", "granny_silk", "granny_needle",
		"locust", "space_rock" },
}
do
	local fn = weapon_damage_table
	local where = where_of(fn, script_dir .. "/game_config.lua:1")
	local t = type(fn) == "function" and fn() or nil
	if type(t) ~= "table" then
		fail(where, "no function weapon_damage_table returning a table")
	else
		for sub, keys in pairs(damage_keys) do
			if type(t[sub]) ~= "table" then
				fail(where, "weapon_damage_table()." .. sub .. " is missing or not a table")
			else
				for _, key in ipairs(keys) do
					local v = t[sub][key]
					if type(v) ~= "number" or v < 0 or v ~= v then
						fail(where, "weapon_damage_table()." .. sub .. "." .. key .. " is missing or not a number >= 0")
					end
				end
			end
		end
	end
end

-- The level table.
local level_where = where_of(GetLevelInfo, script_dir .. "/level_config.lua:1")
local missing_functions = false
for _, fn in ipairs({ "GetLevelNumber", "GetLevelInfo", "GetForegroundAnimNum", "GetForegroundProperty",
	"GetLevelDifficulty", "IsLevelReady" }) do
	if type(_G[fn]) ~= "function" then
		fail(level_where, "no function " .. fn)
		missing_functions = true
	end
end
if missing_functions then
	os.exit(1)
end

local string_keys = { "en_name", "menu_title", "phy_map", "trigger", "actor", "bg", "far_bg", "far_bg_anim",
	"bax_textures", "bonus", "bg_sound", "sound_file" }
local number_keys = { "menu_animID", "far_bg_type", "ltype", "camera_offset_y", "worm_jump_modifier_x",
	"rightFringe", "bottomFringe", "pass_time_threshold" }
local foreground_numbers = { "ground_type", "animID", "initAnimNum", "layer", "vx_near", "vy", "pos_min",
	"pos_max", "pos_v_0", "interval_time_min", "interval_time_max" }
local difficulties = { "easy", "normal", "hard", "original" }

local count = GetLevelNumber()
local names = {}
local banks = { ALL_LEVEL = true }
if type(count) ~= "number" or count < 1 then
	fail(level_where, "GetLevelNumber() must answer at least 1")
	count = 0
end
for n = 1, count do
	local l = GetLevelInfo(n)
	if type(l) ~= "table" then
		fail(level_where, "GetLevelInfo(" .. n .. ") answers no table")
	else
		for _, key in ipairs(string_keys) do
			if type(l[key]) ~= "string" then
				fail(level_where, "level " .. n .. ": " .. key .. " is missing or not a string")
			end
		end
		for _, key in ipairs(number_keys) do
			if type(l[key]) ~= "number" then
				fail(level_where, "level " .. n .. ": " .. key .. " is missing or not a number")
			end
		end
		if type(l.en_name) == "string" then
			local base = l.en_name:gsub("^@", "")
			if names[base] then
				fail(level_where, "level " .. n .. ": name " .. base .. " is used twice")
			end
			names[base] = n
			-- Level 0 may be the crow's level, which stands in for the race
			-- lost before it; the first main level follows it.
			local sub = l.en_name:sub(1, 1) == "@"
			if (n == 1 and sub and base ~= "gorvane") or (n == 2 and sub and names.gorvane == 1) then
				fail(level_where, "the first level cannot be a sub-level")
			end
		end
		if type(l.sound_file) == "string" and l.sound_file ~= "" then
			banks[l.sound_file] = true
		end
		local settings = l.settings
		for _, d in ipairs(difficulties) do
			if type(settings) ~= "table" or type(settings[d]) ~= "table"
				or type(settings[d].hurt_box_damage_reduce_percent) ~= "number" then
				fail(level_where, "level " .. n .. ": settings." .. d .. ".hurt_box_damage_reduce_percent is missing")
			end
		end
		local factors = GetLevelDifficulty(n)
		if factors ~= nil then
			for _, d in ipairs(difficulties) do
				if type(factors[d]) ~= "number" then
					fail(level_where, "level " .. n .. ": difficulty factor " .. d .. " is missing")
				end
			end
		end
		for j = 1, GetForegroundAnimNum(n) do
			local fg = GetForegroundProperty(n, j)
			if type(fg) ~= "table" or type(fg.anim) ~= "string" then
				fail(level_where, "level " .. n .. ": foreground " .. j .. " has no anim file")
			else
				for _, key in ipairs(foreground_numbers) do
					if type(fg[key]) ~= "number" then
						fail(level_where, "level " .. n .. ": foreground " .. j .. ": " .. key .. " is missing")
					end
				end
			end
		end
		if sound_dir and l.bg_sound ~= "" and not file_exists(sound_source("MUSIC/" .. l.bg_sound)) then
			fail(level_where, "level " .. n .. ": its music MUSIC/" .. l.bg_sound .. " has no source")
		end
	end
end
-- The rules a level may give: rows of LevelRules.cpp like
--   {"duel_round", LevelRuleKind::Whole, 0, 2, ...}
-- the effect pools it may name, rows like {"TYRE", CEffect::EFFECT_TYRE},
-- and the set piece events, rows like {"pod_ride", SetPieceEvent::PodRide}.
local function read_rule_rows(path)
	local rows, effects, events = {}, {}, {}
	local f = io.open(path, "r")
	if not f then
		fail(path, "cannot read the level rules")
		return nil
	end
	local n = 0
	for line in f:lines() do
		n = n + 1
		local key, kind, min, max = line:match('{%s*"([%w_]+)"%s*,%s*LevelRuleKind::(%a+)%s*,%s*([-%d.e]+)%s*,%s*([-%d.e]+)')
		if key then
			rows[key] = { kind = kind, min = tonumber(min), max = tonumber(max), line = n }
		end
		local effect = line:match('{%s*"([%w_]+)"%s*,%s*CEffect::EFFECT_')
		if effect then
			effects[effect] = true
		end
		local event = line:match('{%s*"([%w_]+)"%s*,%s*SetPieceEvent::')
		if event then
			events[event] = true
		end
	end
	f:close()
	if next(rows) == nil or next(effects) == nil or next(events) == nil then
		fail(path, "no rule rows, no effect names or no set piece events")
		return nil
	end
	return rows, effects, events
end

-- The fault of one set piece of a level's set_pieces, or nil.
local function set_piece_fault(row, piece, events)
	if type(piece) ~= "table" then
		return "must be { event = ... } or { name = ..., region = { ... } }"
	end
	for key in pairs(piece) do
		if key ~= "event" and key ~= "name" and key ~= "region" then
			return tostring(key) .. " is not event, name or region"
		end
	end
	local has_event, has_region = piece.event ~= nil, piece.region ~= nil
	local has_name = type(piece.name) == "string" and piece.name ~= ""
	if has_event == has_region or has_region ~= has_name then
		return "needs an event, or a name and a region"
	end
	if has_event then
		return not events[piece.event] and (tostring(piece.event) .. " is no set piece event") or nil
	end
	local r = piece.region
	local ok = type(r) == "table" and #r == 4
	for i = 1, 4 do
		ok = ok and type(r[i]) == "number" and r[i] >= row.min and r[i] <= row.max
	end
	if not ok or r[1] >= r[3] or r[2] >= r[4] then
		return "region of " .. piece.name .. " must be { left, top, right, bottom } within " .. row.min .. " to "
			.. row.max .. ", left < right, top < bottom"
	end
	return nil
end

-- The fault of one rule's value, or nil.
local function rule_fault(row, value, effects, events)
	if row.kind == "Flag" then
		return type(value) ~= "boolean" and "must be true or false" or nil
	elseif row.kind == "Whole" or row.kind == "Number" then
		if type(value) ~= "number" then
			return "must be a number"
		elseif not (value >= row.min and value <= row.max) then
			return value .. " is outside " .. row.min .. " to " .. row.max
		elseif row.kind == "Whole" and value ~= math.floor(value) then
			return value .. " is not a whole number"
		end
	elseif row.kind == "Level" then
		if type(value) ~= "string" or not names[value] then
			return "names no level of the table"
		end
	elseif row.kind == "Effects" then
		if type(value) ~= "table" then
			return "must be a list of effect names"
		end
		for i, effect in ipairs(value) do
			if not effects[effect] then
				return "[" .. i .. "] " .. tostring(effect) .. " is no effect pool"
			end
		end
	elseif row.kind == "SetPieces" then
		if type(value) ~= "table" then
			return "must be a list of set pieces"
		end
		local seen = {}
		for i, piece in ipairs(value) do
			local fault = set_piece_fault(row, piece, events)
			if fault then
				return "[" .. i .. "] " .. fault
			end
			local name = piece.event or piece.name
			if seen[name] then
				return "[" .. i .. "] " .. name .. " is declared twice"
			end
			seen[name] = true
		end
	else
		return "has a kind the check does not know: " .. row.kind
	end
	return nil
end

if rules_source then
	local rows, effects, events = read_rule_rows(rules_source)
	for n = 1, rows and count or 0 do
		local l = GetLevelInfo(n)
		local rules = type(l) == "table" and l.rules
		if rules ~= nil and type(rules) ~= "table" then
			fail(level_where, "level " .. n .. ": rules must be a table")
		elseif rules then
			for key, value in pairs(rules) do
				local row = rows[key]
				if not row then
					fail(level_where, "level " .. n .. " (" .. tostring(l.en_name) .. "): rules." .. tostring(key)
						.. ": the game knows no such rule (" .. rules_source .. ")")
				else
					local fault = rule_fault(row, value, effects, events)
					if fault then
						fail(level_where, "level " .. n .. " (" .. tostring(l.en_name) .. "): rules." .. key .. " "
							.. fault .. " (" .. rules_source .. ":" .. row.line .. ")")
					end
				end
			end
		end
	end
end

-- Levels the game's course names (Src/Game/StoryLevels.h).
for _, name in ipairs({ "newScrapton", "thorn_02", "gorvane", "end" }) do
	if not names[name] then
		fail(level_where, "the level table has no level " .. name)
	end
end

-- Sound banks: every bank a level names exists; every file has a source.
local bank_where = where_of(GetSFXFileNames, script_dir .. "/sound_config.lua:1")
if type(GetSFXCount) ~= "function" or type(GetSFXFileNames) ~= "function" then
	fail(bank_where, "no function GetSFXCount or GetSFXFileNames")
	os.exit(1)
end
local common = {}
for i = 1, GetSFXCount("ALL_LEVEL") do
	common[GetSFXFileNames("ALL_LEVEL", i)] = true
end
for bank in pairs(banks) do
	local n = GetSFXCount(bank)
	if n < 1 then
		fail(bank_where, "sound bank " .. bank .. " is empty or missing")
	end
	local held = 0
	for _ in pairs(common) do
		held = held + 1
	end
	for i = 1, n do
		local name = GetSFXFileNames(bank, i)
		if type(name) ~= "string" then
			fail(bank_where, "sound bank " .. bank .. ": entry " .. i .. " is not a name")
		else
			if bank ~= "ALL_LEVEL" and not common[name] then
				held = held + 1
			end
			if sound_dir and not file_exists(sound_source(name)) then
				fail(bank_where, "sound bank " .. bank .. ": " .. name .. " has no source " .. sound_source(name))
			end
		end
	end
	if held >= 128 then
		fail(bank_where, "ALL_LEVEL and " .. bank .. " hold " .. held .. " files; the sound engine holds 127")
	end
end
if sound_dir then
	for _, name in ipairs({ "MUSIC/m_menu", "MUSIC/m_ending", "SFX/m_win", "SFX/m_lose" }) do
		if not file_exists(sound_source(name)) then
			fail(bank_where, name .. " is played but has no source " .. sound_source(name))
		end
	end
end

if failures > 0 then
	os.exit(1)
end
