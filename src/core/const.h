// The constants and small enumerations that the game code and the scripts share.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/enum.h"
#include "base/object.h"

namespace kest {

// An enumerator without a number takes the one before it plus 1. A value put into the middle of a
// list therefore renumbers those after it, and plain numbers kept in scripts or data change their
// meaning.
class Const {
 public:
  // STATE_SKILLING is 3 and AI_MOVE 4, whereas AI_ACTION has SKILL as 1 and MOVE as 2, so neither
  // can be cast to the other.
  KEST_MEMBER_ENUM(EAIState, std::int32_t, AI_NONE, AI_IDLE, AI_DEAD, STATE_SKILLING, AI_MOVE);
  // The explicit numbers leave gaps: PREVIEW is 7 and BASIC 8, VIRTUAL 50 and ROBOT 51. The
  // numbers 1 to 6 name nothing.
  KEST_MEMBER_ENUM(EINSTANCE, std::int32_t, NONE, PREVIEW = 7, BASIC, VIRTUAL = 50, ROBOT, MAX_INST = 99);
  KEST_MEMBER_ENUM(EReactType, std::int32_t, NONE, DEFEND, DODGE, PARRY);
  KEST_MEMBER_ENUM(ECamp, std::int32_t, NONE, OWN, ENEMY);
  KEST_MEMBER_ENUM(LoongMoveType, std::int32_t, NONE, NORMAL, CLOCK_WISE, ANTI_CLOCK_WISE);
  KEST_MEMBER_ENUM(TurnType, std::int32_t, NORMAL, DONT_TURN);
  KEST_MEMBER_ENUM(AI_ACTION, std::int32_t, NONE, SKILL, MOVE);
  KEST_MEMBER_ENUM(DOLLY_CHANGE_SPEED_TYPE, std::int32_t, NONE, ADD, LV_UP, REMOVE);
  // Starts at 1, so a zero-initialised value is none of the kinds. MISSILE comes to 7.
  KEST_MEMBER_ENUM(BULLET_TYPE, std::int32_t, NORMAL = 1, LINE, CHASE, SUCKBLOOD, FOLLOW_OWNER, FIXED, MISSILE);
  // These are not scene ids: LOGIN is 2 here, which is the number of MAIN_SCENE_ID, while
  // LOGIN_SCENE_ID is 999.
  KEST_MEMBER_ENUM(SCENE_TYPE, std::int32_t, MAIN_CITY = 1, LOGIN, FIGHT, MAP);
  // NONE is 1 and not 0 as in ECamp, so a test against zero does not find it. Head to tail are 2
  // to 5.
  KEST_MEMBER_ENUM(LOONG_PART_TYPE, std::int32_t, NONE = 1, LOONG_PART_HEAD, LOONG_PART_NECK, LOONG_PART_BASE,
                   LOONG_PART_TAIL);
  KEST_MEMBER_ENUM(INST_RUN_STATUS, std::int32_t, STOP, RUNNING, PAUSE, FINISHING, RECOMBINATION);
  KEST_MEMBER_ENUM(FIGHT_CAMERA_STATUS, std::int32_t, NONE, CHASE_LOONG, HOLD_LOONG_Y, RECOMBINATION_DRAG);
  KEST_MEMBER_ENUM(LINE_RENDER_TYPR, std::int32_t, LINE = 1, ARC);
  KEST_MEMBER_ENUM(PART_TYPE, std::int32_t, RED = 1, YELLOW, BLUE);
  KEST_MEMBER_ENUM(WEAPON_PROPERTY, std::int32_t, WATER = 1, FIRE, WOOD);
  KEST_MEMBER_ENUM(CHAPTER_SKILL, std::int32_t, SWTICH_COLOR = 1, HP_RECOVER, SHOCK_WAVE, COLLIMATION, LV_UP_SKILL,
                   SEND_REWARD);
  KEST_MEMBER_ENUM(COLLIMATION_STATUS, std::int32_t, NONE, PREPARE, RUNNING, CD);
  // Has no value for "none": a zero-initialised field reads as RANGE_SKILL.
  KEST_MEMBER_ENUM(SKILL_TARGET_TYPE, std::int32_t, RANGE_SKILL, TARGET_SKILL);
  // Counts from 0, while PART_TYPE counts the same colours from 1. Cast directly, Yellow (1) would
  // become RED; the two differ by 1 throughout.
  KEST_MEMBER_ENUM(COLOR_PART_ID, std::int32_t, Red, Yellow, Blue);
  KEST_MEMBER_ENUM(LeftTime_Type, std::int32_t, AUTO, TOTAL, DDHHMM, HHMMSS, MMSS, HHMM);
  // Shares names with LeftTime_Type but not their numbers: DDHHMM is 5 here and 2 there, TOTAL 0
  // here and 1 there. MMSS is 4 in both.
  KEST_MEMBER_ENUM(DateTime_Type, std::int32_t, TOTAL, YYMMDD, MMDD, MMDDHHMM, MMSS, DDHHMM, UTC, LOCAL, UTC1, UTC2,
                   LOCAL1);

