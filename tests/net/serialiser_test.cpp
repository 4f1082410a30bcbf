/*
 * Checks how messages and archives are laid out as bytes, in both directions. An inventor makes a
 * value and its expected bytes side by side for each registered class, and the serialiser has to
 * agree with both, while fixed byte strings pin the format itself. Further tests cover the limits
 * on counts and text, misuse of an archive, the cipher's key stream, and the same classes and
 * archives as scripts see them. Wherever a body is cut or lies about a length, reading must throw.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "base/json.h"
#include "devserver/bodies.h"
#include "net/archive/ctx.h"
#include "net/protocal_parse.h"
#include "net/protocol/instance_messages.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/login_messages.h"
#include "support/engine_test.h"
#include "support/lua_test.h"
#include "tables/translate_lan.h"

namespace kest {
namespace {

using namespace protocal;
using namespace std::string_literals;
using devserver::body_of;
using devserver::message_in;
using devserver::raw_body;
using testing::HasSubstr;

// Invents a message and lays out its bytes from the registry's field types alone, sharing no code with the serialiser.
class Inventor {
 public:
  // Grows with each record and is not cleared, so one inventor serves one message.
  Bytes bytes;
  // Set when a TMsg was laid out. A message with one can be read but not written, so the round
  // trip stops halfway.
  bool has_server_text = false;

  // Goes through the fields in the registry's order, which is also their order in the bytes.
  // Nested classes come back here through `single`.
  Value record(const TypeInfo& type) {
    ValueMap fields;
    for (const Field* field : type.data_fields()) fields.emplace_back(field->name, value_for(type, *field));
    return type.make_record(Value(std::move(fields)));
  }

 private:
  // Appends the number as it lies in memory, which matches the wire on a little-endian machine.
  // memcpy is used because the place need not be aligned for T.
  template <class T>
  T put(T number) {
    bytes.resize(bytes.size() + sizeof number);
    std::memcpy(&bytes[bytes.size() - sizeof number], &number, sizeof number);
    return number;
  }

  // Every byte of it differs from that of its neighbours, and the top bit is often set.
  template <class T>
  Value number() {
    // Serials 1 and 2 give true and 3 gives false, so both values occur.
    if constexpr (std::is_same_v<T, bool>) return put(++serial_ % 3 != 0);
    // A quarter is exact in binary, so the number survives float and double unchanged, and a
    // reader that took it for an integer would show.
    if constexpr (std::is_floating_point_v<T>) return to_value(put(static_cast<T>(++serial_ + 0.25)));
    // The cast keeps the low bytes of the product: serial 1 gives 0x15 as a uint8, 0x7C15 as a
    // uint16 and 0x7F4A7C15 as a uint32.
    return to_value(put(static_cast<T>(++serial_ * 0x9E3779B97F4A7C15U)));
  }

  template <class... T>
  Value number_of_type(const std::type_info& type) {
    // The fold tries each T in turn and calls `number` only for the one that matches, so just one
    // value is laid out. A type outside the list leaves the value nil and adds no bytes.
    Value made;
    ((type == typeid(T) ? void(made = number<T>()) : void()), ...);
    return made;
  }

  Value text() {
    // The first character takes three bytes in UTF-8, so a length counted in characters would be
    // wrong: with serial 1 the text has two characters but a length of 4.
    const std::string made = "文" + std::to_string(++serial_);
    put(static_cast<std::uint16_t>(made.size()));
    bytes.insert(bytes.end(), made.begin(), made.end());
    return made;
  }

  Value single(const std::type_info& type) {
    if (type == typeid(std::string)) return text();
    // On the wire this is a format text and then a count of arguments. The text must be laid out
    // first, and with a count of 0 it is read back as it stands.
    if (type == typeid(TMsg)) {
      has_server_text = true;
      const TMsg made = {text().to_string()};
      put<std::int8_t>(0);
      return to_value(made);
    }
    if (const TypeInfo* nested = find_type(type)) return record(*nested);
    return number_of_type<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                          std::uint64_t, float, double>(type);
  }

  // Finds what a list holds. For a list of classes the field's type does not say so directly, so
  // one empty map is stored in a default record and read back, and the element it has become names
  // its class. Lists other than the three kinds tested first must therefore hold registered
  // classes.
  static const std::type_info& element_type(const TypeInfo& owner, const Field& field) {
    if (field.is<UByteArray>()) return typeid(std::uint8_t);
    if (field.is<std::vector<std::int32_t>>()) return typeid(std::int32_t);
    if (field.is<std::vector<std::string>>()) return typeid(std::string);
    const Value probe = owner.make_default();
    field.set(probe, Value(ValueList{Value(ValueMap())}));
    return field.get(probe).items().at(0).get_if<Ref>()->type->cpp_type;
  }

  Value value_for(const TypeInfo& owner, const Field& field) {
    // A field is a list if its value in a default record is one.
    if (!field.get(owner.make_default()).is<Value::List>()) return single(*field.type);
    // The count goes out before the items, and `put` hands it back as the size of the list. With
    // two items, a wrong length for the first also spoils the second.
    ValueList items(put<std::uint16_t>(2));
    for (Value& item : items) item = single(element_type(owner, field));
    return Value(std::move(items));
  }

  std::uint64_t serial_ = 0;
};

TEST(NetSerialiser, EveryClassRoundTripsAndEveryShorterBodyIsRefused) {
  int messages = 0;
  for (const auto& entry : ProtocalParse::all()) {
    SCOPED_TRACE(entry.type->name);
    messages += entry.id ? 1 : 0;
    Inventor inventor;
    const Value message = inventor.record(*entry.type);

    Ar in = Ar::load(inventor.bytes);
    // Compared as JSON because the two records are separate objects and only their contents should
    // count.
    EXPECT_EQ(to_json(ProtocalParse::read(in, entry)), to_json(message));
    EXPECT_EQ(in.remaining(), 0U);

    Ar out = Ar::store();
    if (inventor.has_server_text) {
      // The bytes of such a message are still read above and cut short below. Only writing is
      // refused.
      EXPECT_THROW(ProtocalParse::write(out, message), NotSupportedError);
    } else {
      ProtocalParse::write(out, message);
      EXPECT_EQ(out.data(), inventor.bytes);
    }

    // Takes off one byte at a time down to an empty body. Each of these must throw, so no field
    // may quietly fall back to a default at the end of the data.
    for (Bytes cut = inventor.bytes; !cut.empty();) {
      cut.pop_back();
      Ar short_body = Ar::load(cut);
      EXPECT_THROW(ProtocalParse::read(short_body, entry), FormatError) << cut.size();
    }
  }
  // Of the 291 classes 243 have a message id, and the other 48 have none. These totals have to
  // change along with the registry, and they catch a class that fails to register.
  EXPECT_EQ(messages, 243);
  EXPECT_EQ(ProtocalParse::all().size(), 291U);
  EXPECT_EQ(enum_info<Protocal>().enumerators().size(), 399U);
}

TEST(NetSerialiser, MessagesAreTheseBytes) {
  // A body starts with its id, low byte first, so 0x2270 is 70 22. Texts and lists carry a 16-bit
  // count, and a text's count is in bytes: "é" has length 2. The double 2.5 ends in 04 40, and an
  // empty last field still takes the two bytes of its count.
  const std::pair<Bytes, Bytes> cases[] = {
      {body_of(PT_MAIL_LIST{}), {0x70, 0x22}},
      {body_of(PT_INST_CTRL_PROP_INT{0x0102030405060708, 9, 1, -1}),
       {0xDF, 0x20, 8, 7, 6, 5, 4, 3, 2, 1, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {body_of(PT_JOIN{7, -2, {{"os", "é"}}}),
       {0x04, 0x20, 7, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 2, 0, 'o', 's', 2, 0, 0xC3, 0xA9}},
      {body_of(ST_VITEM_UPDATE{{5, 2.5}}), {0xF1, 0x53, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x40}},
      {body_of(LC_TYPE_QUERY_STATUS{1, 0x80000000}), {0x87, 0x80, 1, 0, 0, 0, 0, 0, 0, 0x80}},
      {body_of(ST_CHAT_MSG_BROADCAST{{{3, -1, {}}}}), {0x48, 0x51, 1, 0, 3, 0, 0, 0, 0xFF, 0, 0}},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// 65535 is the largest count that fits, and the sizes add 2 bytes of id and 2 of count to the
// contents. A count of 65536 would wrap to 0, so it has to be refused.
TEST(NetSerialiser, WhatSixteenBitsCannotCountIsNotWritten) {
  EXPECT_EQ(body_of(ST_CLIENT_GM{std::string(65535, 'x')}).size(), 2U + 2 + 65535);
  EXPECT_THROW(body_of(ST_CLIENT_GM{std::string(65536, 'x')}), ArgumentError);
  EXPECT_EQ(body_of(ST_MAIL_READ{std::vector<std::int32_t>(65535)}).size(), 2U + 2 + 4 * 65535);
  EXPECT_THROW(body_of(ST_MAIL_READ{std::vector<std::int32_t>(65536)}), ArgumentError);
}

TEST(NetSerialiser, ACountIsCheckedAgainstTheBytesLeftBeforeAnythingIsMade) {
  Ar ar = Ar::store();
  // An empty record is two empty texts, 4 bytes, the least that one can take. The body is thus 2 +
  // 4000 bytes, just enough for its count of 1000.
  write_value(ar, std::vector<DEVICE_DATA>(1000));
  Bytes body = ar.data();
  std::vector<DEVICE_DATA> records;
  Ar shortest = Ar::load(body);
  read_value(shortest, records);
  EXPECT_EQ(records.size(), 1000U);

  body.pop_back();
  Ar cut = Ar::load(body);
  std::vector<DEVICE_DATA> none;
  EXPECT_THROW(read_value(cut, none), FormatError);
  // With 3999 bytes left the count cannot be met. That no capacity was reserved shows that the
  // check came before any allocation.
  EXPECT_EQ(none.capacity(), 0U);
}

TEST(NetSerialiser, ServerTextsAreTranslatedAndFormattedWithinLimits) {
  setting::TranslateLan::LoadTable(R"({"got": {"ChineseText": "{0} got {1}"}, "sword": {"ChineseText": "a sword"}})");
  // Lays out a kick message by hand, with the count given apart from the arguments, so that the
  // two can disagree.
  const auto text = [](const std::string& format, int count, const auto&... arguments) {
    const Bytes body = raw_body(Protocal::ST_KICK_PLAYER, 0, format, static_cast<std::int8_t>(count), arguments...);
    return message_in<ST_KICK_PLAYER>(body).msg.msg_;
  };
  // The format and the second argument are ids and get translated, while the plain "sword" stays
  // as it is. With a count of 0, below, the placeholders are left alone.
  EXPECT_EQ(text("$ID:got", 2, "sword"s, "$ID:sword"s), "sword got a sword");
  EXPECT_EQ(text("$ID:got", 0), "{0} got {1}");
  // Percent signs mean nothing here, and a byte that is not valid UTF-8 becomes the replacement
  // character.
  EXPECT_EQ(text("%s%n{0}", 1, "\xFF"s), "%s%n\uFFFD");
  EXPECT_THROW(text("{1}", 1, "a"s), FormatError);
  EXPECT_THROW(text("a", -1), FormatError);

  std::string repeating;
  // The format is 60000 bytes and fits its 16-bit length, but it would grow to 20000 * 60000 = 1.2
  // billion characters.
  for (int i = 0; i < 20000; ++i) repeating += "{0}";
  EXPECT_THROW(text(repeating, 1, std::string(60000, 'x')), FormatError);

  // Nor may short ids add up to more than a frame of text.
  setting::TranslateLan::LoadTable(R"({"tale": {"ChineseText": ")" + std::string(100000, 'x') + R"("}})");
  Ar ids = Ar::store();
  // Each id takes few bytes but stands for 100000 characters. Six come to 600000 and are allowed.
  // The seventh would make 700000 and is refused, so the archive adds up its texts across calls.
  for (int i = 0; i < 7; ++i) devserver::write_values(ids, "$ID:tale"s, std::int8_t{0});
  Ar in = Ar::load(ids.data());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(in.read_tmsg().size(), 100000U);
  EXPECT_THROW(in.read_tmsg(), FormatError);
}

TEST(NetArchive, RawValuesOffsetsAndMisuse) {
  Ar out = Ar::store();
  // A placeholder at offset 0, which `write_int_at` fills in once the rest is written.
  out.write_int(0);
  out.write_compress_pos_angle(1, 2, 90);
  out.write_int_degree(-45);
  out.write_buffer({0, 255});
  out.write_byte(2);
  out.write_int_at(-7, 0);
  // Only three bytes are left from this offset, and an int needs four. Patching must not make the
  // archive grow.
  EXPECT_THROW(out.write_int_at(1, out.size() - 3), ArgumentError);
  EXPECT_THROW(out.read_int(), StateError);

  Ar in = Ar::load(out.data());
  EXPECT_EQ(in.read_int(), -7);
  EXPECT_EQ(in.read_compress_pos_angle(), std::tuple(1.0f, 2.0f, 90.0f));
  EXPECT_EQ(in.read_int_degree(), -45);
  EXPECT_EQ(in.read_buffer(), (Bytes{0, 255}));
  // The byte was written as 2, so any value but 0 reads as true here.
  EXPECT_TRUE(in.read_boolean());
  EXPECT_THROW(in.read_byte(), FormatError);
  // Offsets from 0 to the size are accepted, and these two lie just outside.
  EXPECT_THROW(in.real_in(-1), FormatError);
  EXPECT_THROW(in.real_in(in.size() + 1), FormatError);
  in.real_in(0);
  // The failed call has still read its four length bytes, which is why the next one starts at the
  // float after them.
  EXPECT_THROW(in.read_buffer(), FormatError);  // of -7 bytes
  EXPECT_THROW(in.read_buffer(), FormatError);  // of as many as the bits of 1.0f say
  EXPECT_THROW(in.write_int(1), StateError);
  in.Dispose();
  EXPECT_THROW(in.read_int(), StateError);
}

// Short copies take other paths than long ones, so every length up to well past them is laid out and read back.
TEST(NetArchive, TextsAndBlocksOfEveryLengthKeepTheirNeighbours) {
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    const Bytes block(text.begin(), text.end());
    Ar out = Ar::store();
    // This byte and the 0xDD at the end are sentinels: a copy that runs over or falls short would
    // change or move them.
    out.write_ubyte(0xEE);
    out.write_string(text);
    out.write_buffer(block);
    out.write_ubyte(0xDD);

    // A text has a 16-bit length and a block a 32-bit one. Lengths stop at 40, so the low byte
    // alone holds them.
    Bytes expected{0xEE, static_cast<std::uint8_t>(length), 0};
    expected.insert(expected.end(), text.begin(), text.end());
    expected.insert(expected.end(), {static_cast<std::uint8_t>(length), 0, 0, 0});
    expected.insert(expected.end(), text.begin(), text.end());
    expected.push_back(0xDD);
    ASSERT_EQ(out.data(), expected) << length;

    Ar in = Ar::load(out.data());
    EXPECT_EQ(in.read_ubyte(), 0xEE);
    EXPECT_EQ(in.read_string(), text);
    EXPECT_EQ(in.read_buffer(), block);
    EXPECT_EQ(in.read_ubyte(), 0xDD) << length;
  }
}

TEST(NetArchive, TheKeyStreamRunsOnAcrossCalls) {
  Ctx cipher;
  cipher.init(0x12345678);
  // Enciphering zeros gives the key stream itself. The calls take 5 and 63 bytes, so the second
  // starts inside the first 64-byte block and ends inside the next. The eight bytes compared lie
  // four on each side of that border.
  Bytes stream(68);
  cipher.encode(std::span(stream).first(5));
  cipher.encode(std::span(stream).subspan(5));
  // Around the end of the first block, as `openssl enc -chacha20` gives it.
  EXPECT_EQ(Bytes(stream.begin() + 60, stream.end()), (Bytes{0x90, 0x8c, 0xf9, 0xe3, 0xf9, 0xc8, 0xfb, 0x9e}));
}

class NetScripts : public test::EngineTest {
 protected:
  lua::Environment scripts;
};

TEST_F(NetScripts, EveryClassIsConstructedSentAndReadByName) {
  ValueList sent;
  // Takes the place of the real sender, so that messages are kept here and can be compared.
  ProtocalConst::SEND = [&](const Value& message) { sent.push_back(message); };
  // Sends each message twice, by the class's own SEND with its fields as arguments and by building
  // the object and handing it to the common SEND. Both ways must take the fields in the order of
  // the registry.
  const Value resend = scripts
                           .run(R"(return function(name, fields, message)
    local values = {}
    for i, field in ipairs(fields) do values[i] = message[field] end
    Kest[name].SEND(table.unpack(values))
    Kest.ProtocalConst.SEND(Kest[name](table.unpack(values)))
  end)",
                                "test")
                           .at(0);
  for (const auto& entry : ProtocalParse::all()) {
    const Value message = Inventor().record(*entry.type);
    std::vector<std::string> fields;
    for (const Field& field : entry.type->fields) fields.push_back(field.name);
    resend.as<AnyDelegate>().call(to_values(entry.type->name, fields, message));
    ASSERT_EQ(sent.size(), 2U);
    // The exchange empties the list, so the next class again has to add exactly two.
    for (const Value& copy : std::exchange(sent, {})) {
      EXPECT_EQ(ProtocalParse::type_of_message(copy), &entry);
      EXPECT_EQ(to_json(copy), to_json(message));
    }
  }

  // A missing argument and a number too large for a byte are both refused, the second by the name
  // of its field. As the last check shows, neither sent anything.
  EXPECT_THAT(test::error_of(scripts, "Kest.PT_PING.SEND()"), HasSubstr("expected 1 arguments"));
  EXPECT_THAT(test::error_of(scripts, "Kest.PT_WANTED_FIGHT.SEND(256)"), HasSubstr("idx"));
  EXPECT_TRUE(test::runs(scripts, "assert(Kest.ST_RANK_THUMB_UP('a', {4, 200}).cnts[2] == 200)"));
  EXPECT_TRUE(sent.empty());
}

TEST_F(NetScripts, AnArchiveReadsOnlyTheFirstBytesItIsGiven) {
  // The length given decides where the data ends, not the string: zero bytes inside do not end it,
  // and the fifth byte, 255, is out of reach. After a failed read the size is unchanged.
  EXPECT_TRUE(test::runs(scripts, R"(
    local ar = Kest.Ar.load('\7\0\0\0\255', 4)
    assert(ar.loaded and ar.size == 4 and ar.data == '\7\0\0\0')
    assert(ar:read_int() == 7 and ar.offset == 4)
    assert(not pcall(function() return ar:read_byte() end), 'read the byte after the first 4')
    assert(ar.size == 4)

    local short = Kest.Ar.load('\7\0\9\9', 2)
    assert(not pcall(function() return short:read_int() end), 'read 4 bytes of 2')
    assert(Kest.Ar.load('abc', 0).size == 0 and Kest.Ar.load('abc', 3).data == 'abc')

    assert(Kest.Ar.READMSGSIGN == '$ID:' and Kest.Ar.READMSGSIGN_LENGTH == 4 and Kest.Ar.DLL == 'mirelnet'))"));
  EXPECT_EQ(Ar::READMSGSIGN, "$ID:");

  // A length outside the buffer is refused before anything is read, so no read can pass the buffer's end.
  for (const char* len : {"-1", "7"}) {
    const std::string error = test::error_of(scripts, std::string("Kest.Ar.load('abcdef', ") + len + "):read_int()");
    EXPECT_THAT(error, HasSubstr(std::string("len ") + len + " is outside a buffer of 6 bytes"));
  }
}

}  // namespace
}  // namespace kest
