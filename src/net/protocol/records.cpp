/*
 * Registers every record type declared in records.h with the catalogue it is given, naming the
 * types as template arguments in groups that follow the header's sections.
 */
#include "net/protocol/records.h"

#include "net/protocol/catalogue.h"

namespace kest::protocal {

void add_records(Catalogue& catalogue) {
  add<ZONE, SERVER, NOTICE, DEVICE_DATA, POPUP_INFO, CLIENT_URL>(catalogue);
  add<ITEM, ITEM_BAG, ITEM_CHANGE, ITEM_DEL, ITEM_BAG_PACK, SHOW_ITEM, redpoint>(catalogue);
  add<MAIL_INFO, DIALOG_BTN, channel, chatmsg>(catalogue);
  add<TASK, TASK_TIME, ACHIEVEMENT>(catalogue);
  // hero_data stands before the records it nests, so a place in this list says nothing about
  // dependencies.
  add<hero_data, hero_slot_item, hero_prop, hero_equipment_item, skill_slot_info, hero_skill_group, skill_info,
      condition_info, skill_slot_condition_info, SPINE_SKILL_GENE, DUMMY_SKILL_GENE, EQUIPMENT_SLOT>(catalogue);
  add<INST_PLAYER_DATA, INST_UNIT_DATA, INST_UNIT_SKILL, WANTED_INFO>(catalogue);
  add<ROBOT_INFO, ROBOT_DROP, ROBOT_TRAINING_REWARD>(catalogue);
  add<PROD_BUILDING, SMALL_ORDER, BIG_ORDER, SHOP, SHOP_GRID, CITY_AREA_INFO, INVEST_INFO, blackbox_group_info,
      blackbox_info>(catalogue);
}

}  // namespace kest::protocal
