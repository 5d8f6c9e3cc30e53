// The tuning panel on the real main window: the temperament pop-up, the key
// menu's recomputation, the deviation sliders and the button "音律作成".
// Keys go to the real widgets (the pop-up, a slider, the button) as the
// keyboard sends them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>

#include "app/MW.h"
#include "framework/Framework.h"
#include "staff/Signatures.h"
#include "main_window_fixture.h"
#include "test_support.h"
#include "tuning/Temperaments.h"

namespace {

void Key(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
}

// The real window, its message dialogs answered with the first button.
class TuningPanel : public testsupport::MainWindowTest {
 protected:
  TuningPanel() { answer = 0; }

  template <typename Getter>
  QStringList Column(Getter get) {
    QStringList out;
    for (int32_t i = 0; i < 12; ++i) out << (w.get()->*get)(i)->Text.get();
    return out;
  }
  QStringList Ratios() { return Column(&MW_MW::EFR); }
  QStringList Frequencies() { return Column(&MW_MW::EFF); }
  QStringList Cents() { return Column(&MW_MW::EFS); }
  QStringList Differences() { return Column(&MW_MW::EFN); }
  std::vector<int32_t> Sliders() {
    std::vector<int32_t> v;
    for (int32_t i = 0; i < 12; ++i) v.push_back(w->SLN(i)->Value);
    return v;
  }
  struct Snapshot {
    QStringList ratios, frequencies, cents, differences;
    std::vector<int32_t> sliders, p, sent;
    std::vector<float> h;
    QString sentStr;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    return {Ratios(), Frequencies(), Cents(), Differences(), Sliders(), w->p, w->sent, w->h, w->sentStr};
  }

  void Choose(int32_t index) { w->PMS()->ListIndex = index; }
  void ChooseKeyItem(int32_t item) {
    const QStringList texts = staff::KeyMenuTexts();
    ASSERT_LT(item, texts.size());
    w->KCV_ContextualMenuAction(w->KCV().get(), fw::MakeShared<fw::MenuItem>(texts[item]));
  }
  void ChooseKey(int32_t keyN) { ChooseKeyItem(2 + keyN); }  // after the title and "-"
  void OctaveUp() { ChooseKeyItem(17); }

