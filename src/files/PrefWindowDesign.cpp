// The design of the preferences window: its own design values and those of
// its six controls, each applied as one design record.
#include <QStringList>

#include "files/PrefWindow.h"
#include "files/Toolbar1.h"

namespace {

// The rows of the two popups, in row order. The body-style rows are the
// names of the body styles (the row is the style's index).
const QStringList& KeyboardRows() {
  // Built on the first call and shared afterwards, so the reference handed out stays valid for the
  // rest of the run.
  static const QStringList rows{
      QStringLiteral("JISキーボード"),
      QStringLiteral("USキーボード"),
  };
  return rows;
}

// Eleven rows give the indexes 0 to 10. A row put in the middle would move the later styles to
// other indexes, so a stored index would then name a different style.
const QStringList& BodyStyleRows() {
  static const QStringList rows{
      QStringLiteral("キーボード"),
      QStringLiteral("アルハンブラ宮殿(スペイン)"),
      QStringLiteral("ベルサイユ宮殿(フランス)"),
      QStringLiteral("シェーンブルン宮殿(オーストリア)"),
      QStringLiteral("バッキンガム宮殿(イギリス)"),
      QStringLiteral("サグラダ・ファミリア教会(スペイン)"),
      QStringLiteral("ハットルグリムス教会(アイスランド)"),
      QStringLiteral("サンピエトロ大聖堂(イタリア/バチカン)"),
      QStringLiteral("ヴィース巡礼教会(ドイツ)"),
      QStringLiteral("モン・サン＝ミシェル(フランス)"),
      QStringLiteral("タージ・マハール(インド)"),
  };
  return rows;
}

// Values shared by the five positioned controls.
std::vector<fw::DesignEntry> Placed(int32_t left, int32_t top, int32_t width, int32_t height, int32_t tabIndex) {
  // The casts matter for the type an entry carries: a bare 0 is an int literal, while int32_t(0)
  // spells out the same type as the positions passed in. The font entries do likewise with float
  // and uint8_t.
  return {
      {"Index", fw::kNoIndex},
      {"Left", left},
      {"Top", top},
      {"Width", width},
      {"Height", height},
      {"LockLeft", true},
      {"LockTop", true},
      {"LockRight", false},
      {"LockBottom", false},
      {"TabPanelIndex", int32_t(0)},
      {"TabIndex", tabIndex},
      {"TabStop", true},
      {"Visible", true},
      {"Enabled", true},
      {"AutoDeactivate", true},
      {"HelpTag", QString()},
      {"InitialParent", QString()},
  };
}

// Appends to the caller's list, so the font entries follow the control's own. The button, the
// popups and the labels come through here and therefore share one font setting; the toolbar does
// not.
void AddFont(std::vector<fw::DesignEntry>& e) {
  e.push_back({"TextFont", QStringLiteral("System")});
  e.push_back({"TextSize", 14.0f});
  e.push_back({"TextUnit", uint8_t(0)});
  e.push_back({"Bold", false});
  e.push_back({"Italic", false});
  e.push_back({"Underline", false});
}

// Both entries are empty strings. The popups and labels get them, the button and the toolbar do
// not.
void AddData(std::vector<fw::DesignEntry>& e) {
  e.push_back({"DataSource", QString()});
  e.push_back({"DataField", QString()});
}

// Left 75 and width 200 leave 75 on either side of the 350-wide window, so a popup sits centred;
// callers choose the top and tab index alone. The rows travel as one string with a carriage return
// between them and none at the end: the two keyboard rows give one separator. A row text must
// therefore hold no carriage return itself.
std::vector<fw::DesignEntry> PopupEntries(int32_t top, int32_t tabIndex, const QStringList& rows) {
  auto e = Placed(75, top, 200, 25, tabIndex);
  e.push_back({"InitialValue", rows.join(QLatin1Char('\r'))});
  e.push_back({"ListIndex", int32_t(0)});
  AddFont(e);
  AddData(e);
  return e;
}

// A label runs from 96 to 253, which centres it over the popups to within a pixel (96 on the left,
// 97 on the right).
std::vector<fw::DesignEntry> LabelEntries(int32_t top, int32_t tabIndex, const QString& text) {
  auto e = Placed(96, top, 157, 19, tabIndex);
  e.push_back({"Text", text});
  e.push_back({"TextAlign", int32_t(1)});
  e.push_back({"TextColor", fw::RGB(128, 128, 128)});
  e.push_back({"Multiline", true});
  e.push_back({"Selectable", false});
  e.push_back({"Transparent", true});
  AddFont(e);
  AddData(e);
  return e;
}

}  // namespace

