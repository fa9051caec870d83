#pragma once
// Ids of the channel data's strings (120_channel_data.inc).
enum : unsigned {
  IDS_UNSTORABLE_FREQUENCY = 1300,
  IDS_CHANGED_AT_OPEN = 1301,
  IDS_UNSTORABLE_AT_SAVE = 1302,
};
