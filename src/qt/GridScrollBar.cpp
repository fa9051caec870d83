#include "qt/GridScrollBar.h"

#include <QStyleOptionSlider>

GridScrollBar::GridScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void GridScrollBar::initStyleOption(QStyleOptionSlider* option) const {
  QScrollBar::initStyleOption(option);
  // Only the drawing and the hit tests see it: a click on the track still
  // pages by the rows in sight.
  option->pageStep = 0;
}
