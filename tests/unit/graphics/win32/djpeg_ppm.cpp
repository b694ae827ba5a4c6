// djpeg's decode as the build machine's djpeg (Debian's, of the libjpeg the
// Linux program links) wrote it at build time: comparing with it shows the
// Windows decode equal to the Linux one, pixel for pixel.

#include "../jpeg_test_support.h"

namespace tcm::graphics::test {

ByteVector djpegPpm(const std::string& path)
{
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const std::string reference = std::string(TCM_DJPEG_REFERENCES) + "/" + name + ".ppm";
    std::ifstream in(reference, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no djpeg reference " << reference << " for " << path;
        return {};
    }
    return ByteVector(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tcm::graphics::test