  // One step up of a slider, from the keyboard.
  void StepUp(int32_t i) {
    auto* s = static_cast<QSlider*>(w->SLN(i)->SliderWidget());
    Key(s, s->orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Up);
  }
  void StepDown(int32_t i) {
    auto* s = static_cast<QSlider*>(w->SLN(i)->SliderWidget());
    Key(s, s->orientation() == Qt::Horizontal ? Qt::Key_Left : Qt::Key_Down);
  }
  void PressBuild() { Key(w->PBS()->Widget(), Qt::Key_Space); }

};

// Whether a field shows its whole text in its own rectangle: drawn as the
// window draws it, the line edit has scrolled none of the text out of
// sight at either end.
::testing::AssertionResult ShowsWhole(fw::TextField& f, int width) {
  QLineEdit* e = f.LineEdit();
  if (e->width() != width || e->height() != 20)
    return ::testing::AssertionFailure() << "the field is " << e->width() << " x " << e->height();
  (void)e->grab();  // lays the text out and scrolls it as a paint does
  const QString t = e->text();
  const QRect r = e->contentsRect();
  const int atLeft = e->cursorPositionAt(QPoint(r.left() + 1, r.center().y()));
  const int atRight = e->cursorPositionAt(QPoint(r.right() - 1, r.center().y()));
  if (atLeft == 0 && atRight == t.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << t.toStdString() << "\" shows from character " << atLeft
                                       << " to " << atRight << " in " << width << " pixels";
}

// What the calculation gives for a choice, run on a copy of the window's
// tables.
tuning::Rows Expected(MW_MW& w, int32_t choice) {
  std::vector<int32_t> p = w.p, sent = w.sent;
  std::vector<float> h = w.h, scale = w.scale;
  QString sentStr = w.sentStr;
  tuning::Tables t{p, h, scale, sent, sentStr};
  switch (choice) {
    case 1: return tuning::RatioTemperament(tuning::Pythagorean(), w.keyN, t);
    case 2: return tuning::RatioTemperament(tuning::Just(), w.keyN, t);
    case 3: case 4: case 5: case 6: return tuning::HistoricalTemperament(choice - 2, t);
    case 7: return tuning::RatioTemperament(tuning::Harmonic(), w.keyN, t);
    default: return tuning::EqualTemperament(t);
  }
}

}  // namespace

TEST_F(TuningPanel, StartsInEqualTemperament) {
  EXPECT_EQ(w->ST(35)->Text.get(), QStringLiteral("平均律音律"));
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ハ長調/イ短調"));
  EXPECT_EQ(w->tuningflag, 0);
  EXPECT_EQ(Ratios(), QStringList({"1", "1.0595", "1.1225", "1.1892", "1.2599", "1.3348", "1.4142", "1.4983",
                                   "1.5874", "1.6818", "1.7818", "1.8877"}));
  EXPECT_EQ(Cents(), QStringList({"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000",
                                  "1100"}));
  EXPECT_EQ(Differences(), QStringList(12, "0"));
  EXPECT_EQ(Sliders(), std::vector<int32_t>(12, 0));
  EXPECT_EQ(Frequencies(), QStringList({"261.626", "277.183", "293.665", "311.127", "329.628", "349.228",
                                        "369.994", "391.995", "415.305", "440", "466.164", "493.883"}));
  EXPECT_EQ(w->p[69], 17664);
  EXPECT_EQ(w->p[144], 0);
  for (int n = 128; n <= 144; ++n) EXPECT_EQ(w->h[size_t(n)], 0.0f);
}

// Each entry of the pop-up fills the five columns and the tables, names the
// temperament and records its index; then the cent column matches sent.
TEST_F(TuningPanel, EachChoiceFillsTheFiveColumns) {
  for (int32_t keyN : {0, 5, 11}) {
    w->keyN = keyN;
    for (int32_t k = 0; k < 8; ++k) {
      SCOPED_TRACE("keyN " + std::to_string(keyN) + " choice " + std::to_string(k));
      const tuning::Rows rows = Expected(*w, k);
      Choose(k);
      EXPECT_EQ(w->ST(35)->Text.get(), w->PMS()->List(k));
      EXPECT_EQ(w->tuningflag, k);
      for (int32_t i = 0; i < 12; ++i) {
        const tuning::Row& r = rows[size_t(i)];
        EXPECT_EQ(w->EFR(i)->Text.get(), r.ratio) << i;
        EXPECT_EQ(w->EFS(i)->Text.get(), fw::Str(r.cents)) << i;
        EXPECT_EQ(w->EFN(i)->Text.get(), fw::Str(r.deviation)) << i;
        EXPECT_EQ(w->SLN(i)->Value.get(), std::clamp(r.deviation, -50, 50)) << i;
        EXPECT_EQ(w->EFF(i)->Text.get(), r.frequency) << i;
        EXPECT_EQ(w->sent[size_t(i)], r.cents) << i;
      }
      if (k < 3 || k == 7) EXPECT_EQ(w->ST(34)->Text.get(), staff::KeyName(keyN));
    }
  }
  w->keyN = 0;
  Choose(7);
  EXPECT_EQ(Cents(), QStringList({"0", "182", "204", "316", "386", "498", "569", "702", "814", "884", "969",
                                  "1088"}));
  Choose(3);
  EXPECT_EQ(Sliders(), std::vector<int32_t>({0, -24, -7, 10, -14, 3, -21, -3, -27, -10, 7, -17}));
  EXPECT_EQ(Differences(), QStringList({"0", "-24", "-7", "10", "-14", "3", "-21", "-3", "-27", "-10", "7", "-17"}));
}

// The harmonic +82 is beyond a slider's reach: the slider stands at +50,
// the difference column shows 82, and a step moves the row by one cent.
TEST_F(TuningPanel, ADeviationBeyondTheSliderIsShownWhole) {
  w->keyN = 11;
  Choose(7);
  EXPECT_EQ(w->SLN(9)->Value.get(), 50);
  EXPECT_EQ(w->EFN(9)->Text.get(), QStringLiteral("82"));
  EXPECT_EQ(w->EFS(9)->Text.get(), QStringLiteral("182"));
  EXPECT_EQ(w->EFR(9)->Text.get(), QStringLiteral("10/9"));
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("変イ長調/ヘ短調"));
  StepDown(9);
  EXPECT_EQ(w->SLN(9)->Value.get(), 49);
  EXPECT_EQ(w->EFN(9)->Text.get(), QStringLiteral("81"));
  EXPECT_EQ(w->EFS(9)->Text.get(), QStringLiteral("181"));
  EXPECT_EQ(w->sent[9], 182);
}

