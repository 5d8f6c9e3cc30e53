/*
 * Turns the created window into text that can be compared line by line with a recorded copy.
 * DumpCreatedControls walks the controls by position and writes a heading for each, then its
 * container and page, its pictures, its designed values and its bound handlers. The values come
 * from the control itself, with the design record deciding which properties appear and supplying
 * the value to compare. The helpers turn classes, values, pictures and events into words. Their
 * wording and order are part of the recorded text, so a change to either alters the dump even when
 * the window stays the same.
 */
#include "design_dump.h"

#include <cxxabi.h>

#include <QCryptographicHash>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/MW.h"
#include "app/Pictures.h"
#include "framework/Framework.h"
#include "window/Design.h"

namespace {

// typeid on a reference gives the class the object really has, so a control of a derived class
// shows under that class and not as fw::Control. The demangled name is allocated with malloc and
// must be released with free; if demangling fails, the raw name is used.
QString ClassName(const fw::Control& c) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 ? QString::fromLatin1(name.get()) : QString::fromLatin1(typeid(c).name());
}

const char* TypeName(fw::PropType t) {
  switch (t) {
    case fw::PropType::Boolean: return "Boolean";
    case fw::PropType::Byte: return "Byte";
    case fw::PropType::Int32: return "Int32";
    case fw::PropType::Raw4: return "Raw4";
    case fw::PropType::Color: return "Color";
    case fw::PropType::Single: return "Single";
    case fw::PropType::Double: return "Double";
    case fw::PropType::String: return "String";
  }
  return "?";
}

QString Quoted(const QString& s) {
  // Long texts by their length and checksum; short ones written out, with
  // control characters escaped so that every entry stays on one line.
  if (s.size() > 120) {
    // A text of 120 characters is still written out, one of 121 is summarised. The length counts
    // UTF-16 units while the checksum is taken over the UTF-8 bytes, so any change of content
    // still shows.
    return QStringLiteral("<%1 characters, sha1 %2>")
        .arg(s.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Sha1).toHex()));
  }
  QString out = QStringLiteral("\"");
  for (QChar ch : s) {
    // Quotes and backslashes are escaped as well, so that a quote inside a text cannot be read as
    // its end, nor a real backslash followed by n as an escaped line break.
    if (ch == QLatin1Char('"') || ch == QLatin1Char('\\')) out += QLatin1Char('\\') + QString(ch);
    else if (ch == QLatin1Char('\r')) out += QStringLiteral("\\r");
    else if (ch == QLatin1Char('\n')) out += QStringLiteral("\\n");
    else if (ch == QLatin1Char('\t')) out += QStringLiteral("\\t");
    else out += ch;
  }
  return out + QLatin1Char('"');
}

QString Show(const fw::PropValue& v) {
  return std::visit(
      [](const auto& x) -> QString {
        using T = std::decay_t<decltype(x)>;
        // The branch is chosen by the type the variant holds. A bool needs its own branch, or it
        // would reach the last one and print as 1 or 0. A colour has six hex digits, or eight when
        // its value exceeds 0xFFFFFF. Seventeen significant digits tell any two different doubles
        // apart, which is why 0.1 appears as 0.10000000000000001.
        if constexpr (std::is_same_v<T, QString>) return Quoted(x);
        else if constexpr (std::is_same_v<T, bool>) return x ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_same_v<T, fw::Color>)
          return QStringLiteral("#%1").arg(x.ToUInt32(), x.ToUInt32() > 0xFFFFFFu ? 8 : 6, 16, QLatin1Char('0')).toUpper();
        else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return QString::number(x, 'g', 17);
        else return QString::number(x);
      },
      v);
}

// A picture does not carry its file name here, so the name is found by comparing it with what each
// catalogue entry returns; the first equal entry wins.
QString PictureName(const fw::PictureRef& p) {
  if (p.IsNil()) return QString();
  for (const auto& e : PictureCatalogue())
    if (e.getter() == p) return QString::fromLatin1(e.file);
  return QStringLiteral("<a picture outside the catalogue>");
}

