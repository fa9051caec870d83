#pragma once

class ChannelTable;

// What the source files of CKM31View share.
namespace ckm31view_shared {
ChannelTable* Table();
int Lcd();
}  // namespace ckm31view_shared
