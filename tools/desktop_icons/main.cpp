// tcm-make-desktop-icons: the program icon as the desktop's icon theme wants
// it, made from the same icon resources the program carries.
//
//   tcm-make-desktop-icons GROUP_FILE IMAGE_FILE OUT_DIR NAME SIZE...
//
// Reads the icon group and its (one) icon image and writes, for each SIZE,
// OUT_DIR/SIZExSIZE/apps/NAME.png: the image scaled to SIZE x SIZE pixel for
// pixel (nearest neighbour, so the pixel art stays sharp), transparent where
// its mask is set.

#include "graphics/icon_reader.h"
#include "toolkit/qt/masked_image.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The program's icon: a group of one image, whose image resource is the
// image file given.
QImage programIcon(const std::string& groupPath, const std::string& imagePath)
{
    const auto group = readFile(groupPath);
    const auto entries = tcm::graphics::readIconGroup(group);
    if (entries.size() != 1)
        throw std::runtime_error(groupPath + ": expected one icon image, found " + std::to_string(entries.size()));
    const auto image = readFile(imagePath);
    const tcm::graphics::MaskedImage icon = tcm::graphics::readIconImage(image);
    return tcm::toolkit::maskedImage(icon.pixels, icon.mask);
}

void writeSizes(const QImage& icon, const QString& outDir, const QString& name, const std::vector<int>& sizes)
{
    for (const int size : sizes) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(dir))
            throw std::runtime_error("cannot create " + dir.toStdString());
        const QImage scaled =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32);
        const QString path = dir + '/' + name + ".png";
        if (!scaled.save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::cerr << "usage: tcm-make-desktop-icons GROUP_FILE IMAGE_FILE OUT_DIR NAME SIZE...\n";
        return 2;
    }
    try {
        std::vector<int> sizes;
        for (int i = 5; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            if (size < 1 || size > 1024)
                throw std::runtime_error(std::string("size out of range: ") + argv[i]);
            sizes.push_back(size);
        }
        writeSizes(programIcon(argv[1], argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]), sizes);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tcm-make-desktop-icons: " << e.what() << '\n';
        return 1;
    }
}
