// The keyboard calculations without a window: key places and pictures,
// what a press on the piano hits, and the computer keyboard's key map.
#include <gtest/gtest.h>

#include <set>

#include "app/Pictures.h"
#include "framework/Keyboard.h"
#include "framework/Text.h"
#include "key_tables.h"
#include "keyboard/KeyMap.h"
#include "keyboard/PianoGeometry.h"
#include "test_support.h"

using keyboard::KeyShape;
using keyboard::PianoHit;

TEST(PianoGeometry, EveryKeyOfTheFullPianoLiesAtItsPlace) {
  ASSERT_EQ(std::size(kPianoX), 61u);
  std::set<int32_t> drawn;
  for (const NoteX& k : kPianoX) {
    EXPECT_EQ(keyboard::PianoKeyX(k.note), k.x) << "note " << k.note;
    drawn.insert(k.note);
  }
  // Every note 36 to 96 is a key; nothing else is.
  for (int n = -300; n <= 300; ++n)
    EXPECT_EQ(keyboard::PianoKeyX(n) >= 0, drawn.count(n) == 1) << "note " << n;
  EXPECT_EQ(*drawn.begin(), 36);
  EXPECT_EQ(*drawn.rbegin(), 96);
}

TEST(PianoGeometry, EveryKeyOfTheTunedPianoLiesAtItsPlace) {
  ASSERT_EQ(std::size(kTunedX), 44u);
  for (const NoteX& k : kTunedX) {
    EXPECT_EQ(keyboard::TunedKeyX(k.note), k.x) << "note " << k.note;
    EXPECT_EQ(keyboard::PianoKeyX(k.note) - 100, k.x) << "note " << k.note;
  }
  for (int n : {-1, 0, 36, 40, 85, 96, 144, 200}) EXPECT_EQ(keyboard::TunedKeyX(n), -1) << n;
}

TEST(PianoGeometry, PicturesByPitchClassAndTopKey) {
  struct Case {
    int32_t note;
    const char* released;
    const char* pressed;
  };
  // The full piano's top key is C7; the other Cs take the C pictures.
  const Case full[] = {
      {36, "Key1.png", "Keys1.png"}, {60, "Key1.png", "Keys1.png"}, {84, "Key1.png", "Keys1.png"},
      {96, "Key6.png", "Keys6.png"}, {65, "Key1.png", "Keys1.png"}, {67, "Key2.png", "Keys2.png"},
      {69, "Key3.png", "Keys3.png"}, {64, "Key4.png", "Keys4.png"}, {71, "Key4.png", "Keys4.png"},
      {62, "Key5.png", "Keys5.png"}, {37, "Key7.png", "KeyS7.png"}, {94, "Key7.png", "KeyS7.png"},
  };
  for (const Case& c : full) {
    const auto released = keyboard::PianoDrawing(c.note, 0);
    const auto pressed = keyboard::PianoDrawing(c.note, 100);
    ASSERT_TRUE(released.draws && pressed.draws) << c.note;
    EXPECT_FALSE(released.pressed);
    EXPECT_TRUE(pressed.pressed);
    EXPECT_EQ(keyboard::PictureName(released.shape, false), QString::fromLatin1(c.released)) << c.note;
    EXPECT_EQ(keyboard::PictureName(pressed.shape, true), QString::fromLatin1(c.pressed)) << c.note;
  }
  // The tuned piano ends at C6, which takes the top key's pictures.
  EXPECT_EQ(keyboard::TunedDrawing(84, 1).shape, KeyShape::Top);
  EXPECT_EQ(keyboard::TunedDrawing(72, 1).shape, KeyShape::CF);
  EXPECT_EQ(keyboard::TunedDrawing(41, 1).shape, KeyShape::CF);
  // A negative velocity presses.
  EXPECT_TRUE(keyboard::PianoDrawing(64, -1).pressed);
  EXPECT_FALSE(keyboard::PianoDrawing(35, 90).draws);
  EXPECT_FALSE(keyboard::PianoDrawing(97, 90).draws);
  EXPECT_FALSE(keyboard::PianoDrawing(15360, 90).draws);
}

