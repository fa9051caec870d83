#include "common/ChannelEntry.h"

#include "Inc/FieldBinding.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"

std::optional<int> UsedChannelOrdinal(const std::string& text) {
  long n = bind::LeadingInteger(text);
  if (n < 0) return std::nullopt;
  if (n < 1) n = 1;
  const ChannelTable* table = TheChannelTable;
  if (!table || n > table->totalChannels || !table->IsUsed(static_cast<int>(n) - 1))
    return std::nullopt;
  return static_cast<int>(n);
}
