#pragma once
// The views' templates, sprites and colours: names the views take from the object pool and the sprite folder,
// read through the data hub. Authored data, one row; every picture a view draws is named here, so that the check
// sees them all. The row's fields come in blocks, each one entry of the list in PrefabSO.cpp.

#include "data/Constants.h"
#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <nlohmann/json.hpp>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SheetDoubts;

class PrefabSO {
public:
    using Rows = nlohmann::json;

    // The record the views draw from, the data hub's; null before the hub is made.
    static const PrefabSO* current();
    // The picture that field of the current record names; empty before the hub is made.
    static std::string currentPicture(std::string PrefabSO::*pField);

    // A picture field of a block: one name, or a list of names (of count entries where count is not 0), read and
    // checked alike in every block. A new picture is its member below and one Picture in its block's list.
    struct Picture {
        const char* key;
        std::string PrefabSO::*one = nullptr;
        std::vector<std::string> PrefabSO::*list = nullptr;
        int count = 0;
    };
    // One block of the row: its pictures, and the reader and check of its other fields (templates, colours, lists
    // with gaps). A new block (the map's, a panel's) is one entry of blocks() with its fields.
    struct Block {
        std::string_view name;
        std::span<const Picture> pictures;
        // Throws on a wrong kind; null where the block has only pictures.
        void (*read)(const Rows& pRow, PrefabSO& pRead) = nullptr;
        void (*check)(const Rows& pRow, SheetDoubts& pDoubts) = nullptr;
    };
    static std::span<const Block> blocks();

    // ---- planet ----
    // Template names of the object pool.
    std::string slotsView;
    std::string civView;
    // By the planet's cycle minus 1: a planet of no cycle has no clouds.
    std::vector<std::string> cloudView;
    std::string windView;
    // Sprite names by graphical preset: the halo and the sky behind the planet.
    std::vector<std::string> atmosphere;
    std::vector<engine::Color> atmosphereColor;
    // The star fields behind the planet, far to near; the star's glow, the planet's body and its level-up sparkle.
    std::vector<std::string> parallaxStars;
    std::string starEffect;
    std::string planetCore;
    std::string levelUpSparkle;
    // The pictures of a cloud, its rain, and a gust of wind.
    std::string cloudPuff;
    std::string rainDrop;
    std::string windStreak;

    static constexpr std::string_view AUTHORED_FILE = "PrefabSO";
    static constexpr int CLOUD_VIEWS = Constants::NUMBER_OF_PLANET_CYCLES - 1;
    static constexpr int ATMOSPHERES = Constants::PLANET_GRAPHICAL_PRESET_MEMBER_COUNT;
    static constexpr int PARALLAX_LAYERS = 3;

    // One row of the fields above, colours as "RRGGBB". Anything missing or of the wrong kind refuses the
    // whole row and keeps what was loaded before.
    bool loadAuthoredPrefabs(const Rows& pRows, std::string_view pSource = AUTHORED_FILE);
    // --check-data's stricter eye: each array as long as its enumeration, each sprite's file in the game's data.
    static int checkAuthoredRows(const Rows& pRows, std::string_view pSource);

    // The halo of that preset, and its sky colour; empty and black for a preset the table does not reach.
    std::string atmosphereOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const;
    engine::Color atmosphereColorOf(Constants::PLANET_GRAPHICAL_PRESET pPreset) const;
    // The cloud template of that cycle; empty for NONE.
    std::string cloudViewOf(Constants::PLANET_CYCLE pCycle) const;

    // resources and bubbles
    // By resource type: the pictures of the sheet "icons_ressources", which rich text shows inline.
    std::vector<std::string> resourcesIcons;
    // The flying resource label's template in the object pool.
    std::string feedBackResource;
    // A slot bubble's icon by its reason (BUBBLE_INFO_STATES 0 .. 4).
    std::vector<std::string> bubbleStateIcons;
    // By species: the body a bubble shows when a building site waits for a worker.
    std::vector<std::string> npcBodySprites;
    // A slot bubble's back.
    std::string bubbleSprite;

