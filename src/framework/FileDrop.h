// The widget side of dropping files: a widget that takes the local files
// that Takes accepts. A drag that carries at least one of them is accepted
// as it enters and moves; a drop of them runs Dropped with an item of those
// files, in the order of the drag. A drag of none is refused.
#pragma once

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <vector>

#include "framework/Window.h"

namespace fw {

template <class Base>
class FileDropWidget : public Base {
 public:
  using Base::Base;

 protected:
  virtual bool Takes(const QString& path) const = 0;
  virtual void Dropped(DragItem& item) = 0;

  void dragEnterEvent(QDragEnterEvent* e) override {
    if (!AcceptedPaths(e->mimeData()).empty()) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (!AcceptedPaths(e->mimeData()).empty()) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    auto paths = AcceptedPaths(e->mimeData());
    if (paths.empty()) return;
    e->acceptProposedAction();
    DragItem item(std::move(paths));
    Dropped(item);
  }

 private:
  std::vector<QString> AcceptedPaths(const QMimeData* md) const {
    std::vector<QString> out;
    if (!md || !md->hasUrls()) return out;
    for (const QUrl& u : md->urls())
      if (u.isLocalFile() && Takes(u.toLocalFile())) out.push_back(u.toLocalFile());
    return out;
  }
};

}  // namespace fw