// A key change recomputes the key-dependent temperaments (also after an
// octave shift) and leaves the others as they are.
TEST_F(TuningPanel, AKeyChangeRecomputesTheKeyDependentTemperaments) {
  for (int32_t k : {1, 2, 7}) {
    SCOPED_TRACE("choice " + std::to_string(k));
    ChooseKey(1);
    Choose(k);
    EXPECT_EQ(w->EFR(7)->Text.get(), QStringLiteral("1"));
    ChooseKey(2);
    EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ニ長調/ロ短調"));
    EXPECT_EQ(w->EFR(2)->Text.get(), QStringLiteral("1"));
    EXPECT_EQ(w->EFS(2)->Text.get(), QStringLiteral("0"));
    EXPECT_EQ(w->ST(35)->Text.get(), w->PMS()->List(k));
    const tuning::Rows inD = Expected(*w, k);
    for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(w->EFF(i)->Text.get(), inD[size_t(i)].frequency);
    // A slider moved, then an octave shift: the same key computed again.
    const Snapshot before = Take();
    StepUp(4);
    EXPECT_NE(Take(), before);
    OctaveUp();
    EXPECT_EQ(w->keyN, 2);
    EXPECT_EQ(Take(), before);
  }
  for (int32_t k : {0, 3, 4, 5, 6}) {
    SCOPED_TRACE("choice " + std::to_string(k));
    ChooseKey(0);
    Choose(k);
    const Snapshot before = Take();
    ChooseKey(9);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("変ロ長調/ト短調"));
  }
}

// A slider step changes its row's cents by one cent, and the button builds
// the temperament from the cent column; the chosen temperament stays named.
TEST_F(TuningPanel, SlidersAndTheButtonBuildATypedTemperament) {
  for (int step = 0; step < 10; ++step) StepUp(0);
  EXPECT_EQ(w->SLN(0)->Value.get(), 10);
  EXPECT_EQ(w->EFN(0)->Text.get(), QStringLiteral("10"));
  EXPECT_EQ(w->EFS(0)->Text.get(), QStringLiteral("10"));
  const std::vector<float> h = w->h;
  const std::vector<int32_t> sent = w->sent;
  const QString sentStr = w->sentStr;
  PressBuild();
  EXPECT_EQ(w->p[0], 25);
  EXPECT_EQ(w->p[60], 15385);
  EXPECT_EQ(w->p[143], 256 * 143);
  EXPECT_EQ(w->EFF(0)->Text.get(), QStringLiteral("263.1411"));
  EXPECT_EQ(w->EFF(9)->Text.get(), QStringLiteral("440"));
  EXPECT_EQ(Ratios(), QStringList({"1", "1.0534", "1.116", "1.1824", "1.2527", "1.3272", "1.4061", "1.4897",
                                   "1.5783", "1.6721", "1.7715", "1.8769"}));
  EXPECT_EQ(w->h, h);
  EXPECT_EQ(w->sent, sent);
  EXPECT_EQ(w->sentStr, sentStr);
  EXPECT_EQ(w->tuningflag, 0);
  EXPECT_EQ(w->ST(35)->Text.get(), QStringLiteral("平均律音律"));
  // Pressed again: the same tables and texts.
  const Snapshot once = Take();
  PressBuild();
  EXPECT_EQ(Take(), once);

  // After meantone the E slider from -14 to -13 moves E from 386 to 387.
  Choose(3);
  StepUp(4);
  EXPECT_EQ(w->SLN(4)->Value.get(), -13);
  EXPECT_EQ(w->EFS(4)->Text.get(), QStringLiteral("387"));
  EXPECT_EQ(w->EFN(4)->Text.get(), QStringLiteral("-13"));
}

