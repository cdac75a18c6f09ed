-- Quillmoth sound banks: which effect files each bank preloads. Run last of
-- the three configuration scripts.
--
-- A name is a file under data/sounds/ without ".wav". "ALL_LEVEL" is loaded
-- by the menus and by every level (menu clicks, the hero, common objects);
-- a level also loads the bank its `sound_file` names in level_config.lua.
-- A file listed in two banks is held once. The sound engine holds at most
-- 128 files at a time, so ALL_LEVEL plus any one world bank must stay below.
-- Music ("MUSIC/...") and the race jingles "SFX/m_win" and "SFX/m_lose" are
-- streamed when played, so no bank lists them; `streamed` names those the
-- code plays by name.
--
-- The build writes SoundIds.h from the two tables (SoundId::BROWSE for
-- "SFX/BROWSE", MusicId::M_MENU for "MUSIC/m_menu") and fails when a name
-- has no source under data-src/sounds.

local banks = {
	ALL_LEVEL = {
		-- menus
		"SFX/BROWSE", "SFX/MENUOK", "SFX/MENUBAR", "SFX/WORMHOP2", "SFX/GROOVY1", "SFX/DEVILPOP", "SFX/DOGGIE",
		-- the hero: voice, whip, guns, flight
		"SFX/AAOW", "SFX/OUCH1", "SFX/OW1", "SFX/OW5", "SFX/OHYEAH1", "SFX/YEEHAW1", "SFX/YIPPEE2",
		"SFX/SCREAM4X", "SFX/WHIP2", "SFX/GUN1", "SFX/PLASMA1", "SFX/PLASMAGUN", "SFX/ROCKET",
		"SFX/HELICOPTER", "SFX/TUBE", "SFX/FAN", "SFX/BONK8", "SFX/BOINK", "SFX/HONKHIT",
		-- pickups, triggers and common objects
		"SFX/ATOM", "SFX/HEART", "SFX/TELEPORT1", "SFX/TELEPORT2", "SFX/WARNING", "SFX/RUBRSNP2",
		"SFX/DRIP1", "SFX/FART4", "SFX/SPLOCH", "SFX/CRASH2", "SFX/BUBBLES2", "SFX/BUBBLES4",
	},
	JUNKYARD = {
		"SFX/BENJI", "SFX/RINTINTN", "SFX/LASSIE", "SFX/PUPPYCRY", "SFX/BONEBITE", "SFX/BUZZARD2",
		"SFX/MOO3", "SFX/MOOX", "SFX/CRASH1", "SFX/FAT1", "SFX/PUKE5", "SFX/PYOONG", "SFX/WORMHOP",
		"SFX/METALHIT", "SFX/METALHIT2", "SFX/METALHIT3", "SFX/SCOOTER2", "SFX/TRASH",
	},
	GORVANE = { "SFX/BUZZARD2", "SFX/PYOONG", "SFX/SCOOTER2" },
	SPACE = { "SFX/BUZZARD2", "SFX/DRIP1", "SFX/DRIP2", "SFX/DRIP3", "SFX/DRIP4", "SFX/ELECTRICBUZZ",
		"SFX/EXPLOSION", "SFX/WOAHNELI" },
	BUNGEE = { "SFX/BONEBITE", "SFX/DIZZY", "SFX/DRIP5", "SFX/FAT1", "SFX/GRUNT2", "SFX/SCREAMLOW" },
	LAVA = {
		"SFX/CAT", "SFX/FIRE", "SFX/BIGMON2", "SFX/BLACKMONSTER", "SFX/BONEBITE", "SFX/BUBBLES1",
		"SFX/CACKLE2", "SFX/CHICKEN2", "SFX/CRASH1", "SFX/CRASH3", "SFX/EXPLOSION", "SFX/LAUGH3",
		"SFX/PAPER", "SFX/WORMHOP",
	},
	UNDERWATER = {
		"SFX/SONAR", "SFX/BIGMON2", "SFX/BONEBITE", "SFX/CACKLE2", "SFX/CRASH1", "SFX/DRIP5",
		"SFX/GLASS1", "SFX/GLASS2", "SFX/GLASS3", "SFX/PYOONG", "SFX/WOAHNELI",
	},
	LAB = {
		"SFX/CAGE", "SFX/CHICKEN", "SFX/CHICKEN1", "SFX/CHICKEN2", "SFX/ELECTRICBUZZ",
		"SFX/EXPLOSION", "SFX/LAUGH3", "SFX/METALHIT", "SFX/PYOONG", "SFX/FART4",
		"SFX/SPLOCH", "SFX/GLASS3",
		"SFX/CRASH1", "SFX/CRASH2", "SFX/CRASH3",
	},
	ORGAN = { "SFX/GLASS3", "SFX/PUKE5" },
	PUPPY = {
		"SFX/FIDO", "SFX/YIPP", "SFX/BIGMON2", "SFX/CAGE", "SFX/CLOSE2", "SFX/DRIP5", "SFX/FALL",
		"SFX/METALHIT", "SFX/SCOOTER2", "SFX/SLIP", "SFX/SONAR", "SFX/WORMHOP",
	},
	ELECT = { "SFX/ELECTRICBUZZ", "SFX/EXPLOSION" },
	THORN = { "SFX/BLACKMONSTER", "SFX/BUBBLES3", "SFX/BUZZ1", "SFX/BUZZ2", "SFX/DEMON", "SFX/GREENAPPEARS" },
	FINALE = {
		"SFX/CAGE", "SFX/DRIP2", "SFX/DRIP3", "SFX/DRIP5", "SFX/GIGGLE", "SFX/HEART2", "SFX/KISS1",
		"SFX/LASSIE", "SFX/MOO3", "SFX/SHINE", "SFX/WORMHOP",
	},
}

local streamed = { "MUSIC/m_menu", "MUSIC/m_ending", "SFX/m_win", "SFX/m_lose" }

-- Number of files in a bank; 0 for an unknown bank.
function GetSFXCount(bank)
	local b = banks[bank]
	return b and #b or 0
end

-- Name of file i (from 1) of a bank, or nil.
function GetSFXFileNames(bank, i)
	local b = banks[bank]
	return b and b[i]
end
