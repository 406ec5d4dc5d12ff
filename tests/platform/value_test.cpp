/*
 * Checks the dynamic value type, its conversions between numbers, text, integers and booleans, and
 * the typed field set built on top of it. The conversion tests run tables of inputs against exact
 * results, so each rounding or spelling rule is pinned by a row. The array and object test works
 * on one set of values from start to end, and its later checks depend on the earlier pushes and
 * sets. The field test shows values being converted as they are stored, first one by one and then
 * from a whole record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.hpp"
#include "platform/fields.hpp"
#include "platform/value.hpp"

using namespace platform;

TEST(ValueTest, NumberToTextFollowsTheGamesPrintingRules) {
  struct Case {
    double in;
    const char* out;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Negative zero loses its sign, and 123456789012 prints in full although it exceeds 32 bits. On
  // the small side 0.000001 stays in plain decimals while 1.5e-7 takes an exponent without
  // padding; a large exponent carries a plus sign.
  for (Case c : {Case{0, "0"}, Case{-0.0, "0"}, Case{7, "7"}, Case{-12, "-12"}, Case{0.1, "0.1"}, Case{1.5, "1.5"},
                 Case{123456789012, "123456789012"}, Case{1e21, "1e+21"}, Case{1.5e-7, "1.5e-7"},
                 Case{0.000001, "0.000001"}, Case{nan, "NaN"}, Case{INFINITY, "Infinity"}, Case{1.0 / 3, "0.3333333333333333"}})
    EXPECT_EQ(numberToText(c.in), c.out) << c.in;
}

TEST(ValueTest, TextToNumberAcceptsOnlyWholeLiterals) {
  struct Case {
    const char* in;
    double out;  // NaN expected when out != out
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Blank text gives 0, not NaN, and spaces around a literal are ignored. Hex works unsigned, so
  // 0x1A is 16 + 10 = 26, but a sign before it gives NaN. A valid start such as 12abc does not
  // rescue the rest.
  for (Case c : {Case{"", 0}, Case{"  ", 0}, Case{" 42 ", 42}, Case{"-3.5", -3.5}, Case{"1e3", 1000}, Case{".5", 0.5},
                 Case{"0x1A", 26}, Case{"-0x10", nan}, Case{"Infinity", INFINITY}, Case{"12abc", nan}, Case{"abc", nan}, Case{"1e", nan},
                 Case{".", nan}, Case{"--1", nan}}) {
    double got = textToNumber(c.in);
    // NaN is unequal to itself, so an equality check could not pass for these rows.
    if (std::isnan(c.out))
      EXPECT_TRUE(std::isnan(got)) << c.in;
    else
      EXPECT_DOUBLE_EQ(got, c.out) << c.in;
  }
}

TEST(ValueTest, IntConversionTruncatesTowardZeroAndWraps) {
  struct Case {
    Value in;
    int32_t out;
  };
  // Wrapping is modulo 2^32: 4294967297 is 2^32 + 1 and leaves 1, while 2147483648 is 2^31 and
  // lands on INT32_MIN. Text goes through its number first, so "7.8" gives 7 and "junk", having
  // none, gives 0.
  std::vector<Case> cases = {{Value(2.9), 2},           {Value(-2.9), -2},
                             {Value("7.8"), 7},         {Value(), 0},
                             {Value::null(), 0},        {Value(true), 1},
                             {Value(4294967297.0), 1},  {Value(2147483648.0), INT32_MIN},
                             {Value("junk"), 0},        {Value(std::numeric_limits<double>::quiet_NaN()), 0}};
  for (auto& c : cases) EXPECT_EQ(c.in.toInt(), c.out) << c.in.describe();
}

TEST(ValueTest, TruthinessAndTextForms) {
  EXPECT_FALSE(Value().toBoolean());
  EXPECT_FALSE(Value("").toBoolean());
  EXPECT_TRUE(Value("0").toBoolean());
  EXPECT_FALSE(Value(std::numeric_limits<double>::quiet_NaN()).toBoolean());
  EXPECT_TRUE(Value::array().toBoolean());
  // Undefined and null elements leave an empty slot between the commas, although a lone undefined
  // value prints as a word.
  EXPECT_EQ(Value::array({1, Value(), "a", Value::null(), 2.5}).toText(), "1,,a,,2.5");
  EXPECT_EQ(Value().toText(), "undefined");
  EXPECT_EQ(Value::uint(4000000000u).toText(), "4000000000");
}

TEST(ValueTest, ArraysAndObjectsAreSharedByReference) {
  Value a = Value::array({1, 2});
  Value b = a;
  b.push(3);
  EXPECT_EQ(a.length(), 3u);
  EXPECT_TRUE(a.sameRef(b));
  Value c = a.copyArray();
  c.push(4);
  EXPECT_EQ(a.length(), 3u);
  EXPECT_FALSE(a == c) << "strict equality of arrays is identity";

  Value o = Value::object();
  o.set("z", 1);
  o.set("a", 2);
  o.set("m", 3);
  o.set("z", 9);
  EXPECT_EQ(o.keys(), (std::vector<std::string>{"z", "a", "m"})) << "insertion order, overwrite keeps place";
  EXPECT_TRUE(o.get("missing").isUndefined());
  EXPECT_FALSE(o.get("missing").present());
  o.set("n", Value::null());
  EXPECT_TRUE(o.has("n"));
  // A null entry counts as an existing key yet is not present, so has() and present() answer
  // different questions.
  EXPECT_FALSE(o.get("n").present());
  EXPECT_TRUE(o.erase("a"));
  EXPECT_EQ(o.keys(), (std::vector<std::string>{"z", "m", "n"}));
  EXPECT_EQ(o.get("m").toInt(), 3);

  // The array holds 1, 2, 3 here, so writing index 5 grows it to six elements and leaves 3 and 4
  // undefined.
  a.setAt(5, "x");
  EXPECT_EQ(a.length(), 6u);
  EXPECT_TRUE(a.at(4).isUndefined());
  EXPECT_EQ(a.indexOf(Value(2.0)), 1) << "numbers compare by value";
  EXPECT_THROW(Value(3).push(1), RuntimeError);
}

TEST(FieldSetTest, FieldsConvertToTheirTypeAndRestoreWalksTheDeclaredList) {
  FieldSet f;
  f.declareInt("puzzle4");
  f.declareBoolean("collected");
  f.declareInt("timeCount");
  f.set("puzzle4", 2.7);
  f.set("collected", "yes");
  EXPECT_EQ(f.get("puzzle4").kind(), Value::Kind::Int);
  EXPECT_EQ(f.getInt("puzzle4"), 2);
  EXPECT_TRUE(f.getBoolean("collected"));
  EXPECT_THROW(f.set("puzzle99", 1), RuntimeError);
  EXPECT_THROW(f.get("puzzle99"), RuntimeError);

  // Restoring converts as set() does: -3.9 truncates to -3 and the text "61" becomes 61. The
  // undeclared key "other" is passed over, where set() would throw for it.
  Value record = Value::object({{"puzzle4", -3.9}, {"timeCount", "61"}, {"other", 5}});
  f.restore(record);
  EXPECT_EQ(f.getInt("puzzle4"), -3);
  EXPECT_FALSE(f.getBoolean("collected")) << "absent key gives false";
  EXPECT_EQ(f.getInt("timeCount"), 61);
  std::vector<std::string> order;
  for (const auto& field : f.all()) order.push_back(field.name);
  EXPECT_EQ(order, (std::vector<std::string>{"puzzle4", "collected", "timeCount"}));
}
