// The real main window with notes on the score canvas, driven through the
// window system's mouse entry, with the replaceable clock and the popup
// responder telling which contextual menu opened.
#pragma once

#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <vector>

#include "keyboard/keyboard_fixture.h"
#include "notes/NoteCV.h"
#include "staff/Signatures.h"
#include "test_support.h"

namespace sctest {

class ScoreCanvasWindow : public kbtest::KeyboardWindow {
 protected:
  ScoreCanvasWindow() { manualClock = true; }
  void StartClock() override { SetTick(100000); }
  void SetUp() override {
    kbtest::KeyboardWindow::SetUp();
    // The controls the start-up timer shows (the score list, the palette
    // pages) are shown, as a user sees them.
    w().DelayTimer_Action(w().DelayTimer().get());
    QApplication::processEvents();
    fw::SetPopupMenuResponder([this](const fw::Shared<fw::MenuItem>& base) {
      std::vector<QString> texts;
      for (int i = 0; i < base->Count(); ++i) texts.push_back(base->Item(i)->Text);
      menus_.push_back(texts);
      return fw::Shared<fw::MenuItem>();  // dismissed
    });
    Clean();
  }

  // A quarter note C4 at a place of the whole score (the view at its start).
  NoteCV* Note(int32_t left, int32_t top) {
    w().CopyNote(left, top, false, 60, 60, 0, 0, 0, QStringLiteral("9"), QStringLiteral("4"), QStringLiteral("C494"));
    NoteCV* last = nullptr;
    for (int32_t i = 1; auto n = w().ICV(i); ++i) last = n.get();
    return last;
  }

  // One click on the scroll bar's right arrow, where the style draws it.
  void ClickScrollArrow() {
    auto* sb = static_cast<QScrollBar*>(w().MSB()->SliderWidget());
    QStyleOptionSlider opt;
    opt.initFrom(sb);
    opt.orientation = Qt::Horizontal;
    opt.minimum = sb->minimum();
    opt.maximum = sb->maximum();
    opt.sliderPosition = sb->sliderPosition();
    opt.sliderValue = sb->value();
    opt.singleStep = sb->singleStep();
    opt.pageStep = sb->pageStep();
    const QRect arrow = sb->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, sb);
    ASSERT_FALSE(arrow.isEmpty());
    mouse_.Click(sb, arrow.center());
  }

  // The window body as it shows now.
  QImage Body() { return w().Body()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QPoint Centre(fw::RectControl& c) { return QPoint(c.Left + c.Width / 2, c.Top + c.Height / 2); }

  // The menus the contextual clicks opened, by their entries.
  std::vector<std::vector<QString>> menus_;
  testsupport::SystemMouse mouse_;
};

// The entries of the score canvas's bar menu and of the signature menus
// begin with these.
inline const QString kBarMenuTitle = QStringLiteral("(編集)");
inline const QString kPatternMenuTitle = QStringLiteral("伴奏パターン");

}  // namespace sctest