  // Scenes and running instances.
  static constexpr int LOGIN_SCENE_ID = 999;
  static constexpr int MAIN_SCENE_ID = 2;
  static constexpr int DEFAULT_SCENE_ID = 1;
  static constexpr int CITY_SCENE_ID = 9;
  static constexpr int CAR_SCENE_ID = 11;
  static constexpr int FIGHT_SCENE = 3;
  // Slot 3 lies 1500 from slot 0. At index 200 the distance is 100000, where a 32-bit float still
  // resolves steps of about 0.008; a larger offset or index makes positions coarser.
  static constexpr int SINGLE_RUN_INST_POS_OFFSET = 500;  // between the slots, along x
  static constexpr int MAX_RUN_INST_POS_INX = 200;

  // Bundles and folders.
  static constexpr const char* BUNDLE_FILE_FOUNT = "qv_";
  static constexpr const char* BUNDLE_FILE_SUFFIX = ".bundle";
  // Written out whole, like the two bundle names below, so a change to BUNDLE_FILE_FOUNT or
  // BUNDLE_FILE_SUFFIX does not reach them and has to be repeated here.
  static constexpr const char* FIRSTBUNDLE = "qv_0.bundle";
  static constexpr const char* SHARDER_BUNDLE_NAME = "qv_1aa355706e1767666124331a716c7890.bundle";
  static constexpr const char* BUILTINBUNDLE = "qv_388d33adeb7f579156ee4a0c86777760.bundle";
  static constexpr const char* DIR_BUNDLE = "BundlesNew";
  static constexpr const char* DIR_BUNDLE_IOS = "IOS";
  static constexpr const char* DIR_BUNDLE_ANDROID = "Android";
  static constexpr const char* DIR_BUNDLE_WIN = "Win";
  // The same text as DIR_BUNDLE_ANDROID. BUNDLE_INFO below names an android file as well, so a
  // change of platform touches both.
  static constexpr const char* PLATFORM_BUNDLE = "Android";
  static constexpr const char* BUNDLE_INFO = "Assets/Config/bundle_info_android.asset";
  static constexpr const char* AssetDir = "assets";
  static constexpr const char* DIR_STREAMING_BUNDLES = "assets/DynamicResBundles";
  static constexpr const char* UI_DIR = "ui";
  static constexpr const char* ExtName = "";
  static constexpr const char* VIDEO_PATH = "Video";
  // Ends with a slash, so a file name can follow directly. DIR_STREAMING_BUNDLES has none and
  // needs a separator.
  static constexpr const char* BUILDING_TEXTURE_PATH = "Assets/Big_art/Model/Building/Texture/";
  static constexpr const char* SHADOW_PATH_ = "Assets/Big_art/Effect/Common/Fight/old/shadow.prefab";
  static constexpr const char* CAR_HEAD = "Headstock01";
  static constexpr const char* SORTING_LAYER_EFFECT = "Effect";
  static constexpr const char* SORTING_LAYER_EFFECT_LOW = "EffectLow";
  static constexpr const char* SORTING_LAYER_NEAR_BACKGROUND = "Near Background";

  // Numbers.
  static constexpr float SCREEN_WIDTH = 10.8f;
  static constexpr float SCREEN_HEIGHT = 23.4f;
  // The halves are literals: 10.8 / 2 = 5.4 and 23.4 / 2 = 11.7. A new screen size has to be
  // entered here too.
  static constexpr float HALF_SCREEN_WIDTH = 5.4f;
  static constexpr float HALF_SCREEN_HEIGHT = 11.7f;
  // 0.7 of the full size: 10.8 * 0.7 = 7.56 and 23.4 * 0.7 = 16.38. Measured from the centre, the
  // first lies 2.16 beyond the edge at 5.4.
  static constexpr float OUT_SCREEN_WIDTH = 7.56f;
  static constexpr float OUT_SCREEN_HEIGHT = 16.38f;
  // An absolute tolerance, good for small values. From 1024 upwards neighbouring floats are at
  // least 0.00012 apart, so there it amounts to a test for equality.
  static constexpr float FLOAT_EPLISON = 0.0001f;
  // The inverse of the factor below: 1500 * 0.001 gives 1.5, and 1.5 * 1000 gives 1500. Since
  // 0.001 has no exact float form, truncating on the way back can lose 1.
  static constexpr float INT2FLOAT_MUL_FACTOR = 0.001f;
  static constexpr int FLOAT2INT_MUL_FACTOR = 1000;
  static constexpr int MAX_LOONG_PART_COUNT = 38;
  static constexpr int ALL_BINDING_FLAGS = 60;