    static constexpr std::string_view ICON_SHEET = "icons_ressources";
    static constexpr int RESOURCE_ICONS = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
    static constexpr int BUBBLE_STATE_ICONS = 5;
    static constexpr int NPC_BODIES = Constants::CIV_TYPES_MEMBER_COUNT - 1;

    // Empty for a type, state or species the table does not reach.
    std::string resourceIconOf(Constants::RESOURCE_TYPES pType) const;
    std::string bubbleStateIconOf(Constants::BUBBLE_INFO_STATES pState) const;
    std::string npcBodySpriteOf(Constants::CIV_TYPES pSpecies) const;
    // Hands the resource icons to the UI as the sheet "icons_ressources" (each loaded table does it again).
    void defineIconSheet() const;

public:
    // popups and screens
    // The tutorial pictures by TUTO_TYPES number (START last); the title's background.
    std::vector<std::string> tutoSprite;
    std::string titleBackground;
    static constexpr int TUTO_SPRITES = Constants::TUTO_TYPES_MEMBER_COUNT - 1;
    engine::Sprite tutoSpriteOf(Constants::TUTO_TYPES pTutoType) const;

public:
    // the title's choices
    // By SCENARIO_NAME: a scenario's icon, and its completed form. By RANK: the rank badge. By challenge group
    // (PACKID 0 .. 4): the card's background, and the one of scenarios outside the groups.
    std::vector<std::string> scenarioIcon;
    std::vector<std::string> scenarioIconCompleted;
    std::vector<std::string> rankIcon;
    std::vector<std::string> backgroundPacks;
    std::string defaultBackground;
    // The logo, the solar system drawn behind the menus, a menu button's face, the frame of a carousel's current
    // cell and the arrows that step the species.
    std::string titleLogo;
    std::string titleSolarSystem;
    std::string titleButton;
    std::string carouselFrame;
    std::string arrowNext;
    std::string arrowPrevious;

    static constexpr int SCENARIO_ICONS = Constants::SCENARIO_NAME_MEMBER_COUNT;
    static constexpr int RANK_ICONS = Constants::RANK_MEMBER_COUNT;
    static constexpr int PACK_BACKGROUNDS = 5;

    // Empty for what the lists do not reach; a group outside 0 .. 4 has the default background.
    std::string scenarioIconOf(Constants::SCENARIO_NAME pScenario, bool pCompleted) const;
    std::string rankIconOf(Constants::RANK pRank) const;
    std::string backgroundPackOf(Constants::PACKID pPack) const;

public:
    // ---- slots and structures ----
    // The pictures of one ground: its tile, its tile once nothing is left to mine, the decors behind a forest,
    // food and a mountain (by SLOT_NATURAL_STRUCTURE_TYPE; none on artificial ground), and the pictures a
    // deposit of each level-driven kind draws from.
    struct NaturalStructure {
        std::string SlotSprite;
        std::string EmptySlotSprite;
        std::vector<std::string> bgSlotSprite;
        std::vector<std::string> mountainSprite;
        std::vector<std::string> foodSprite;
        std::vector<std::string> treeSprite;
    };
    // By GROUND_TYPE.
    std::vector<NaturalStructure> naturalStructures;
    // Templates by STRUCTURE_NAMES, and each structure's pictures: a building's by level, a plain deposit's one.
    std::vector<std::string> structureViews;
    std::vector<std::vector<std::string>> structureSprites;
    // The animals' templates by GROUND_TYPE and the frames of their clip (none where nothing grazes).
    std::vector<std::string> AnimalsPrefab;
    std::vector<std::vector<std::string>> animalFrames;
    // Particle templates by GFX_TYPE and their particles' pictures.
    std::vector<std::string> GfxParticuleSystem;
    std::vector<std::string> gfxSprites;
    // The suits without and with SURVIVAL; tool pictures by the task table (an empty entry is a number no task
    // uses); tool object templates and their pictures.
    std::vector<std::string> spaceSuit;
    std::vector<std::string> spriteTool;
    std::vector<std::string> prefabTool;
    std::vector<std::string> toolObjectSprites;
    std::string structureDuringBuildSprite;
    // REC_SCULPTURE_1 .. REC_JEWEL_4.
    std::vector<std::string> recipeSpriteForStructure;
    std::vector<std::string> windRotor;
    // By type - 1 for a slot's resource group; empty until its art exists.
    std::vector<std::string> slotResourceIcons;
    std::vector<std::string> concretionSprites;
    std::string workerMarker;
    std::string slotHighlight;
    // Neutral, a place for the dragged civ, no place.
    std::vector<engine::Color> highlightColors;
    std::string gaugeBack;
    std::string gaugeFill;
    engine::Color feedBackColorBuild;
    engine::Material defaultSpriteMaterial;
    engine::Material whiteSpriteMaterial;
    engine::Material greenSoftSpriteMaterial;
    engine::Material redSpriteMaterial;
    engine::Material orangeSpriteMaterial;
    engine::Material yellowSpriteMaterial;
    engine::Material greenSpriteMaterial;
    engine::Material blueSpriteMaterial;

