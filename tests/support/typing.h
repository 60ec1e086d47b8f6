#pragma once
// Typing as a keyboard does, also characters beyond ASCII (QTest's own
// key clicks know ASCII only): each character arrives as a key press and
// release carrying its text.
#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void TypeCharacters(QWidget* w, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(w, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

}  // namespace testsupport
