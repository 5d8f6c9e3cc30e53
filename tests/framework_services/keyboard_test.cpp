// Keyboard polling by Mac virtual key code, fed by the application's own
// key events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <set>

#include "framework/Keyboard.h"

using namespace fw;

namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keyboard::Install();
    Keyboard::ReleaseAll();
  }
  void TearDown() override { Keyboard::ReleaseAll(); }

  // A key event as the X11 platform delivers it: with the xkb key code.
  void Scan(QEvent::Type type, int xkb, int qtKey = 0, bool autoRepeat = false,
            Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(type, qtKey, mods, quint32(xkb), 0, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(&widget_, &e);
  }
  // A key event without a scan code, as the offscreen platform delivers it.
  void Key(QEvent::Type type, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(type, qtKey, mods);
    QCoreApplication::sendEvent(&widget_, &e);
  }

  QWidget widget_;
};

TEST_F(KeyboardTest, TableMapsMacCodesToXkbKeyCodes) {
  EXPECT_EQ(Keyboard::KeyTableSize(), 118);
  // evdev + 8: A (30), Space (57), backspace (14), Return (28), Escape (1),
  // JIS underscore (KEY_RO 89), keypad minus (74) and plus (78), left Shift
  // (42), left Control (29), Caps Lock (58), grave (41), backslash (43).
  const std::pair<int, int> expected[] = {
      {0, 38},  {49, 65}, {51, 22}, {36, 36}, {53, 9},  {94, 97}, {78, 82},
      {69, 86}, {56, 50}, {59, 37}, {57, 66}, {50, 49}, {42, 51}, {60, 62},
  };
  for (const auto& [mac, xkb] : expected) {
    ASSERT_FALSE(Keyboard::XkbKeyCodes(mac).empty()) << mac;
    EXPECT_EQ(Keyboard::XkbKeyCodes(mac).front(), xkb) << mac;
  }
  // Every code the computer-keyboard piano and the score list poll is known.
  const int polled[] = {6,  7,  8,  9,  11, 45, 46, 43, 47, 44, 1,  2,  3,  4,  38, 37, 41, 39, 48,
                        12, 13, 14, 15, 17, 16, 32, 34, 31, 35, 33, 30, 18, 19, 21, 23, 26, 28, 29,
                        27, 24, 53, 36, 59, 94, 56, 50, 42, 57, 51, 78, 69};
  for (int mac : polled) EXPECT_FALSE(Keyboard::XkbKeyCodes(mac).empty()) << mac;
  // Each xkb code belongs to one Mac key.
  std::set<int> seen;
  for (int mac = 0; mac < 128; ++mac)
    for (int x : Keyboard::XkbKeyCodes(mac)) {
      EXPECT_TRUE(seen.insert(x).second) << x;
      EXPECT_EQ(Keyboard::MacKeyCodeForXkb(x), mac);
    }
  EXPECT_TRUE(Keyboard::XkbKeyCodes(0x34).empty());
  EXPECT_EQ(Keyboard::MacKeyCodeForXkb(0), -1);
}

TEST_F(KeyboardTest, KeyEventsWithScanCodesSetAndClearKeys) {
  EXPECT_FALSE(Keyboard::AsyncKeyDown(0));
  Scan(QEvent::KeyPress, 38, Qt::Key_A);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(0));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(1));
  Scan(QEvent::KeyPress, 39, Qt::Key_S);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(1));
  // The auto-repeat's releases are not releases.
  Scan(QEvent::KeyRelease, 38, Qt::Key_A, true);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(0));
  Scan(QEvent::KeyRelease, 38, Qt::Key_A);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(0));
  EXPECT_TRUE(Keyboard::AsyncKeyDown(1));
  // The physical key counts, not its character: the JIS underscore key.
  Scan(QEvent::KeyPress, 97, Qt::Key_Backslash);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(94));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(42));
}

TEST_F(KeyboardTest, ModifierKeysBySide) {
  Scan(QEvent::KeyPress, 62, Qt::Key_Shift);  // right Shift
  EXPECT_TRUE(Keyboard::AsyncShiftKey());
  EXPECT_TRUE(Keyboard::AsyncKeyDown(60));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(56));
  Scan(QEvent::KeyRelease, 62, Qt::Key_Shift);
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  Scan(QEvent::KeyPress, 37, Qt::Key_Control);
  EXPECT_TRUE(Keyboard::AsyncControlKey());
  EXPECT_TRUE(Keyboard::AsyncKeyDown(59));
  Scan(QEvent::KeyPress, 64, Qt::Key_Alt);
  EXPECT_TRUE(Keyboard::AsyncOptionKey());
  Scan(QEvent::KeyPress, 133, Qt::Key_Meta);
  EXPECT_TRUE(Keyboard::AsyncCommandKey());
}

TEST_F(KeyboardTest, WithoutScanCodesTheQtKeyDecides) {
  Key(QEvent::KeyPress, Qt::Key_Z);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(6));
  Key(QEvent::KeyRelease, Qt::Key_Z);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(6));
  // Keypad minus and the main minus are different keys.
  Key(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(78));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(27));
  Key(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(69));
  Key(QEvent::KeyPress, Qt::Key_Backspace);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(51));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(117));
  Key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(56));
  // A shifted character is the key that types it.
  Key(QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(18));
  Key(QEvent::KeyRelease, Qt::Key_1);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(18));
}

TEST_F(KeyboardTest, LosingTheApplicationFocusReleasesEveryKey) {
  Scan(QEvent::KeyPress, 38);
  Key(QEvent::KeyPress, Qt::Key_Z);
  QEvent deactivate(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(qApp, &deactivate);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(0));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(6));

  Scan(QEvent::KeyPress, 38);
  // Focus moving between our own controls keeps the keys.
  QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(&widget_, &tab);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(0));
  // Focus leaving for another program (no active window left) clears them.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(&widget_, &away);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(0));
}

TEST_F(KeyboardTest, AModalWindowOpeningReleasesEveryKey) {
  // A shortcut that opens a dialog while its key is held: the release goes
  // to the blocked window and is dropped.
  widget_.show();
  QApplication::processEvents();
  Scan(QEvent::KeyPress, 39);  // S
  ASSERT_TRUE(Keyboard::AsyncKeyDown(1));
  QWidget dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  QApplication::processEvents();
  EXPECT_FALSE(Keyboard::AsyncKeyDown(1));
  // Keys pressed in the dialog count as before.
  Scan(QEvent::KeyPress, 38);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(0));
  dialog.hide();
  widget_.hide();
}

TEST_F(KeyboardTest, EventModifiersAndTestHooks) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::ShiftModifier | Qt::AltModifier);
  QCoreApplication::sendEvent(&widget_, &press);
  EXPECT_TRUE(Keyboard::ShiftKey());
  EXPECT_TRUE(Keyboard::OptionKey());
  EXPECT_FALSE(Keyboard::ControlKey());
  EXPECT_FALSE(Keyboard::CommandKey());
  // The event's modifiers are not the key state.
  EXPECT_FALSE(Keyboard::AsyncShiftKey());
  QMouseEvent plain(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                    Qt::ControlModifier);
  QCoreApplication::sendEvent(&widget_, &plain);
  EXPECT_FALSE(Keyboard::ShiftKey());
  EXPECT_TRUE(Keyboard::ControlKey());

  Keyboard::SetKeyDown(78, true);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(78));
  Keyboard::SetKeyDown(78, false);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(78));
  Scan(QEvent::KeyPress, 22);
  Keyboard::SetKeyDown(51, false);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(51));
}

}  // namespace
