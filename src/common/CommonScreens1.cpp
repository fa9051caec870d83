/*
 * Ties command ids to the screen classes that serve them: KindOf pairs each class with its id and
 * a name, and RegisterKind hands the result to the frame.
 */
#include "common/CommonScreens1.h"

#include "Inc/ScreenRun.h"
#include "common/CCmDirectCh.h"
#include "common/CCmEmergency.h"
#include "common/CCmFrontPanel.h"
#include "common/CCmMarketing.h"
#include "menus/128_mainframe.h"

void RegisterCommonScreens1(ScreenRegistrar& frame) {
  frame.RegisterKind(KindOf<CCmFrontPanel>(ID_FRONT_PANEL, "FrontPanel"));
  frame.RegisterKind(KindOf<CCmEmergency>(ID_EMERGENCY, "Emergency"));
  frame.RegisterKind(KindOf<CCmMarketing>(ID_MARKETING, "Marketing"));
  frame.RegisterKind(KindOf<CCmDirectCh>(ID_DIRECT_CH, "DirectCh"));
}