// A historical temperament's frequency column is what the button makes of
// its cents, to the thousandth: pressing it without a move changes no
// frequency beyond the thousandth, and no pitch.
TEST_F(TuningPanel, TheButtonKeepsAHistoricalTemperamentsFrequencies) {
  for (int32_t k = 3; k <= 6; ++k) {
    Choose(k);
    const QStringList shown = Frequencies();
    if (k == 3) {
      EXPECT_EQ(shown.value(0), QStringLiteral("263.141"));  // meantone's C
    }
    const std::vector<int32_t> p = w->p;
    PressBuild();
    const QStringList built = Frequencies();
    ASSERT_EQ(built.size(), shown.size());
    for (qsizetype i = 0; i < built.size(); ++i)
      EXPECT_NEAR(fw::Val(built[i]), fw::Val(shown[i]), 0.0005 + 1e-9) << k << " " << i;
    EXPECT_EQ(std::vector<int32_t>(w->p.begin(), w->p.begin() + 144),
              std::vector<int32_t>(p.begin(), p.begin() + 144)) << k;
  }
}

// Every ratio, frequency, cent and cent-difference text of every
// temperament, in keys of each kind, shows whole in its field ("2187/2048",
// not ":187/2048"), and the fields keep their rectangles.
TEST_F(TuningPanel, EveryTextShowsWholeInItsField) {
  const struct {
    fw::Ref<fw::TextField> (MW_MW::*get)(int32_t);
    int width;
    const char* name;
  } columns[] = {{&MW_MW::EFR, 65, "EFR"}, {&MW_MW::EFF, 65, "EFF"}, {&MW_MW::EFS, 45, "EFS"}, {&MW_MW::EFN, 35, "EFN"}};
  auto check = [&](const std::string& what) {
    for (const auto& c : columns)
      for (int32_t i = 0; i < 12; ++i) {
        fw::Ref<fw::TextField> f = (w.get()->*c.get)(i);
        EXPECT_TRUE(ShowsWhole(*f, c.width)) << what << " " << c.name << "(" << i << ")";
      }
  };
  for (int32_t keyN : {0, 1, 5, 7, 10, 11, 14}) {
    w->keyN = keyN;
    for (int32_t k = 0; k <= 7; ++k) {
      Choose(k);
      check("key " + std::to_string(keyN) + " temperament " + std::to_string(k));
    }
    w->PureScale2();
    check("key " + std::to_string(keyN) + " minor just");
    StepUp(0);
    PressBuild();
    check("key " + std::to_string(keyN) + " built");
  }
  Choose(1);
  w->keyN = 0;
  Choose(1);
  EXPECT_EQ(w->EFR(1)->Text.get(), QStringLiteral("2187/2048"));
  EXPECT_TRUE(ShowsWhole(*w->EFR(1), 65));
}

