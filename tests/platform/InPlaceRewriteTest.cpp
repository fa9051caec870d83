#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/InPlaceRewrite.h"

// A space taking that fails once the file grew (as fallocate may on a full
// disk) or before it grew: the file is left its old size and bytes.
TEST(InPlaceRewrite, AFailedSpaceTakingLeavesTheFileAsItWas) {
  const std::string old(32920, 'A'), next(34456, 'B');
  const struct {
    const char* name;
    off_t grownTo;
  } cases[] = {{"grown part-way", 33792}, {"grown to the whole", 34456}, {"not grown", 32920}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("x.k31");
    { std::ofstream(path, std::ios::binary) << old; }
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const InPlaceRewrite rewrite(
        [&](int file, off_t) { return ::ftruncate(file, c.grownTo) == 0 ? ENOSPC : errno; });
    bool whole = false;
    const FileFault fault =
        rewrite.Run(fd, std::vector<std::uint8_t>(old.begin(), old.end()),
                    reinterpret_cast<const std::uint8_t*>(next.data()), next.size(), whole);
    ::close(fd);
    EXPECT_EQ(fault.step, FileFault::Write);
    EXPECT_EQ(fault.cause, "No space left on device");
    EXPECT_TRUE(whole);
    EXPECT_TRUE(ReadAll(path) == old) << ReadAll(path).size();
  }
}
