// The tables that describe what is shown and heard. A row's field order is its order in the binary form.
#pragma once

#include "tables/table.h"

namespace kest::setting {

// Units, weapons and scenes refer to these rows by `Id`, so renumbering a row means changing those
// tables too.
struct ModelInfoRow {
  std::int32_t Id = 0;
  std::string Name;
  std::string Path;
  // The entries are texts while `color` has integer keys, so the first one must be parsed before
  // the lookup.
  std::vector<std::string> HurtColor;  // four entries, the first a `color` key; else there is no hurt flash
  std::int32_t sortingOrder = 0;
  std::vector<float> HudFontArea;
  float Scale = 0;  // 0 keeps the template's
  KEST_FIELDS(Id, Name, Path, HurtColor, sortingOrder, HudFontArea, Scale);
};
struct model_info : TableOf<model_info, std::int32_t, ModelInfoRow> {};

struct SfxInfoRow {
  std::int32_t Id = 0;
  std::string note;
  // Not the key, so nothing prevents two rows from sharing a name; `get_id` then answers with the
  // later one.
  std::string name;
  std::string path;
  std::string birthEffectName;
  std::string deathEffectName;
  std::string mount;
  std::int32_t loop = 0;
  std::vector<float> local_offset;
  float local_scale = 0;
  std::int32_t batch = 0;
  std::int32_t sorting_layer = 0;
  std::int32_t is_line_sfx = 0;
  std::int32_t bind_type = 0;
  std::int32_t bind_position = 0;
  std::int32_t bind_rotation = 0;
  std::int32_t bind_scale = 0;
  // This flag and the next take one byte each, whereas `is_line_sfx` and the other integer
  // switches take four. Changing a column from one kind to the other shifts everything read after
  // it by three bytes.
  bool add_camera_stack = false;
  bool close_frame_play = false;
  KEST_FIELDS(Id, note, name, path, birthEffectName, deathEffectName, mount, loop, local_offset, local_scale, batch,
              sorting_layer, is_line_sfx, bind_type, bind_position, bind_rotation, bind_scale, add_camera_stack,
              close_frame_play);
};
struct sfx_info : TableOf<sfx_info, std::int32_t, SfxInfoRow> {
  // The id of the last row with this name, among the rows present at the first call; else an error line and 0.
  static std::int32_t get_id(std::string_view name);
};

// The columns mix `id` and `Path` styles of spelling. Scripts see the fields under these names, so
// tidying them would break access by name.
struct SceneInfoRow {
  std::int32_t id = 0;
  std::string Path;
  std::string name;
  std::int32_t sceneType = 0;
  std::int32_t sceneMusic = 0;   // an `audio_info` key
  std::int32_t scenePrefab = 0;  // a `model_info` key
  KEST_FIELDS(id, Path, name, sceneType, sceneMusic, scenePrefab);
};
struct scene_info : TableOf<scene_info, std::int32_t, SceneInfoRow> {};

struct AudioInfoRow {
  std::int32_t id = 0;
  std::string path_;
  std::string audio_bank_;
  // The underscore is needed here, because `using` alone is a C++ keyword.
  std::int32_t using_ = 0;  // the sound plays only above 0
  KEST_FIELDS(id, path_, audio_bank_, using_);
};
struct audio_info : TableOf<audio_info, std::int32_t, AudioInfoRow> {};

// Unlike the other rows in this header, this one holds no id. Code that needs the key later must
// keep it beside the row. The four floats take 16 bytes.
struct ColorRow {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  KEST_FIELDS(r, g, b, a);
};
struct color : TableOf<color, std::int32_t, ColorRow> {
  // The numbers are written out and have a gap between 3 and 11, so a name added in the gap leaves
  // the others unchanged.
  KEST_MEMBER_ENUM(Color_Enum, std::int32_t, DEFAULT_WHITE = 0, COMMON_RED = 1, COMMON_GREEN = 2, COMMON_YELLOW = 3,
                   QUALITY_1 = 11, QUALITY_2 = 12, QUALITY_3 = 13, QUALITY_4 = 14, QUALITY_5 = 15, QUALITY_6 = 16);
};

// Flags of one byte stand among integers of four. With empty texts and lists a row takes 52 bytes:
// two for the texts, eight for the list counts, six for the flags and 36 for the nine integers.
struct UIPanelDataRow {
  std::int32_t Id = 0;
  std::string Path;
  std::string Add_Script;
  bool Global = false;
  bool CloseDestroy = false;
  bool ForbidETScale = false;
  bool FullUI = false;
  std::int32_t PlayTipsId = 0;
  std::int32_t BreakWeakGuide = 0;
  std::vector<std::string> AssociesPanels;
  std::int32_t FuncUnlockId = 0;
  std::vector<std::string> RegistMoneys;
  bool PlayAudio = false;
  std::int32_t UTCTimeType = 0;
  std::int32_t IsStatic = 0;
  std::int32_t Layer = 0;
  std::int32_t IsCloseBottomUI = 0;
  std::int32_t IsClickBgClose = 0;
  bool IsShowRole = false;
  KEST_FIELDS(Id, Path, Add_Script, Global, CloseDestroy, ForbidETScale, FullUI, PlayTipsId, BreakWeakGuide,
              AssociesPanels, FuncUnlockId, RegistMoneys, PlayAudio, UTCTimeType, IsStatic, Layer, IsCloseBottomUI,
              IsClickBgClose, IsShowRole);
};
struct UIPanelData : TableOf<UIPanelData, std::int32_t, UIPanelDataRow> {
  // The values count up from `None` = 0, so `SignIn` is 1 and `SelectServerWnd` is 2. A name
  // inserted in the middle would renumber all later panels; add new ones at the end.
  KEST_MEMBER_ENUM(UI_PANEL, std::int32_t, None, SignIn, SelectServerWnd, MainViewPanel, CustomGMUIPanel, WaitingWnd,
                   Transition, GuideUI, ResourceMessageBar, Tip, FightMainPanel, CommonTipsPanel, TipsPanel,
                   PauseUIPanel, WinUIPanel, LoseUIPanel, RoleUIPanel, EquipListUIPanel, EquipInfoUIPanel,
                   EquipRiseUIPanel, EquipMixUIPanel, ItemTips, ClickEffectUIPanel, DoubleCheck, ShopPanel,
                   BattleSpeedUpUIPanel, RewardUIPanel, EquipTipsUIPanel, HomeUIPanel, BagPanel, BagTipsPanel,
                   BodyUIPanel, BodyTipsUIPanel, HangUpPanel, HangUpInfo, MapUIPanel, SkillListUIPanel,
                   SkillPreviewPanel, SkillUIPanel, CommonTransition, AreaUIPanel, SkillUnlockPanel, TaskPanel,
                   MapBattlePanel, ChatMainUI, RiddleUIPanel, SkillListPanel, EquipmentItemTipsPanel, GuideEntryPanel,
                   FortressBattlePanel, NPCDiaUIPanel, RewardBattlePanel, BlackBoxPanel, BlackBoxInfo, BgPanel, HudFont,
                   MailUIPanel, FortressWinPanel, FightUpPanel, FlyWord, SettingPanel, NoticeUIPanel, Questionaire,
                   Community, BodyLevelTipsUIPanel, RankUIPanel, SkillMixPanel, RankTipsUIPanel, ItemTipsPanel,
                   TitleUpPanel);
};

struct GpuEvaluateRow {
  std::int32_t id = 0;
  std::string Name;
  std::int32_t DefaultLevel = 0;
  std::vector<std::string> Level1;
  std::vector<std::string> Level2;
  std::vector<std::string> Level3;
  // Moving this before `Level1` to look tidy would break reading: the four lists have the same
  // type, so the data's `Level1` would land in `Level0` without any error, and the others would
  // shift likewise.
  std::vector<std::string> Level0;  // stored last
  KEST_FIELDS(id, Name, DefaultLevel, Level1, Level2, Level3, Level0);
};
struct GpuEvaluate : TableOf<GpuEvaluate, std::int32_t, GpuEvaluateRow> {};

}  // namespace kest::setting