// The handlers bound to the control's events, in one fixed order of the
// events its kind has.
std::vector<std::pair<const char*, QString>> Bindings(fw::Control* c) {
  // The event names are kept as bare pointers, which holds because the names passed to add are
  // string literals.
  std::vector<std::pair<const char*, QString>> out;
  // An event without a handler has an empty handler name and gets no line, so a binding that is
  // lost shows up as a missing line.
  auto add = [&](const char* ev, const QString& h) {
    if (!h.isEmpty()) out.emplace_back(ev, h);
  };
  add("Open", c->OnOpen.HandlerName());
  add("Close", c->OnClose.HandlerName());
  if (auto* r = dynamic_cast<fw::RectControl*>(c)) {
    add("MouseEnter", r->OnMouseEnter.HandlerName());
    add("MouseExit", r->OnMouseExit.HandlerName());
    add("MouseMove", r->OnMouseMove.HandlerName());
    add("GotFocus", r->OnGotFocus.HandlerName());
    add("LostFocus", r->OnLostFocus.HandlerName());
  }
  // These are separate ifs, not an else chain, so a control collects the events of each listed
  // class it derives from. An event that has no add call here does not reach the dump, even when
  // bound.
  if (auto* x = dynamic_cast<fw::BevelButton*>(c)) add("Action", x->OnAction.HandlerName());
  if (auto* x = dynamic_cast<fw::PushButton*>(c)) add("Action", x->OnAction.HandlerName());
  if (auto* x = dynamic_cast<fw::Timer*>(c)) add("Action", x->OnAction.HandlerName());
  if (auto* x = dynamic_cast<fw::RadioButton*>(c)) {
    add("Action", x->OnAction.HandlerName());
    add("MouseDown", x->OnMouseDown.HandlerName());
    add("MouseUp", x->OnMouseUp.HandlerName());
  }
  if (auto* x = dynamic_cast<fw::Canvas*>(c)) {
    add("Paint", x->OnPaint.HandlerName());
    add("MouseDown", x->OnMouseDown.HandlerName());
    add("MouseDrag", x->OnMouseDrag.HandlerName());
    add("MouseUp", x->OnMouseUp.HandlerName());
    add("DoubleClick", x->OnDoubleClick.HandlerName());
    add("KeyDown", x->OnKeyDown.HandlerName());
    add("KeyUp", x->OnKeyUp.HandlerName());
    add("ConstructContextualMenu", x->OnConstructContextualMenu.HandlerName());
    add("ContextualMenuAction", x->OnContextualMenuAction.HandlerName());
  }
  if (auto* x = dynamic_cast<fw::RangeControl*>(c)) {
    add("ValueChanged", x->OnValueChanged.HandlerName());
    add("MouseDown", x->OnMouseDown.HandlerName());
    add("MouseDrag", x->OnMouseDrag.HandlerName());
    add("MouseUp", x->OnMouseUp.HandlerName());
  }
  if (auto* x = dynamic_cast<fw::ListBox*>(c)) {
    add("Change", x->OnChange.HandlerName());
    add("DoubleClick", x->OnDoubleClick.HandlerName());
    add("CellBackgroundPaint", x->OnCellBackgroundPaint.HandlerName());
    add("DragRow", x->OnDragRow.HandlerName());
    add("MouseDown", x->OnMouseDown.HandlerName());
    add("MouseDrag", x->OnMouseDrag.HandlerName());
    add("MouseUp", x->OnMouseUp.HandlerName());
    add("DropObject", x->OnDropObject.HandlerName());
    add("KeyDown", x->OnKeyDown.HandlerName());
  }
  if (auto* x = dynamic_cast<fw::PagePanel*>(c)) add("Change", x->OnChange.HandlerName());
  if (auto* x = dynamic_cast<fw::PopupMenu*>(c)) add("Change", x->OnChange.HandlerName());
  if (auto* x = dynamic_cast<fw::TextArea*>(c)) {
    add("TextChange", x->OnTextChange.HandlerName());
    add("KeyDown", x->OnKeyDown.HandlerName());
  }
  if (auto* x = dynamic_cast<fw::TextField*>(c)) {
    add("TextChange", x->OnTextChange.HandlerName());
    add("KeyDown", x->OnKeyDown.HandlerName());
  }
  return out;
}

}  // namespace

QString DumpCreatedControls(MW_MW& w) {
  QStringList lines;
  for (int i = 0; i < w.ControlCount(); ++i) {
    fw::Control* c = w.ControlAt(i);
    lines << QStringLiteral("%1 %2 %3").arg(i + 1).arg(c->DisplayName(), ClassName(*c));
    if (auto* r = dynamic_cast<fw::RectControl*>(c)) {
      const QString in = r->Container() ? r->Container()->DisplayName() : QStringLiteral("window");
      lines << QStringLiteral("  in %1 page %2").arg(in).arg(r->TabPanelIndex.get());
    }
    if (auto* cv = dynamic_cast<fw::Canvas*>(c); cv && !cv->Backdrop.get().IsNil())
      lines << QStringLiteral("  picture Backdrop %1").arg(PictureName(cv->Backdrop.get()));
    if (auto* bb = dynamic_cast<fw::BevelButton*>(c); bb && !bb->Icon.get().IsNil())
      lines << QStringLiteral("  picture Icon %1").arg(PictureName(bb->Icon.get()));
    // The record is looked up by the name and index the control holds now. The loop follows the
    // record, not the control's properties, so a property the design leaves out is not dumped.
    const auto record = fw::DecodeDesignRecord(*c, DesignRecordFor(*c, c->Name.get(), c->Index.get()));
    for (const auto& [name, value] : record) {
      const fw::PropValue now = c->GetProperty(name);
      // The three texts go in with one arg call, so a %1 inside a value is not taken for a
      // placeholder.
      QString line = QStringLiteral("  %1: %2 = %3").arg(name, QLatin1String(TypeName(c->FindProperty(name)->type)),
                                                          Show(now));
      // Where creation left a value other than the designed one, both appear: Left: Int32 = 20
      // (record 10).
      if (!(now == value)) line += QStringLiteral("  (record %1)").arg(Show(value));
      lines << line;
    }
    for (const auto& [ev, handler] : Bindings(c)) lines << QStringLiteral("  on %1 -> %2").arg(QLatin1String(ev), handler);
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
