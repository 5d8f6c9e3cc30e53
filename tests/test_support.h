// Shared helpers of the test binaries.
#pragma once

#include <QEvent>
#include <QPointF>
#include <QString>
#include <QtGui/qtguiglobal.h>
#include <QTemporaryDir>
#include <ostream>

class QWindow;

// The window system's own entry point for mouse input (exported by QtGui):
// a press delivered through it gets Qt's implicit grab and double-click
// detection, as a real click does.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);
QT_END_NAMESPACE

// Readable QStrings in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testsupport {

// The resources folder of the build (pictures drawn at build time).
inline QString ResourcesDir() { return QStringLiteral(CHORDWELL_RESOURCES_DIR); }
inline QString SourceDir() { return QStringLiteral(CHORDWELL_SOURCE_DIR); }
inline QString BinaryDir() { return QStringLiteral(CHORDWELL_BINARY_DIR); }

}  // namespace testsupport
