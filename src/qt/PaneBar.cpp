#include "qt/PaneBar.h"

#include <QEvent>
#include <QLabel>

PaneBar::PaneBar(const std::vector<std::string>& indicators, QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
  for (std::size_t i = 0; i < indicators.size(); ++i) {
    auto* label = new QLabel(this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    sizing_.push_back(QString::fromLatin1(indicators[i].c_str()));
    // Texts longer than their pane are cut: the window never widens for them.
    if (i == 0) {
      label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      addWidget(label, 1);
    } else {
      addPermanentWidget(label);
    }
    panes_.push_back(label);
  }
  SizePanes();
}

void PaneBar::SizePanes() {
  for (std::size_t i = 1; i < panes_.size(); ++i)
    panes_[i]->setFixedWidth(panes_[i]->fontMetrics().horizontalAdvance(sizing_[i]) + 8);
}

void PaneBar::changeEvent(QEvent* event) {
  QStatusBar::changeEvent(event);
  if (event->type() == QEvent::FontChange) SizePanes();
}

void PaneBar::SetPaneText(int pane, const std::string& text) {
  if (pane < 0 || pane >= PaneCount()) return;
  panes_[pane]->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

QString PaneBar::PaneText(int pane) const {
  return pane >= 0 && pane < PaneCount() ? panes_[pane]->text() : QString();
}
