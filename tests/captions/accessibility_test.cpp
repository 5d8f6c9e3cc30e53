// The real window as accessibility tools and UI test tools read it through
// Qt's accessibility interface: every control by its name, every caption
// of the design by its text, kept current.
#include <QAccessible>
#include <QAccessibleInterface>
#include <map>
#include <set>

#include "keyboard/keyboard_fixture.h"
#include "notes/NoteCV.h"
#include "window/Design.h"

namespace {

// What the accessibility interface shows of each object under the window.
struct Readable {
  QString objectName;
  QString name;
};

void Walk(QAccessibleInterface* iface, std::map<QObject*, Readable>& out, std::set<QAccessibleInterface*>& seen) {
  if (!iface || !seen.insert(iface).second) return;
  if (QObject* o = iface->object()) out[o] = {o->objectName(), iface->text(QAccessible::Name)};
  for (int i = 0; i < iface->childCount(); ++i) Walk(iface->child(i), out, seen);
}

// The caption a control's design gives it, by the kind of control: the
// entry that holds it and how the control shows it.
QString DesignCaption(const ControlDesign& d) {
  const QString kind = QString::fromLatin1(d.kind);
  const char* entry = nullptr;
  if (kind == "Label" || kind == "TextArea" || kind == "TextField") entry = "Text";
  else if (kind == "BevelButton" || kind == "RadioButton" || kind == "PushButton" || kind == "GroupBox") entry = "Caption";
  if (!entry) return QString();
  for (const fw::DesignEntry& e : d.entries) {
    if (qstrcmp(e.name, entry) != 0) continue;
    QString text = std::get<QString>(e.value);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
  }
  return QString();
}

class Accessibility : public kbtest::KeyboardWindow {
 protected:
  std::map<QObject*, Readable> Read() {
    std::map<QObject*, Readable> out;
    std::set<QAccessibleInterface*> seen;
    Walk(QAccessible::queryAccessibleInterface(&w()), out, seen);
    return out;
  }
  std::vector<fw::RectControl*> Controls() {
    std::vector<fw::RectControl*> out;
    for (int i = 0; i < w().ControlCount(); ++i)
      if (auto* rc = dynamic_cast<fw::RectControl*>(w().ControlAt(i)); rc && rc->Widget()) out.push_back(rc);
    return out;
  }
  // Whether some object of the window reads as this name.
  static bool Reads(const std::map<QObject*, Readable>& all, const QString& name) {
    for (const auto& [o, r] : all)
      if (r.name == name) return true;
    return false;
  }
};

TEST_F(Accessibility, EveryControlIsReadByItsNameAndNoneIsNameless) {
  const auto all = Read();
  int controls = 0;
  for (fw::RectControl* c : Controls()) {
    SCOPED_TRACE(c->DisplayName().toStdString());
    ++controls;
    const auto it = all.find(c->Widget());
    ASSERT_NE(it, all.end()) << "not in the accessibility tree";
    EXPECT_EQ(it->second.objectName, c->DisplayName());
    EXPECT_FALSE(it->second.name.isEmpty());
  }
  EXPECT_GT(controls, 180);
  // Some of them by name, as a test tool finds them.
  for (const char* name : {"ST(7)", "ICV(0)", "PianoCV", "MCV", "GB(2)", "NPP", "SL(1)", "EF(0)"})
    EXPECT_NE(w().Body()->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(Accessibility, EveryCaptionOfTheDesignIsReadable) {
  const auto all = Read();
  int asDesigned = 0, changedSince = 0;
  for (const ControlDesign* d : AllDesigns()) {
    const QString caption = DesignCaption(*d);
    if (caption.isEmpty()) continue;
    auto* c = dynamic_cast<fw::RectControl*>(w().ControlByNameIndex(QString::fromLatin1(d->name), d->index).get());
    ASSERT_NE(c, nullptr) << d->name << " " << d->index;
    SCOPED_TRACE(c->DisplayName().toStdString());
    const auto it = all.find(c->Widget());
    ASSERT_NE(it, all.end());
    if (c->ShownText() == caption) {
      EXPECT_EQ(it->second.name, caption);
      ++asDesigned;
    } else {
      // The program has set it since (an instrument name, the tempo): what
      // it shows now is what is read.
      EXPECT_EQ(it->second.name, c->ShownText());
      ++changedSince;
    }
  }
  EXPECT_GT(asDesigned, 10 * changedSince);
  // The captions a user sees first, with their full-width and trailing blanks.
  for (const char* caption : {"テンポ", "繰り返し　　終了    再生", "楽譜楽器", "演奏楽器", "演奏", "入力", "モード",
                              "音律作成", "音律の選択", "Midi 再生中  ! ! "})
    EXPECT_TRUE(Reads(all, QString::fromUtf8(caption))) << caption;
  // A canvas without text reads as its help tag.
  EXPECT_EQ(all.at(w().PlayCV(0)->Widget()).name, QStringLiteral("楽譜を再生"));
}

TEST_F(Accessibility, NamesFollowWhatTheControlsShow) {
  // The pattern heading takes the chosen pattern's name.
  w().ST(27)->Text = QStringLiteral("コードパターン12");
  EXPECT_EQ(Read().at(w().ST(27)->Widget()).name, QStringLiteral("コードパターン12"));
  // A slider reads as its value, the title field as its text.
  w().SL(0)->Value = 8;
  EXPECT_EQ(Read().at(w().SL(0)->Widget()).name, QStringLiteral("8"));
  w().EF(0)->Text = QStringLiteral("きらきら星");
  EXPECT_EQ(Read().at(w().EF(0)->Widget()).name, QStringLiteral("きらきら星"));
  // A note that moves down its set when an earlier one closes takes its
  // new name.
  for (int32_t left : {200, 250})
    w().CopyNote(left, 117, false, 60, 60, 0, 0, 0, QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("C494"));
  QWidget* second = w().ICV(2)->Widget();
  EXPECT_EQ(second->objectName(), QStringLiteral("ICV(2)"));
  w().ICV(1)->Close();
  EXPECT_EQ(second->objectName(), QStringLiteral("ICV(1)"));
  EXPECT_EQ(Read().at(second).name, QStringLiteral("ICV(1)"));
}

}  // namespace
