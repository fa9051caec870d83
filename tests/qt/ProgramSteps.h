#pragma once
// What a user does in the running program's windows, as steps of a
// ModalScript, and what the tests look for there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "ModalScript.h"
#include "qt/GridWidget.h"

namespace program_steps {

// The cell editor that has the keys, when one is open.
inline QLineEdit* OpenEditor() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return edit && edit->isVisible() ? edit : nullptr;
}

// The grid a window shows (a sheet: its page's).
inline GridWidget* ShownGrid(QWidget* top) {
  for (auto* g : top->findChildren<GridWidget*>())
    if (g->isVisible()) return g;
  return nullptr;
}

inline void Enter(QWidget* w) { ModalScript::Press(w, Qt::Key_Return); }

// OK reached as the keyboard reaches it: tabbed to, then Enter.
inline void Ok(QWidget* w) {
  for (auto* b : w->findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("OK")) ModalScript::TabTo(w, b);
  Enter(w);
}

// A box that says text (at its start) answered.
inline ModalScript::Step Answer(QMessageBox::StandardButton answer, const char* text = "") {
  return [answer, text](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(box && box->button(answer))
        << w->windowTitle().toStdString() << ": " << (box ? box->text().toStdString() : "");
    EXPECT_TRUE(box->text().startsWith(QString::fromLatin1(text))) << box->text().toStdString();
    box->button(answer)->click();
  };
}

// The file dialog given path.
inline ModalScript::Step FileNamed(const std::string& path) {
  return [path](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr) << w->windowTitle().toStdString();
    dialog->selectFile(QString::fromStdString(path));
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  };
}

}  // namespace program_steps
