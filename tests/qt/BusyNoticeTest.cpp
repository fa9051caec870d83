#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include "QtTestApp.h"
#include "SharedModelEnv.h"
#include "VirtualRadio.h"
#include "channel/AllottedChannelRead.h"
#include "model/ShellGlobals.h"
#include "platform/ManualClock.h"
#include "qt/QtHost.h"
#include "serial/SerialGlobals.h"

namespace {
constexpr int kMarkedTot = 0;  // the built-in records have 1

// Switches the silent radio on the first time the busy notice's text is
// painted into its exposed window, noting whether the program had set up the
// radio's port by then. A frame painted without its text does not count.
class PowerOnAtFirstPaint : public QObject {
 public:
  explicit PowerOnAtFirstPaint(VirtualRadio& radio) : radio_(radio) {
    TestApp().installEventFilter(this);
  }
  ~PowerOnAtFirstPaint() override { TestApp().removeEventFilter(this); }
  bool painted = false;
  bool visible = false;
  bool portSetUpBefore = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* label = qobject_cast<QLabel*>(o);
    if (!painted && e->type() == QEvent::Paint && label &&
        label->window()->windowTitle() == "Update Channels" &&
        label->text() == "Now Channel Data Uploading...") {
      painted = true;
      const QWindow* window = label->window()->windowHandle();
      visible = label->isVisible() && window && window->isExposed();
      portSetUpBefore = radio_.StopBits() == 2;
      radio_.PowerOn(0x50);
    }
    return false;
  }

 private:
  VirtualRadio& radio_;
};

class BusyNoticeTest : public ::testing::Test {
 protected:
  BusyNoticeTest() {
    model.SetCounts({10});
    radio.Memory().assign(model.image.begin(), model.image.end());
    ChannelTable marked;
    marked.LoadFromImage(model.image.data());
    for (int k = 10; k < 13; ++k) {
      marked.records[k].tot = kMarkedTot;
      marked.EncodeChannel(k, radio.Memory().data() + kChannelAreaMobile + ChannelBlockOffset(k),
                           model.image.data());
    }
    ComPort = radio.Path();
  }
  ~BusyNoticeTest() override { ComPort = savedPort; }

  QApplication& app = TestApp();
  QtHost host;
  ManualClock clock;
  SharedModelEnv model;
  VirtualRadio radio;  // off: it says nothing until the notice is painted
  std::string savedPort = ComPort;
};

// The radio answers only once the notice is on the screen, so the read
// succeeds only when the notice is painted before the program listens.
TEST_F(BusyNoticeTest, TheNoticeIsPaintedBeforeTheRadioIsAsked) {
  PowerOnAtFirstPaint watch(radio);
  EXPECT_EQ(ReadAllottedChannels(model.table, 10, 13, nullptr), AllottedRead::Read);
  EXPECT_TRUE(watch.painted);
  EXPECT_TRUE(watch.visible);
  EXPECT_FALSE(watch.portSetUpBefore);
  for (int k = 10; k < 13; ++k) EXPECT_EQ(model.table.records[k].tot, kMarkedTot) << k;
}
}  // namespace
