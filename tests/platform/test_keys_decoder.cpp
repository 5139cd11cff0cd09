// Terminal bytes to key codes and mouse events.
#include <gtest/gtest.h>

#include <vector>

#include "platform/key_decoder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using TimePoint = KeyDecoder::TimePoint;

std::vector<KeyCode> decode(std::string_view bytes) {
  KeyDecoder d;
  const TimePoint t0{};
  d.feed(bytes, t0);
  d.expire(t0 + 1s);
  std::vector<KeyCode> keys;
  while (d.has_event()) keys.push_back(d.take_event().key);
  return keys;
}

struct KeyCase {
  std::string_view bytes;
  std::vector<KeyCode> keys;
};

TEST(KeyDecoder, DecodesTheKeysTheScreensUse) {
  const KeyCase cases[] = {
      {"\r", {kEnterKey}},
      {"\n", {kCtrlEnterKey}},
      {"\t", {kTabKey}},
      {"\x1b[Z", {kShiftTabKey}},
      {"\x7f", {kBackspaceKey}},
      {"\x08", {kBackspaceKey}},
      {"\x1b", {kEscKey}},
      {"\x1b\x1b", {kEscKey, kEscKey}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D", {kUpKey, kDownKey, kRightKey, kLeftKey}},
      {"\x1bOA", {kUpKey}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~", {kHomeKey, kEndKey, kHomeKey, kEndKey}},
      {"\x1b[2~\x1b[3~", {kInsKey, kDelKey}},
      {"\x1b[5~\x1b[6~", {kPgUpKey, kPgDnKey}},
      {"\x1b[5;5~\x1b[6;5~", {kCtrlPgUpKey, kCtrlPgDnKey}},
      {"\x1b[1;5H", {kCtrlHomeKey}},
      {"\x1bOP\x1b[11~\x1b[[A", {kF1Key, kF1Key, kF1Key}},
      {"\x1b[24~", {function_key(12)}},
      {"\x1b"
       "d\x1b"
       "D\x1b"
       "1",
       {alt_key('D'), alt_key('D'), alt_key('1')}},
      {"\x1bO", {alt_key('O')}},  // nothing after it in time: Alt+Shift+O
      {"ab 7", {'a', 'b', ' ', '7'}},
      {"\x03", {ctrl_key('C')}},
      // Characters beyond ASCII, a broken UTF-8 sequence and control bytes
      // that are no key: each one character without a key code.
      {"\xc3\xa9x\xf0\x9f\x98\x80", {kOtherCharKey, 'x', kOtherCharKey}},
      {"\xc3x\xa9", {kOtherCharKey, 'x', kOtherCharKey}},
      {std::string_view("\x00\x1c", 2), {kOtherCharKey, kOtherCharKey}},
      {"\x1b[99~", {}},  // unknown sequences are dropped whole
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.keys) << "bytes: " << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheEscapeDelay) {
  KeyDecoder d;
  const TimePoint t0{};
  d.feed("\x1b", t0);
  EXPECT_FALSE(d.has_event());
  EXPECT_TRUE(d.pending());
  d.expire(t0 + KeyDecoder::kEscapeDelay / 2);
  EXPECT_FALSE(d.has_event());
  // The rest of a sequence arriving in time makes it one key.
  d.feed("[A", t0 + 10ms);
  ASSERT_TRUE(d.has_event());
  EXPECT_EQ(d.take_event().key, kUpKey);
  EXPECT_FALSE(d.pending());

  d.feed("\x1b", t0 + 100ms);
  d.expire(t0 + 100ms + KeyDecoder::kEscapeDelay);
  ASSERT_TRUE(d.has_event());
  EXPECT_EQ(d.take_event().key, kEscKey);
}

TEST(KeyDecoder, MouseReportsGiveClicksAndDoubleClicks) {
  KeyDecoder d;
  const TimePoint t0{};
  d.feed("\x1b[<0;10;5M\x1b[<0;10;5m", t0);  // press and release
  ASSERT_TRUE(d.has_event());
  InputEvent e = d.take_event();
  EXPECT_EQ(e.kind, InputEvent::Kind::kMouse);
  EXPECT_EQ(e.row, 5);
  EXPECT_EQ(e.column, 10);
  EXPECT_FALSE(e.double_click);
  EXPECT_FALSE(d.has_event());  // the release is no event

  d.feed("\x1b[<0;10;5M", t0 + 200ms);
  e = d.take_event();
  EXPECT_TRUE(e.double_click);
  // A third quick press starts a new click rather than a second double.
  d.feed("\x1b[<0;10;5M", t0 + 300ms);
  EXPECT_FALSE(d.take_event().double_click);
  // Too late, or on another cell: a plain click.
  d.feed("\x1b[<0;10;5M", t0 + 2s);
  EXPECT_FALSE(d.take_event().double_click);
  d.feed("\x1b[<0;11;5M", t0 + 2100ms);
  EXPECT_FALSE(d.take_event().double_click);

  // Other buttons give nothing; the wheel scrolls like Up and Down.
  d.feed("\x1b[<2;1;1M\x1b[<64;1;1M\x1b[<65;1;1M", t0 + 3s);
  EXPECT_EQ(d.take_event().key, kUpKey);
  EXPECT_EQ(d.take_event().key, kDownKey);
  EXPECT_FALSE(d.has_event());

  // X10 form: ESC [ M, then button, column and row, each plus 32.
  d.feed("\x1b[M *%", t0 + 4s);
  e = d.take_event();
  EXPECT_EQ(e.kind, InputEvent::Kind::kMouse);
  EXPECT_EQ(e.column, 10);
  EXPECT_EQ(e.row, 5);
}

TEST(KeyDecoder, SequencesSplitAcrossReadsAreJoined) {
  KeyDecoder d;
  const TimePoint t0{};
  d.feed("\x1b[5", t0);
  d.feed(";5", t0 + 1ms);
  EXPECT_FALSE(d.has_event());
  d.feed("~x", t0 + 2ms);
  EXPECT_EQ(d.take_event().key, kCtrlPgUpKey);
  EXPECT_EQ(d.take_event().key, 'x');
}

TEST(KeyNames, AreReadable) {
  EXPECT_EQ(key_name(kEscKey), "Esc");
  EXPECT_EQ(key_name(alt_key('d')), "Alt+D");
  EXPECT_EQ(key_name(kCtrlPgUpKey), "Ctrl+PgUp");
  EXPECT_EQ(key_name(kShiftTabKey), "Shift+Tab");
  EXPECT_EQ(key_name(kF1Key), "F1");
  EXPECT_EQ(key_name('x'), "'x'");
  EXPECT_EQ(key_name(kMouseDoubleClickKey), "DoubleClick");
}

TEST(KeyCodes, MatchTheCodesTheScreensTest) {
  EXPECT_EQ(kEscKey, 0x0100);
  EXPECT_EQ(kEnterKey, 0x0101);
  EXPECT_EQ(kInsKey, 0x010F);
  EXPECT_EQ(kHelpKey, 0x0801);
  EXPECT_EQ(kMouseDoubleClickKey, 0x0FA2);
}

}  // namespace
}  // namespace platform
