// djpeg's decode, run now: Debian's djpeg (libjpeg-turbo-progs), of the
// same libjpeg the program links.

#include "../jpeg_test_support.h"

#include <sys/wait.h>

namespace tcm::graphics::test {

ByteVector djpegPpm(const std::string& path)
{
    const std::string djpeg = TCM_DJPEG;
    if (djpeg.empty() || djpeg.find("NOTFOUND") != std::string::npos) {
        ADD_FAILURE() << "djpeg was not found at configure time (Debian: libjpeg-turbo-progs)";
        return {};
    }
    // Its warnings (a file cut short) go nowhere, as the program's do.
    const std::string command = "'" + djpeg + "' -dct float -rgb -ppm '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    ByteVector out;
    unsigned char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        out.insert(out.end(), chunk, chunk + n);
    // Exit status 2 is djpeg's "decoded, with warnings".
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 2)) << command;
    return out;
}

}  // namespace tcm::graphics::test