// The score reader's road: the key first, then the pop-up's index.
TEST_F(TuningPanel, SettingThePopupIndexRecomputesForTheKey) {
  w->keyN = 2;
  w->ST(34)->Text = staff::KeyName(2);
  w->PMS()->ListIndex = 1;
  EXPECT_EQ(w->tuningflag, 1);
  EXPECT_EQ(w->EFR(2)->Text.get(), QStringLiteral("1"));
  EXPECT_EQ(w->p[69], 17664);
  // The same index again computes again.
  StepUp(0);
  w->PMS()->ListIndex = 1;
  EXPECT_EQ(w->EFN(0)->Text.get(), QStringLiteral("-4"));  // C, 16/9 below D
  // No entry: equal temperament, nothing named, the index kept.
  w->PMS()->ListIndex = -1;
  EXPECT_EQ(w->tuningflag, -1);
  EXPECT_EQ(w->ST(35)->Text.get(), QString());
  EXPECT_EQ(w->EFR(2)->Text.get(), QStringLiteral("1.1225"));
  // A key index beyond the tables reads as C major.
  w->keyN = 40;
  w->PMS()->ListIndex = 2;
  EXPECT_EQ(w->EFR(0)->Text.get(), QStringLiteral("1"));
  EXPECT_EQ(w->EFF(0)->Text.get(), QStringLiteral("264"));
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("ハ長調/イ短調"));
  PressBuild();
  EXPECT_EQ(w->EFR(0)->Text.get(), QStringLiteral("1"));
}

TEST_F(TuningPanel, TheUserChoosesFromThePopup) {
  QComboBox* combo = w->PMS()->ComboBox();
  Key(combo, Qt::Key_Down);
  EXPECT_EQ(w->PMS()->ListIndex.get(), 1);
  EXPECT_EQ(w->tuningflag, 1);
  EXPECT_EQ(w->ST(35)->Text.get(), QStringLiteral("ピタゴラス音律"));
  EXPECT_EQ(w->EFR(1)->Text.get(), QStringLiteral("2187/2048"));
}

// The minor-key just temperament (no control calls it) names the relative
// minor; its cent column shows its cents, its deviations whole.
TEST_F(TuningPanel, MinorKeyJustTemperament) {
  w->PureScale2();
  EXPECT_EQ(w->ST(34)->Text.get(), QStringLiteral("イ短調"));
  EXPECT_EQ(w->EFR(1)->Text.get(), QStringLiteral("81/80"));
  EXPECT_EQ(w->EFR(9)->Text.get(), QStringLiteral("27/16"));
  EXPECT_EQ(w->EFF(1)->Text.get(), fw::Str(double(w->h[61])));
  EXPECT_EQ(w->EFS(1)->Text.get(), QStringLiteral("22"));
  EXPECT_EQ(w->EFN(1)->Text.get(), QStringLiteral("-78"));
  EXPECT_EQ(w->SLN(1)->Value.get(), -50);
  EXPECT_EQ(w->tuningflag, 0);
  EXPECT_EQ(w->ST(35)->Text.get(), QStringLiteral("平均律音律"));
}

// Pictures of the panel after each choice, in build/screenshots/.
TEST_F(TuningPanel, Screenshots) {
  w->DelayTimer_Action(w->DelayTimer().get());
  QApplication::processEvents();
  QRect panel;
  auto add = [&](fw::RectControl* c) {
    QWidget* widget = c->Widget();
    panel = panel.united(QRect(widget->mapTo(w.get(), QPoint(0, 0)), widget->size()));
  };
  add(w->PMS().get());
  add(w->PBS().get());
  for (int32_t i : {30, 32, 33, 34, 35}) add(w->ST(i).get());
  for (int32_t i = 0; i < 12; ++i) {
    add(w->SLN(i).get());
    add(w->EFR(i).get());
  }
  panel.adjust(-8, -8, 8, 8);
  const QString dir = testsupport::BinaryDir() + QStringLiteral("/screenshots");
  ASSERT_TRUE(QDir().mkpath(dir));
  QImage previous;
  for (int32_t k = 0; k < 8; ++k) {
    Choose(k);
    QApplication::processEvents();
    const QImage shot = w->grab(panel).toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/tuning_panel_%1.png").arg(k)));
    EXPECT_NE(shot, previous) << k;
    previous = shot;
  }
}