    static constexpr int GROUNDS = Constants::NUMBER_OF_PLANET_TYPES;
    static constexpr int STRUCTURES = Constants::NUMBER_OF_STRUCTURES;
    static constexpr int GFX = Constants::GFX_TYPE_MEMBER_COUNT;
    static constexpr int SPECIES = Constants::NUMBER_OF_CIV_TYPE;
    static constexpr int TOOL_SPRITES = 13;
    static constexpr int TOOL_OBJECTS = 6;
    static constexpr int RECIPE_SPRITES = 8;

    // Null or empty for what the table does not reach.
    const NaturalStructure* groundRow(Constants::GROUND_TYPE pGround) const;
    std::string structureViewOf(Constants::STRUCTURE_NAMES pName) const;
    const std::vector<std::string>& structureSpritesOf(Constants::STRUCTURE_NAMES pName) const;
    std::string animalsPrefabOf(Constants::GROUND_TYPE pGround) const;
    std::string gfxOf(Constants::GFX_TYPE pType) const;
    // A material preset by its name ("normal", "solidWhite", ... "softGreen"); throws on another.
    static engine::Material materialNamed(const std::string& pName);

public:
    // ring menus
    // By ring button kind (CIRCLE_MENU_BUTTON_TYPES): the icon of a menu button.
    std::vector<std::string> menuSlotSprites;
    // The home ring's central icons in pairs, the figure present then absent: humans, energy, pollution, shield,
    // ascension bonus, regeneration.
    std::vector<std::string> menuHomeResourceIcon;
    // The home ring's seventh figure, the planet's score, which every planet has.
    std::string homeScoreIcon;
    // By species: the big portrait of the species offered for sale.
    std::vector<std::string> bigSpriteFaction;
    // The ring's face, its background circle, the selection cursor and the hold gauge; the slot buttons.
    std::string ringButton;
    std::string ringBackgroundCircle;
    std::string ringCursor;
    std::string ringHoldRing;
    std::string scanSprite;
    std::string terraformSprite;
    std::string growSprite;
    std::string addCivSprite;

    static constexpr int MENU_SLOT_SPRITES = Constants::CIRCLE_MENU_BUTTON_TYPES_MEMBER_COUNT;
    static constexpr int HOME_RESOURCE_ICONS = 12;
    static constexpr int BIG_FACTION_SPRITES = Constants::NUMBER_OF_CIV_TYPE;