// The control positions in ControlDesignRecord are plain numbers that assume this 350 by 220 size,
// so a change of width or height means going through them as well.
QByteArray PrefWindow_PrefWindow::WindowDesignRecord() const {
  // Frame 3: a floating utility window. The Open event gives it the look
  // of a utility panel that can be neither resized nor minimised.
  return fw::EncodeDesignRecord(
      *this, {
                 {"Width", int32_t(350)},
                 {"Height", int32_t(220)},
                 {"MinWidth", int32_t(64)},
                 {"MinHeight", int32_t(64)},
                 {"MaxWidth", int32_t(32000)},
                 {"MaxHeight", int32_t(32000)},
                 {"Frame", int32_t(3)},
                 {"Title", QStringLiteral("環境設定")},
                 {"CloseButton", true},
                 {"Resizeable", true},
                 {"MaximizeButton", true},
                 {"MinimizeButton", true},
                 {"FullScreenButton", false},
                 {"Composite", false},
                 {"MacProcID", uint32_t(0)},
                 {"Placement", int32_t(0)},
                 {"Visible", true},
                 {"LiveResize", true},
                 {"FullScreen", false},
                 {"HasBackColor", false},
                 {"BackColor", fw::RGB(255, 255, 255)},
                 {"MenuBarVisible", true},
             });
}

// Picks the entries by the control's exact, case-sensitive name and encodes them in one place at
// the end. A control added to the window, or renamed, needs its branch here, or the call ends in
// the exception below.
QByteArray PrefWindow_PrefWindow::ControlDesignRecord(const fw::Control& target, const QString& name) {
  std::vector<fw::DesignEntry> e;
  if (name == QLatin1String("CloseButton")) {
    // The right edge is 250 + 80 = 330 and the bottom edge 180 + 20 = 200, a margin of 20 to both
    // sides of the window's corner.
    e = Placed(250, 180, 80, 20, 1);
    e.push_back({"Caption", QStringLiteral("閉じる")});
    e.push_back({"Default", true});
    e.push_back({"Cancel", false});
    e.push_back({"ButtonStyle", int32_t(0)});
    AddFont(e);
  } else if (name == QLatin1String("Toolbar11")) {
    // The toolbar gets no position, size or tab order, so its list is written out instead of
    // starting from Placed.
    e = {{"Visible", true}, {"Enabled", true}, {"InitialParent", QString()}, {"TabPanelIndex", int32_t(0)}};
  } else if (name == QLatin1String("keybordPM")) {
    e = PopupEntries(39, 3, KeyboardRows());
  } else if (name == QLatin1String("backPM")) {
    e = PopupEntries(92, 4, BodyStyleRows());
  } else if (name == QLatin1String("Label2")) {
    e = LabelEntries(22, 5, QStringLiteral("キーボード設定"));
  } else if (name == QLatin1String("Label3")) {
    e = LabelEntries(76, 6, QStringLiteral("ボディーカラー"));
  } else {
    // An unknown name is an error rather than an empty record, so a mismatch between window and
    // design shows up at once.
    throw fw::RuntimeException("PrefWindow: no design for " + name.toStdString());
  }
  return fw::EncodeDesignRecord(target, e);
}
