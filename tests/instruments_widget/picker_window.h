// The real main window with its instrument pickers, driven by real clicks:
// a press on a drop-down button opens its rows, and the drop-down answer
// (the framework's popup responder) picks one of them as the user would.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>

#include "app/MW.h"
#include "framework/Framework.h"
#include "keyboard/keyboard_fixture.h"

namespace pickertest {

class PickerWindow : public kbtest::KeyboardWindow {
 protected:
  void TearDown() override {
    fw::SetPopupMenuResponder(nullptr);
    KeyboardWindow::TearDown();
  }

  // Clicks the button and chooses the entry at row of its drop-down
  // (nothing when row is unset: the drop-down is dismissed). Returns the
  // entries the drop-down offered, "-" for a separator.
  QStringList Choose(fw::BevelButton& b, std::optional<int> row) {
    QStringList offered;
    fw::SetPopupMenuResponder([&](const fw::Shared<fw::MenuItem>& base) {
      for (int i = 0; i < base->Count(); ++i) offered << base->Item(i)->Text.get();
      return row && *row < base->Count() ? base->Item(*row) : fw::Shared<fw::MenuItem>();
    });
    const QPoint mid(b.Width.get() / 2, b.Height.get() / 2);
    Mouse(b, mid, QEvent::MouseButtonPress);
    Mouse(b, mid, QEvent::MouseButtonRelease);
    fw::SetPopupMenuResponder(nullptr);
    return offered;
  }
  QStringList Choose(const fw::Ref<fw::BevelButton>& b, std::optional<int> row) { return Choose(*b, row); }

  // The rows a button holds.
  static QStringList Rows(const fw::BevelButton& b) {
    QStringList out;
    for (int i = 0; i < b.ListCount(); ++i) out << b.List(i);
    return out;
  }

  // The instrument a player has, and the last one the synthesiser was told
  // for the player's channel since the last Clean (nullopt: none).
  int32_t PlayerInstrument(int player) { return w().NP(player)->Instrument.get(); }
  std::optional<int> SinkInstrument(int player) {
    const int ch = w().NP(player)->Channel();
    std::optional<int> last;
    for (const auto& e : fw::DefaultRecordingSink().Entries())
      if (e.kind == fw::RecordingNoteSink::Kind::Instrument && e.channel == ch) last = e.instrument;
    return last;
  }
};

}  // namespace pickertest