    // the title's species pages
    // By species: the emblem of a species' details; by GROUND_TYPE: the ground a species prefers, drawn big.
    std::vector<std::string> bigIconFaction;
    std::vector<std::string> bigSlotSprite;
    static constexpr int BIG_ICON_FACTIONS = Constants::NUMBER_OF_CIV_TYPE;
    static constexpr int BIG_SLOT_SPRITES = Constants::NUMBER_OF_PLANET_TYPES;
    // Empty for a species or ground the table does not reach.
    std::string bigIconFactionOf(Constants::CIV_TYPES pSpecies) const;
    std::string bigSlotSpriteOf(Constants::GROUND_TYPE pGround) const;

    // Empty for a kind, figure or species the table does not reach.
    std::string menuSlotSpriteOf(Constants::CIRCLE_MENU_BUTTON_TYPES pType) const;
    // Icon pIcon (0 .. 5) present or absent.
    std::string homeResourceIconOf(int pIcon, bool pPresent) const;
    std::string bigSpriteFactionOf(int pSpecies) const;

    // ---- hud ----
    // The popups' panel and the backdrop behind them; the cinematic bars' border.
    std::string popupPanel;
    std::string popupBackdrop;
    std::string cinematicBorder;
    // A resource cell of the bar, the cell carried by a drag, and the food trend's arrows.
    std::string resourceCell;
    std::string dragCell;
    std::string trendUp;
    std::string trendDown;
    // By tag bit position: a planet tag's icon, each its own shape. The task row's days-left icon.
    std::vector<std::string> tagSprite;
    std::string taskDaysLeft;
    static constexpr int TAG_SPRITES = Constants::NUMBER_OF_PLANET_TAG + 1;
    // Empty for a position the list does not reach.
    std::string tagSpriteOf(int pIndex) const;
    // The day clock's hourglass, which flashes as a day begins.
    std::string daysLeftIcon;
    // By victory option bit position: the objective's icon. An objective's gauge while filling, when reached, and
    // its empty part.
    std::vector<std::string> scenarioObjectiveSprite;
    static constexpr int OBJECTIVE_SPRITES = Constants::NUMBER_OF_VICTORY_OPTION + 1;
    std::string objectiveSpriteOf(int pIndex) const;
    std::string objectiveGaugeFill;
    std::string objectiveGaugeFull;
    std::string objectiveGaugeBack;

    // ---- end screens and bottom bar ----
    // The end screen's backgrounds, won and lost, and the rank's badge under its letter.
    std::string victoryBackground;
    std::string gameOverBackground;
    std::string rankBadge;
    // The bottom bar's back on the planet and on the map; its research, ascension and back buttons, the back
    // icon by where it leads (the map, a planet, a close); the info bar's arrow to the next planet (the previous
    // one turns it round).
    std::string bottomBar;
    std::string bottomBarMap;
    std::string researchButton;
    std::string ascensionButton;
    std::string backToMap;
    std::string backToPlanet;
    std::string backClose;
    std::string planetArrow;
    // ---- structure panel ----
    // Its sliced face; its tab by ButtonInfoUI::LOOK (normal, selected, inactive); the band behind a worker row,
    // the row's release button and the close button.
    std::string infoPanel;
    std::vector<std::string> infoTabs;
    std::string infoRow;
    std::string infoRelease;
    std::string infoClose;

    static constexpr int INFO_TAB_LOOKS = 3;
    // ---- research and ascension ----
    // By research type: its icon. A grid cell's tile, the frames of a closed and of an open research; the ascension
    // popup's ring, its track and its fill.
    std::vector<std::string> researchIcon;
    std::string researchTile;
    std::string researchLockedFrame;
    std::string researchOpenFrame;
    std::string ascensionGaugeBack;
    std::string ascensionGaugeFill;

