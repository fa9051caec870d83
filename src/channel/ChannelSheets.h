#pragma once
// The Channel menu's sheets, plugged into the main frame by command id:
// "Channel Allocation/Group Tag" and "P25 System".
#include <memory>

#include "Inc/CPtSheetS.h"
#include "Inc/ScreenRun.h"
#include "channel/CP25GroupPage1.h"
#include "menus/128_mainframe.h"

constexpr int kChannelAllocCommand = ID_CHANNEL_ALLOC;
constexpr int kP25SystemCommand = ID_P25_SYSTEM;

// The list picker over the seventeen paging-group names.
bool PickPagingGroup(Window& page, int& choice);

// picker: the paging-group picker of the talk-group pages.
void RegisterChannelSheets(ScreenRegistrar& frame,
                           CP25GroupPage1::PagingPicker picker = PickPagingGroup);

// The sheets with their pages, not yet created.
std::unique_ptr<CPtSheetS> MakeChannelAllocation(Window* parent);
std::unique_ptr<CPtSheetS> MakeP25System(Window* parent,
                                         const CP25GroupPage1::PagingPicker& picker);
