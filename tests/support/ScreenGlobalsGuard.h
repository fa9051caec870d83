#pragma once
// The model's globals and those of the serial link and the screens' kit:
// every global a screen or a transfer can touch.
#include "Inc/FixedPitchFont.h"
#include "ModelGlobalsGuard.h"
#include "serial/CAccessGaugeDlg.h"
#include "serial/ComPortList.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferGlobals.h"

class ScreenGlobalsGuard : public ModelGlobalsGuard {
 private:
  Kept<FontSpec> fixedPitchFont_{FixedPitchFont};

  // The serial link and the transfers.
  Kept<RsDrv*> serialDriver_{SerialDriver};
  Kept<LineSettings> nextLineSettings_{NextLineSettings};
  Kept<int> alignmentActive_{AlignmentActive};
  Kept<int> alignmentStarted_{AlignmentStarted};
  Kept<ComPortList*> comPorts_{ComPorts};
  Kept<CAccessGaugeDlg*> accessGauge_{AccessGauge};
  Kept<unsigned> progressScale_{ProgressScale};
  Kept<unsigned> transferTotal_{TransferTotal};
  Kept<int> chainedTransfer_{ChainedTransfer};
  Kept<std::string> expectedRadioPassword_{ExpectedRadioPassword};
  Kept<std::uint8_t*> backupImage_{BackupImage};
  Kept<std::uint8_t*> secondImage_{SecondImage};
  Kept<int> rewriteAdjustHeader_{RewriteAdjustHeader};
  Kept<int> radioHasDisplay_{RadioHasDisplay};
  Kept<int> alignedDataChanged_{AlignedDataChanged};
};
