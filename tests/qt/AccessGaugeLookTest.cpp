/*
 * Checks that the status label of the access gauge has room for the texts listed at the end. Each
 * case sets its text through Window, finds the label the Qt host made and measures the wrapped
 * text in the label's own font.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "QtTestApp.h"
#include "dialogs/210_serial.h"
#include "platform/StringTable.h"
#include "platform/Window.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
struct StatusText {
  const char* name;
  unsigned id;
};
void PrintTo(const StatusText& c, std::ostream* os) { *os << c.name; }

class AccessGaugeLook : public ::testing::TestWithParam<StatusText> {
 protected:
  // Declared before host, so the QApplication exists by the time host is built.
  QApplication& app = TestApp();
  QtHost host;
};

TEST_P(AccessGaugeLook, TheStatusLineShowsTheWholeText) {
  const std::string text = LoadStr(GetParam().id);
  ASSERT_FALSE(text.empty());
  Window gauge(IDD_ACCESS_GAUGE);
  ASSERT_TRUE(gauge.Create());
  gauge.SetDlgItemText(IDC_GAUGE_STATUS, text);
  auto* label = qobject_cast<QLabel*>(host.ViewOf(gauge)->WidgetFor(IDC_GAUGE_STATUS));
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->text().toStdString(), text);
  const QRect room = label->contentsRect();
  // The box is as wide as the label but 10000 high, so the height that comes back is what the
  // wrapped text needs, not a limit.
  const QRect needed = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, room.width(), 10000),
                                         Qt::TextWordWrap | Qt::AlignLeft, label->text());
  EXPECT_LE(needed.height(), room.height()) << text;
  // Wrapping breaks only between words, so a single word wider than the label shows up here.
  EXPECT_LE(needed.width(), room.width()) << text;
  gauge.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Texts, AccessGaugeLook,
                         ::testing::Values(StatusText{"SwitchOnToUpload", 45},
                                           StatusText{"SwitchOnToDownload", 57},
                                           StatusText{"Downloading", 98},
                                           StatusText{"Uploading", 99}),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace
