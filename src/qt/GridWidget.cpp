#include "qt/GridWidget.h"

GridWidget::GridWidget(QWidget* parent) : QAbstractScrollArea(parent) {}
