/*
 * Qt never closes this dialog itself: a close request is refused and handed on through InputClose,
 * unless the window is not created or has ended.
 */
#include "qt/RenderedDialog.h"

#include <QCloseEvent>

#include "platform/Window.h"

RenderedDialog::RenderedDialog(Window& window, QWidget* parent)
    : QDialog(parent), window_(window) {}

void RenderedDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (window_.IsCreated() && !window_.IsEnded()) window_.InputClose();
}

void RenderedDialog::keyPressEvent(QKeyEvent* event) { event->ignore(); }