TEST(PianoGeometry, EveryKeyPictureExists) {
  for (int s = 1; s <= 7; ++s)
    for (bool pressed : {false, true}) {
      const auto shape = KeyShape(s);
      const fw::PictureRef pic = keyboard::KeyPicture(shape, pressed);
      ASSERT_FALSE(pic.IsNil()) << keyboard::PictureName(shape, pressed).toStdString();
      EXPECT_GT(pic->Height(), 100);
    }
  EXPECT_EQ(keyboard::PictureName(KeyShape::Black, true), QStringLiteral("KeyS7.png"));
  EXPECT_EQ(keyboard::PictureName(KeyShape::Top, false), QStringLiteral("Key6.png"));
}

TEST(PianoHits, TheTablesReadAsTheFrameworkReadsThem) {
  EXPECT_EQ(fw::CountFields(QString::fromLatin1(keyboard::kWhiteKeyTable), QStringLiteral(",")), 36);
  EXPECT_EQ(fw::CountFields(QString::fromLatin1(keyboard::kBlackKeyTable), QStringLiteral(",")), 35);
}

TEST(PianoHits, PressesAcrossTheCanvas) {
  struct Case {
    int32_t x, y;
    PianoHit::Kind kind;
    int32_t note;
  };
  using K = PianoHit::Kind;
  const Case cases[] = {
      {470, 150, K::White, 60},    // white key 14, C4
      {490, 30, K::BlackUp, 61},   // C#4, drawn at 483 to 502, upper half
      {490, 60, K::BlackUp, 61},   // the upper half ends at 60
      {490, 61, K::BlackLow, 61},  // the lower half starts at 61
      {490, 100, K::BlackLow, 61},
      {490, 113, K::BlackLow, 61},  // the black key ends at 113
      {490, 114, K::White, 60},     // below it C4 shows
      {490, 121, K::White, 60},     // the white zone: white key 14 spans 462 to 495
      {483, 10, K::BlackUp, 61},    // the black key's own edges
      {502, 10, K::BlackUp, 61},
      {482, 10, K::White, 60},      // and C4 beside it, at its top
      {503, 10, K::White, 62},      // D4 at its top, between C#4 and D#4
      {511, 30, K::White, 62},
      {522, 30, K::White, 62},
      {523, 30, K::BlackUp, 63},
      {100, 50, K::White, 41},      // F2 at its top, where no black key stands
      {98, 50, K::White, 40},       // E2
      {99, 50, K::Gap, 0},          // the line between E2 and F2
      {50, 50, K::White, 38},       // D2 between C#2 and D#2
      {1180, 50, K::White, 96},     // C7 at its top
      {1188, 50, K::Gap, 0},        // right of the keyboard: the missing 36th field
      {0, 50, K::None, 0},
      {33, 150, K::None, 0},        // a line between two white keys
      {0, 150, K::None, 0},
      {1155, 150, K::None, 0},
      {1156, 150, K::White, 96},
      {1187, 150, K::White, 96},
      {1188, 150, K::None, 0},
      {1, 189, K::White, 36},
      {19, 10, K::White, 36},       // C2 left of C#2, which stands at 20
      {20, 10, K::BlackUp, 37},
      {39, 10, K::BlackUp, 37},
      {40, 10, K::White, 38},
      {56, 10, K::White, 38},
      {57, 10, K::BlackUp, 39},     // D#2 at 57
      {1120, 10, K::BlackUp, 94},
      {1147, 10, K::White, 95},     // B6 at its top
      {1155, 10, K::Gap, 0},        // the line between B6 and C7
  };
  for (const Case& c : cases) {
    const PianoHit h = keyboard::HitAt(c.x, c.y);
    EXPECT_EQ(h.kind, c.kind) << "(" << c.x << ", " << c.y << ")";
    EXPECT_EQ(h.note, c.note) << "(" << c.x << ", " << c.y << ")";
  }
}