    static constexpr int RESEARCH_ICONS = Constants::NUMBER_OF_RESEARCH_TYPES;
    // ---- encyclopedia ----
    // By notion, by category from ANIMALS, by achievement: their icons. The panel's back icons, its background,
    // an entry's header and the arrows of a collapsed and an expanded entry.
    std::vector<std::string> notionIcons;
    std::vector<std::string> encyclopediaCategoryIcons;
    std::vector<std::string> achievementIcons;
    std::string encyclopediaBackHistory;
    std::string encyclopediaBackHome;
    std::string encyclopediaBackClose;
    std::string encyclopediaBackground;
    std::string encyclopediaHeader;
    std::string encyclopediaArrowClosed;
    std::string encyclopediaArrowOpen;
    static constexpr int NOTION_ICONS = Constants::NUMBER_OF_ENCYCLOPEDIA_NOTIONS;
    static constexpr int ENCYCLOPEDIA_CATEGORY_ICONS = Constants::ENCYCLOPEDIA_CATEGORY_MEMBER_COUNT - 1;
    static constexpr int ACHIEVEMENT_ICONS = Constants::ACHIEVEMENTS_NUMBER;
    // Empty past the table's end.
    std::string iconAt(const std::vector<std::string> PrefabSO::*pList, int pIndex) const;
    // Empty for a type the table does not reach.
    std::string researchIconOf(Constants::RESEARCH_TYPES pType) const;
    // ---- resource blocks and crates ----
    // Template names of the object pool: a production or construction block, a bonus crate.
    std::string resourceBloc;
    std::string BonusResource;
    // A block's pictures: the plain one tinted by its type, the science and ascension blocks that rise; the crate.
    std::string blocDefaultSprite;
    std::string blocScienceSprite;
    std::string blocAscensionSprite;
    std::string crateSprite;
    // By resource type: a plain block's tint.
    std::vector<engine::Color> primaryResourceColor;
    // How blocks and crates are made and fly. Sizes are world units at scale 1, times in seconds of game time,
    // ranges [min, max] of whole numbers, both ends included.
    struct Blocs {
        // The burst split, largest first: quantity div divisor blocks of that scale, then the rest goes on.
        std::vector<int> divisors;
        std::vector<int> scales;
        // A block wider than this scale shows its resource's icon.
        int iconAboveScale = 0;
        float unit = 0;
        float mass = 0;
        float crateSize = 0;
        float crateMass = 0;
        float shrinkAfter = 0;
        float shrinkFor = 0;
        float lifetime = 0;
        float riseBy = 0;
        float riseFor = 0;
        std::array<int, 2> pushX{};
        std::array<int, 2> pushY{};
        std::array<int, 2> cratePushY{};
        std::array<int, 2> torque{};
        // A building's price throws quantity div constructionDivisor blocks, at most constructionMax, apart.
        int constructionDivisor = 0;
        int constructionMax = 0;
        int constructionScale = 0;
        float constructionInterval = 0;
        // The planet's pull: strength over distance times mass, every period.
        float gravityStrength = 0;
        float gravityPeriod = 0;
    };
    Blocs blocs;

    static constexpr int RESOURCE_COLORS = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
    static constexpr int BURST_STEPS = 6;

    // White for a type the table does not reach.
    engine::Color primaryResourceColorOf(Constants::RESOURCE_TYPES pType) const;

