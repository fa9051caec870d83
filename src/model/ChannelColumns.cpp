/*
 * Describes each column of the channel grid in one constant table and answers lookups by column
 * number. A row's position is its key: row 3 belongs to kColTag, row 17 to kColOtar, so the rows
 * must stay in the order of the ChannelColumn enum. Both lookups test the range before they touch
 * the table, but they treat a bad number differently: ChannelColumnAt reports it and hands back an
 * empty column, while IsCheckColumn just answers false.
 */
#include "model/ChannelColumns.h"

#include <cstdio>

#include "model/ModelGlobals.h"

namespace {
using K = CellKind;
using E = CellEdit;
// Both group markers are negative, so they cannot collide with the item groups, which count up
// from 0.
constexpr int A = kColGroupAlways;
constexpr int N = kColGroupNever;

// Header rows, width in twips, column group, cell kind, edit and the in-place
// edit's filter mode and length (hexadecimal, decimal ID display format).
constexpr ChannelColumnInfo kColumns[kChannelColumns] = {
    {" ", "Chn", 530, A, K::Text, E::Action, 0, 0, 0, 0},
    {" ", "Pri", 480, kItemPri, K::Text, E::Action, 0, 0, 0, 0},
    {" ", "W/N", 480, kItemBandwidth, K::Text, E::Action, 0, 0, 0, 0},
    {" ", "     TAG", 1650, kItemTag, K::Text, E::Edit, 0, 12, 0, 12},
    {"Frequency", "Receive", 1280, kItemFrequency, K::Text, E::Edit, 1, 9, 1, 9},
    {"Frequency", "Transmit", 1280, kItemFrequency, K::Text, E::Edit, 1, 9, 1, 9},
    {"P25 RX", "Mode", 480, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 RX", "NAC", 760, kItemP25, K::Text, E::NacPick, 3, 3, 5, 4},
    {"P25 RX", "SQL", 480, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 RX", "MONI", 600, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 RX", "P", 480, N, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 RX", "Lockout", 800, N, K::Blank, E::Action, 0, 0, 0, 0},
    {"P25 TX", "Mode", 480, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 TX", "NAC", 760, kItemP25, K::Text, E::NacPick, 3, 3, 5, 4},
    {"P25 TX", "SS", 1200, N, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 Function", "TGID", 880, kItemP25, K::Text, E::Edit, 6, 4, 5, 5},
    {"P25 Function", "Paging", 700, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 Function", "OTAR", 600, kItemP25, K::Check, E::Action, 0, 0, 0, 0},
    {"TX", "LCF", 480, N, K::Check, E::Action, 0, 0, 0, 0},
    {"TX", "Test", 480, N, K::Blank, E::Action, 0, 0, 0, 0},
    {"P25 Encryption", "SLN", 720, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"P25 Encryption", "Type", 800, kItemP25, K::Text, E::Action, 0, 0, 0, 0},
    {"Sub Audio", "Dec", 1080, kItemSubAudio, K::Text, E::TonePick, 0, 0, 0, 0},
    {"Sub Audio", "Enc", 1080, kItemSubAudio, K::Text, E::TonePick, 0, 0, 0, 0},
    {"Pwr Save", "RX", 480, kItemPwrSave, K::Check, E::Action, 0, 0, 0, 0},
    {"Pwr Save", "TX", 480, kItemPwrSave, K::Check, E::Action, 0, 0, 0, 0},
    {"Power", "H", 480, kItemPower, K::Text, E::Action, 0, 0, 0, 0},
    {"Power", "L", 480, kItemPower, K::Text, E::Action, 0, 0, 0, 0},
    {" ", "SC", 480, kItemScan, K::Text, E::Action, 0, 0, 0, 0},
    {"Auto", "Scan", 480, kItemScan, K::Check, E::Action, 0, 0, 0, 0},
    {" ", "TOT", 480, kItemTot, K::Check, E::Action, 0, 0, 0, 0},
    {" ", "SQ", 480, kItemSquelch, K::Text, E::Action, 0, 0, 0, 0},
    {"DTMF", "ANI", 480, kItemAni, K::Check, E::Action, 0, 0, 0, 0},
    {"Lock", "Out", 480, kItemLockOut, K::Text, E::Action, 0, 0, 0, 0},
    {"Signalling", "Type", 840, kItemSignalling, K::Text, E::Action, 0, 0, 0, 0},
    {"Signalling", "No", 480, kItemSignalling, K::Text, E::Action, 0, 0, 0, 0},
    {"CLKSFT", "TX", 720, kItemClockShift, K::Check, E::Action, 0, 0, 0, 0},
    {" ", "TA", 720, kItemTalkAround, K::Check, E::Action, 0, 0, 0, 0},
    {"Clock Shif", "Opt", 480, N, K::Check, E::Action, 0, 0, 0, 0},
    {"TRX", "LCHK", 480, kItemLchk, K::Check, E::Action, 0, 0, 0, 0},
    {" ", "Emp", 480, kItemEmphasis, K::Check, E::Action, 0, 0, 0, 0},
    {" ", "Cmpd", 480, kItemCompander, K::Check, E::Action, 0, 0, 0, 0},
    {"Flat", "AF", 480, kItemFlatAudio, K::Text, E::Action, 0, 0, 0, 0},
    {"Ext", "MIC", 480, kItemExtMic, K::Check, E::Action, 0, 0, 0, 0},
    {"Sub", "Band", 480, kItemSubBand, K::Check, E::Action, 0, 0, 0, 0},
    {"ST", "TBL", 480, kItemToneTable, K::Text, E::Action, 0, 0, 0, 0},
    {"ANI", "Moni", 480, kItemAniMonitor, K::Check, E::Action, 0, 0, 0, 0},
};
}  // namespace

const ChannelColumnInfo& ChannelColumnAt(int column) {
  static constexpr ChannelColumnInfo kNone = {" ", " ", 0, N, K::Blank, E::Action, 0, 0, 0, 0};
  if (column < 0 || column >= kChannelColumns) {
    // The upper bound printed is the last valid column: asking for 47 reports "outside 0-46".
    std::fprintf(stderr, "KM31Win: channel column %d outside 0-%d\n", column, kChannelColumns - 1);
    return kNone;
  }
  return kColumns[column];
}

// The range test comes first and stops the evaluation, so -1 or kChannelColumns gives false
// without reading outside the table. Of the valid columns, 17 (OTAR) is a check column and 3 (TAG)
// is not.
bool IsCheckColumn(int column) {
  return column >= 0 && column < kChannelColumns && kColumns[column].kind == CellKind::Check;
}