// The key pictures are the sizes the hits take them to be.
TEST(PianoHits, TheBlackKeysPictureIsTheBlackKeysArea) {
  for (bool pressed : {false, true}) {
    const fw::PictureRef black = keyboard::KeyPicture(KeyShape::Black, pressed);
    ASSERT_TRUE(black);
    EXPECT_EQ(black->Width(), keyboard::kBlackKeyWidth);
    EXPECT_EQ(black->Height(), keyboard::kBlackKeyLength);
  }
}

// Every pixel of the piano as its picture shows it: a press on a white
// key's face plays that key, a press on a black key plays the black key,
// the lines between the keys hold none.
TEST(PianoHits, EveryPixelHitsTheKeyItShows) {
  const QImage piano = PicturepianoB()->Image().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(piano.width(), 1191);
  const QString white = QString::fromLatin1(keyboard::kWhiteKeyTable);
  int faces = 0, blacks = 0;
  for (int y = 0; y < 186; ++y)
    for (int x = 0; x < piano.width(); ++x) {
      const QRgb c = piano.pixel(x, y);
      const int light = qRed(c) + qGreen(c) + qBlue(c);
      const PianoHit h = keyboard::HitAt(x, y);
      const int i = x / 33;
      if (light > 600) {  // a white key's face
        ++faces;
        ASSERT_EQ(h.kind, PianoHit::Kind::White) << "(" << x << ", " << y << ")";
        ASSERT_EQ(h.note, int32_t(fw::Val(fw::NthField(white, QStringLiteral(","), i + 1)))) << x << "," << y;
      } else if (light < 240 && y < 120 && x % 33 != 0 && x < 1188) {  // a black key
        ++blacks;
        ASSERT_TRUE(h.kind == PianoHit::Kind::BlackUp || h.kind == PianoHit::Kind::BlackLow)
            << "(" << x << ", " << y << ")";
      } else if (x % 33 == 0 && light < 240 && h.kind != PianoHit::Kind::BlackUp &&
                 h.kind != PianoHit::Kind::BlackLow) {  // a line between white keys
        ASSERT_EQ(h.note, 0) << "(" << x << ", " << y << ")";
      }
    }
  EXPECT_GT(faces, 36 * 20 * 150);
  EXPECT_GT(blacks, 25 * 18 * 100);
}

TEST(PianoHits, WhatInputModeWrites) {
  using K = PianoHit::Kind;
  EXPECT_EQ(keyboard::EntryFor({K::White, 60}).note, 60);
  EXPECT_EQ(keyboard::EntryFor({K::White, 60}).accidental, 0);
  // The upper half: the white key above, flat; the lower half: the white
  // key below, sharp.
  EXPECT_EQ(keyboard::EntryFor({K::BlackUp, 61}).note, 62);
  EXPECT_EQ(keyboard::EntryFor({K::BlackUp, 61}).accidental, 2);
  EXPECT_EQ(keyboard::EntryFor({K::BlackLow, 61}).note, 60);
  EXPECT_EQ(keyboard::EntryFor({K::BlackLow, 61}).accidental, 1);
}

