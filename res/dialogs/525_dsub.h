#pragma once
// Ids of the pages of the DSUB-15 sheet (525_dsub.inc).
enum : int {
  IDD_DSUB_PORT = 205,
  IDD_DSUB_CHANNEL_SWITCH = 206,
  IDC_DSUB_INPUT_FIRST = 5611,   // 5611-5616: input positions 0-5 (5615 hidden)
  IDC_DSUB_OUTPUT_FIRST = 5617,  // 5617-5622: output positions 0-5 (5622 hidden)
  IDC_DSUB_GROUP = 5651,
  IDC_DSUB_POSITION_FIRST = 5652,  // 5652-5667: switch positions 0-15
};
