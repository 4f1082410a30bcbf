/*
 * Describes the tables and their helper types to the runtime, so that scripts can reach rows,
 * texts and lookups by name. The base `Table` comes first, then one generic description for each
 * table, then the enums and helper types. The extra members come last because they are added to
 * types that the earlier steps have registered. Message texts and parameter names become static
 * properties that are worked out each time they are read.
 */
#include "tables/classes.h"

#include "base/describe.h"
#include "base/text.h"
#include "tables/all_tables.h"
#include "tables/language_config.h"
#include "tables/mat_render_info.h"
#include "tables/settings_extension.h"
#include "tables/table_loader_system.h"

namespace kest {

// The two directions differ: reading a column gives its display text, while a string coming in is
// taken as the text's id. A value that is read and written back therefore stores the shown text as
// an id.
template <>
struct Convert<setting::TranslatedText> {
  static Value to(const setting::TranslatedText& column) { return column.text(); }
  static setting::TranslatedText from(const Value& id) { return {id.as<std::string>()}; }
  static Fit fit(const Value& id) { return Convert<std::string>::fit(id); }
};

namespace {

using namespace setting;

void describe_table_base() {
  register_class<Table>();
  Class<Table> c;
  KEST_OPERATIONS(c, set_current_language_type, get_current_language_type, LoadTableFromJson, GetTableJson,
                  GetTableJsonByKey, ClearTableData);
  c.operation("LoadTableFromBinary",
              [](std::string_view name, const Bytes& bytes) { Table::LoadTableFromBinary(name, bytes); });
}

// `pkg[key]` and `data[key]` fetch one row; `pairs(data)` walks them all.
template <class T>
void describe_table() {
  register_class<typename T::DataStruct>(T::table_name() + ".DataStruct");
  register_class<T>().name_space = "KestSetting";
  Class<T> c;
  // Both names lend `T::pkg`, so a script's `data` is the table object and not the map `T::data`,
  // which `Count` and `entries` read.
  c.property("pkg", [] { return borrow(T::pkg); });
  c.property("data", [] { return borrow(T::pkg); });
  c.property("Count", [](const T&) { return static_cast<std::int32_t>(T::data.size()); });
  c.operation("Item", [](const T& table, typename T::KeyView key) { return table[key]; });
  c.operation("entries", [](const T&) { return to_value(T::data); });
  c.operation("LoadBinaryTable", [](const Bytes& bytes) { T::LoadBinaryTable(bytes); });
  KEST_OPERATIONS(c, LoadTable, GetTableJson, GetTableJsonByKey);
}

// A static property whose getter is told which one it is. `subject` must last for the run.
template <auto kGet, class Subject>
void add_computed_property(TypeInfo& type, std::string_view name, const Subject& subject) {
  // `kGet` is a template argument, so the getter carries nothing but the subject's address. That
  // address is followed at each read, long after this call has returned.
  Field& field = type.fields.emplace_back();
  field.name = name;
  field.type = &typeid(std::string);
  field.is_static = true;
  field.getter.emplace().function = detail::erase_pointer(static_cast<const void*>(&subject));
  field.getter->invoke = [](const ErasedPointer& erased, Arguments) -> Value {
    return kGet(*static_cast<const Subject*>(detail::restore_pointer<const void*>(erased)));
  };
}

std::string message_text(const EnumInfo::Enumerator& id) {
  return Messages::text(static_cast<Messages::EMessageID>(id.value));
}

void describe_message_texts() {
  for (const auto& id : enum_info<Messages::EMessageID>().enumerators()) {
    // The property keeps the address of `id`, so the loop must bind a reference to the stored
    // enumerator and not a copy. `NotValidMessageID` is what `get_ukey_int` returns for an unknown
    // name.
    if (id.name != "NotValidMessageID") add_computed_property<message_text>(type_of<Messages>(), id.name, id);
  }
}

std::string parameter_name(const std::string& listed) { return std::string(trim(listed)); }

template <class T>
void describe_parameter_names() {
  // Static because each property points at its element. The elements keep their spaces: "a, b"
  // gives a property `b` whose subject is " b", and `parameter_name` trims it again on reading.
  static const std::vector<std::string> names = split(T::kNames, ',');
  for (const std::string& name : names) add_computed_property<parameter_name>(type_of<T>(), trim(name), name);
}

void describe_extra_members() {
  Class<unit>().operation("get_data", &unit::get_data);
  Class<sfx_info>().operation("get_id", &sfx_info::get_id);
  Class<mat_render_info>().property("data", &mat_render_info::data);
  Class<TranslateLan> texts;
  KEST_OPERATIONS(texts, get_translate_language, get_curName_tex, clear_caches);
  KEST_MEMBERS(texts, IS_OPEN_LANGUAGE_CHECK);
  Class<MessagesExtension> messages;
  KEST_OPERATIONS(messages, get_data_text, get_ukey_int);
  describe_message_texts();
  describe_parameter_names<func_para>();
  describe_parameter_names<func_para_order>();
}

}  // namespace

void register_table_classes() {
  // Makes a repeated call harmless; without it the computed properties would be appended a second
  // time.
  if (type_of<Table>().registered) return;
  describe_table_base();
  for_each_table([]<class T>(const T&) { describe_table<T>(); });
  register_classes<void, engine::DeviceLanguage, color::Color_Enum, UIPanelData::UI_PANEL, Messages::EMessageID,
                   MessagesExtension, MatRenderQueueItem, mat_render_info, SettingsExtension, LanguageConfig>();
  register_class<TableLoaderSystem, ICoreSystem>();
  describe_extra_members();
}

}  // namespace kest