TEST(KeyMapTable, RowsInPollOrder) {
  ASSERT_EQ(std::size(kMapRows), 45u);
  ASSERT_EQ(keyboard::KeyMap().size(), 45u);
  std::set<int32_t> flags, notes;
  for (size_t i = 0; i < 45; ++i) {
    const keyboard::KeyRow& r = keyboard::KeyMap()[i];
    const MapRow& want = kMapRows[i];
    EXPECT_EQ(r.code, want.code) << "row " << i + 1;
    EXPECT_EQ(r.layoutEntry, want.layoutEntry) << "row " << i + 1;
    EXPECT_EQ(r.note, want.note) << "row " << i + 1;
    EXPECT_EQ(r.flag, want.flag) << "row " << i + 1;
    // The poller draws each key where the on-screen piano draws it.
    EXPECT_EQ(keyboard::PianoKeyX(r.note), want.x) << "row " << i + 1;
    flags.insert(r.flag);
    notes.insert(r.note);
  }
  EXPECT_EQ(flags.size(), 45u) << "every row has a flag of its own";
  EXPECT_EQ(notes.size(), 44u) << "C5 has two keys";
  EXPECT_EQ(*notes.begin(), 41);
  EXPECT_EQ(*notes.rbegin(), 84);
  for (int32_t unused : {0, 13, 17, 20, 24, 43, 46, 47, 50}) EXPECT_EQ(flags.count(unused), 0u) << unused;
  EXPECT_LT(*flags.rbegin(), 54);
}

TEST(KeyMapTable, EveryCodeIsAKeyOfTheKeyboard) {
  // The layer must know every key the piano polls, in both layouts.
  for (int32_t layout : {0, 1}) {
    const auto row = keyboard::KeyTableFor(layout);
    const std::vector<int32_t> keys(row.begin(), row.end());
    std::set<int32_t> codes;
    for (const keyboard::KeyRow& r : keyboard::KeyMap()) {
      const int32_t code = keyboard::RowKeyCode(r, keys);
      EXPECT_FALSE(fw::Keyboard::XkbKeyCodes(code).empty()) << "code " << code << " layout " << layout;
      codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 45u) << "layout " << layout;
  }
}

TEST(KeyMapTable, LayoutKeys) {
  const auto jis = keyboard::KeyTableFor(0);
  const auto us = keyboard::KeyTableFor(1);
  // F2 lies left of A in both layouts: Caps Lock on PC keyboards.
  EXPECT_EQ(std::vector<int32_t>(jis.begin(), jis.end()), (std::vector<int32_t>{53, 36, 57, 94, 56}));
  EXPECT_EQ(std::vector<int32_t>(us.begin(), us.end()), (std::vector<int32_t>{50, 42, 57, 56, 94}));
  // Every flag but 0 is the US layout.
  for (int32_t flag : {2, -1}) EXPECT_EQ(keyboard::KeyTableFor(flag), us) << flag;
  // A layout entry the table lacks reads as no key.
  EXPECT_EQ(keyboard::RowKeyCode(keyboard::KeyMap()[10], {}), -1);
}

TEST(KeyMapTable, PianoPlayingAgainstCommands) {
  const auto j = keyboard::KeyTableFor(0);
  const auto u = keyboard::KeyTableFor(1);
  const std::vector<int32_t> jis(j.begin(), j.end()), us(u.begin(), u.end());
  struct Case {
    int32_t code;
    bool control, option, command;
    bool jis, us;
  };
  const Case cases[] = {
      {48, false, false, false, true, true},    // Tab
      {36, false, false, false, true, false},   // Return: C6 in the JIS layout only
      {53, false, false, false, true, false},   // Escape
      {57, false, false, false, true, true},    // Caps Lock: F2 in both layouts
      {59, false, false, false, false, false},  // Control is no piano key
      {8, true, false, false, false, false},    // Control + C: the command
      {31, true, false, false, false, false},   // Control + O
      {7, false, true, false, false, false},    // Option + X: a command
      {8, false, false, true, false, false},    // Command + C
      {0, false, false, false, false, false},   // A is no piano key
      {49, false, false, false, false, false},  // Space
      {-1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keyboard::IsPianoPlaying(c.code, c.control, c.option, c.command, jis), c.jis) << c.code;
    EXPECT_EQ(keyboard::IsPianoPlaying(c.code, c.control, c.option, c.command, us), c.us) << c.code;
  }
}