  // Rows of the audio table.
  static constexpr int UI_OPEN_AUDIO_ID = 9012;
  static constexpr int UI_CLICK_AUDIO_ID = 9005;
  static constexpr int UI_CLOSE_AUDIO_ID = 9013;

  // The ids of the server's object properties.
  static constexpr int PROPERTY_ID_CUR_HP = 1;
  // The server uses the same numbers, so an id in use must keep its value. The runs are 1 to 15,
  // 101 to 108 and 1001 to 1016.
  static constexpr int PROPERTY_ID_HP = 2;
  static constexpr int PROPERTY_ID_CUR_ENERGY = 3;
  static constexpr int PROPERTY_ID_ENERGY = 4;
  static constexpr int PROPERTY_ID_ATK = 5;
  static constexpr int PROPERTY_ID_DEF = 6;
  static constexpr int PROPERTY_ID_ATKSP1 = 7;
  static constexpr int PROPERTY_ID_ATKSP2 = 8;
  static constexpr int PROPERTY_ID_ATKSP3 = 9;
  // Each DEFSP id is the ATKSP id of the same rank plus 3: for the second, 8 + 3 = 11.
  static constexpr int PROPERTY_ID_DEFSP1 = 10;
  static constexpr int PROPERTY_ID_DEFSP2 = 11;
  static constexpr int PROPERTY_ID_DEFSP3 = 12;
  static constexpr int PROPERTY_ID_BLOCK = 13;
  static constexpr int PROPERTY_ID_DMGADD = 14;
  static constexpr int PROPERTY_ID_DMGSUB = 15;
  static constexpr int PROPERTY_ID_LEVEL = 101;
  static constexpr int PROPERTY_ID_MOVESPEED = 102;
  static constexpr int PROPERTY_ID_MOVEACCEL = 103;
  static constexpr int PROPERTY_ID_ROTATESPEED = 104;
  static constexpr int PROPERTY_ID_SKILLS = 105;
  static constexpr int PROPERTY_ID_TALENTS = 106;
  static constexpr int PROPERTY_ID_AVATAR = 107;
  static constexpr int PROPERTY_ID_HPCOUNT = 108;
  static constexpr int PROPERTY_ID_OWNER = 1001;
  static constexpr int PROPERTY_ID_SLOT = 1002;
  static constexpr int PROPERTY_ID_UNITNO = 1003;
  static constexpr int PROPERTY_ID_HEROID = 1004;
  static constexpr int PROPERTY_ID_POWER = 1005;
  static constexpr int PROPERTY_ID_SEN = 1006;
  static constexpr int PROPERTY_ID_SOL = 1007;
  static constexpr int PROPERTY_ID_ROBOT_POS = 1008;
  static constexpr int PROPERTY_ID_ROBOT_SIDE = 1009;
  static constexpr int PROPERTY_ID_ROBOT_PROP1 = 1010;
  static constexpr int PROPERTY_ID_ROBOT_PROP2 = 1011;
  static constexpr int PROPERTY_ID_ROBOT_PROP3 = 1012;
  static constexpr int PROPERTY_ID_ROBOT_SDR = 1013;
  static constexpr int PROPERTY_ID_ROBOT_ID = 1014;
  static constexpr int PROPERTY_ID_ROBOT_DATA = 1015;
  static constexpr int PROPERTY_ID_PREVIEW_POS_X = 1016;
  // The name of the type in which each property travels.
  static const std::map<int, std::string> PROPERTY_DATA_TYPE;

  // Keyed by the colours that count from 0. A map is built at start-up, in no fixed order against
  // the statics of other source files, so no static initialiser may read it.
  static const std::map<COLOR_PART_ID, int> PART_COLORS;

  // These can be changed at run time.
  static std::string BUNDLE_FILE_FOLDER_DISK;
  static std::string BUNDLE_FILE_FOLDER_PACKAGE;
  static inline int G_FPS = 30;
  static inline int LIMIT_MAXPARTICE_COUNT = 3;
  static inline bool is_bundle = true;
  static inline bool is_show_rect_ = false;
  static inline float inst_end_loong_speed = 30;
  static inline float TEST_DRAG_DIST = 18;
  // Ends with a separator. It depends on where the package lies, so it is worked out at first use.
  static std::string& PROJECT_DIR();
  // Gives a copy, whereas PROJECT_DIR gives a reference through which a caller can change the
  // folder for everyone.
  static std::string PLATFORM_BUNDLE_DIR();

  static void describe(Class<Const>& c);
};

// The numbers of the render layers that scripts know by name, as `Layers`.
struct RenderLayers {
  // These are layer numbers, not masks. The mask of MONSTER is 1 << 9 = 512; the number 9 used as
  // a mask would select layers 0 and 3.
  static constexpr int DEFAULT = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int WATER = 4;
  static constexpr int UI = 5;
  static constexpr int MONSTER = 9;

  static void describe(Class<RenderLayers>& c);
};

// Marks a class that is to get no script binding.
struct DontGenAttribute {};

}  // namespace kest