    // ---- map ----
    // A planet and its shadow by PLANET_MATRICE_TYPE; the picture of a planet the player cannot see.
    std::vector<std::string> miniPlanet;
    std::vector<std::string> miniPlanetShadow;
    std::string unknownPlanet;
    // Owner circles: the player's, and one per Faction::factionIndex (a later index takes the last).
    std::string circlePlayer;
    std::vector<std::string> circleFaction;
    // The shield, the range disc (radius 1 at scale 1), weapon icons of a kind the planet has or lacks, the fill
    // of the life and shield gauges over gaugeBack.
    std::string mapShield;
    std::string mapRange;
    std::string weaponOn;
    std::string weaponOff;
    std::string mapGaugeLife;
    std::string mapGaugeShield;
    // By SUN_TYPES, ASTEROID_TYPES and SOLAR_SYSTEM_BACKRGOUND_ELEMENT.
    std::vector<std::string> suns;
    std::vector<std::string> asteroidSprites;
    std::vector<std::string> solarSystemElementSprites;
    std::string miniPlanetSelector;
    std::string shipExhaust;
    std::string planetExplosion;
    std::string asteroidExplosion;
    // By PROJECTILE_TYPES: the shot, its explosion, and what the shot's template is made with.
    std::vector<std::string> projectileSprites;
    std::vector<std::string> missileExplodPrefab;
    struct Projectile {
        int baseDamage = 0;
        float lifeSpawn = 0;
        float mass = 1;
        float linearDamping = 0;
        float size = 0.3f;
    };
    std::vector<Projectile> projectiles;
    std::string attackSight;
    // The placement sight where a planet may be forged, and where it may not.
    std::string createPlanetSightGreen;
    std::string createPlanetSightRed;
    // The icons beside the map panel's and the banner's figures, by MAP_FIGURE.
    enum class MAP_FIGURE { TEMPERATURE, SUN_DISTANCE, WIND, LEVEL, COLONIES, RESEARCH, MILITARY, LIFE, RELATIONSHIP };
    std::vector<std::string> mapFigureIcons;
    // The map's background by SolarSystem::colorIndex, which the camera takes back after a war.
    std::vector<engine::Color> solarSystemCameraColors;
    static constexpr int MAP_COLOR_THEMES = 3;

    static constexpr int PLANET_KINDS = Constants::NUMBER_OF_PLANET_MATRICE_TYPE;
    static constexpr int SUNS = Constants::SUN_TYPES_MEMBER_COUNT;
    static constexpr int ASTEROIDS = Constants::NUMBER_OF_ASTEROID_TYPES;
    static constexpr int DECOR = Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT_MEMBER_COUNT;
    static constexpr int MAP_FIGURES = static_cast<int>(MAP_FIGURE::RELATIONSHIP) + 1;
    static constexpr int PROJECTILES = Constants::PROJECTILE_TYPES_MEMBER_COUNT;

    // Empty for what the lists do not reach.
    std::string miniPlanetOf(Constants::PLANET_MATRICE_TYPE pType) const;
    std::string miniPlanetShadowOf(Constants::PLANET_MATRICE_TYPE pType) const;
    std::string circleOfFaction(int pIndex) const;
    std::string sunOf(Constants::SUN_TYPES pType) const;
    std::string asteroidOf(Constants::ASTEROID_TYPES pType) const;
    std::string solarSystemElementOf(Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT pType) const;
    std::string mapFigureIconOf(MAP_FIGURE pFigure) const;
    // A template of no settings for a kind the list does not reach.
    Projectile projectileOf(Constants::PROJECTILE_TYPES pType) const;
    std::string projectileSpriteOf(Constants::PROJECTILE_TYPES pType) const;
    std::string projectileExplosionOf(Constants::PROJECTILE_TYPES pType) const;

private:
    // The blocks' own fields, beside their pictures: read into pRead (throwing on a bad entry) and checked.
    static void readPlanet(const Rows& pRow, PrefabSO& pRead);
    static void checkPlanet(const Rows& pRow, SheetDoubts& pDoubts);
    static void readResourcesAndBubbles(const Rows& pRow, PrefabSO& pRead);
    static void readMap(const Rows& pRow, PrefabSO& pRead);
    static void checkMap(const Rows& pRow, SheetDoubts& pDoubts);
    static void readSlotsAndStructures(const Rows& pRow, PrefabSO& pRead);
    static void checkSlotsAndStructures(const Rows& pRow, SheetDoubts& pDoubts);
    static void readBlocsAndCrates(const Rows& pRow, PrefabSO& pRead);
    static void checkBlocsAndCrates(const Rows& pRow, SheetDoubts& pDoubts);
};
