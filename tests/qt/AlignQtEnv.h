#pragma once

#include <QApplication>

#include "FakeServicePort.h"
#include "QtTestApp.h"
#include "TempDir.h"
#include "align/CAlignEngine.h"
#include "app/CKM31Doc.h"
#include "app/DocumentHost.h"
#include "model/DataFolders.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"
#include "qt/QtHost.h"

// The alignment screens under the Qt host: a default mobile with a sub-band
// unit, and an engine that talks to a scripted radio.
class AlignQtEnv {
 protected:
  AlignQtEnv() {
    DataFolders::SetProgramDirectory(dir.Path());
    doc.CreateDefaultModel(0, 0, 1);
    fsetSubBandUnit(RadioImage, 1);
    engine.SetServicePort(&port);
    engine.LoadFromImage(RadioImage);
    AlignEngine = &engine;
  }
  ~AlignQtEnv() {
    AlignEngine = nullptr;
    doc.FreeModel();
  }

  QApplication& app = TestApp();
  QtHost host;
  TempDir dir;
  DocumentHost frame;
  CKM31Doc doc{frame};
  FakeServicePort port;
  CAlignEngine engine;
};
