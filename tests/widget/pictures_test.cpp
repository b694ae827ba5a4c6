#include "error_box_watcher.h"
#include "main_form_fixture.h"

#include "graphics/bitmap_reader.h"
#include "graphics/jpeg_image.h"
#include "toolkit/qt/palette_colours.h"
#include "stream/stream_reader.h"
#include "toolkit/application/resources.h"
#include "toolkit/pictures/bitmap_picture.h"
#include "toolkit/pictures/jpeg_picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QScrollBar>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <thread>

namespace tcm::test {
namespace {

using graphics::PixelFormat;
using graphics::Raster;

std::vector<std::uint8_t> contentFile(const std::string& name)
{
    std::ifstream in(std::string(TCM_CONTENT_DIR) + "/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped picture decoded on its own, to compare the window's pixels with.
graphics::JpegImage referenceChart(const std::string& name)
{
    auto jpeg = graphics::JpegImage::fromFile(contentFile(name), PixelFormat::Xrgb32);
    jpeg.decode();
    return jpeg;
}

toolkit::TJPEGImage& jpegOf(toolkit::TImage* image)
{
    auto* jpeg = dynamic_cast<toolkit::TJPEGImage*>(image->picture());
    EXPECT_NE(jpeg, nullptr) << image->Name();
    return *jpeg;
}

class PicturesTest : public MainFormTest {
protected:
    QRgb at(const QImage& shot, int x, int y) const { return shot.pixel(x, y) & 0xFFFFFF; }
    QRgb face() const { return toolkit::resolveColour(toolkit::clBtnFace, formWindow(*form)->palette()).rgb() & 0xFFFFFF; }
};

TEST_F(PicturesTest, ChartsDecodeOnTheirFirstPaintOnly)
{
    toolkit::TJPEGImage& hand = jpegOf(form->Image1);
    toolkit::TJPEGImage& eye = jpegOf(form->Image2);
    // The size comes from the header; nothing was decoded to learn it.
    EXPECT_EQ(eye.width(), 1700);
    EXPECT_EQ(eye.height(), 2494);
    EXPECT_EQ(eye.decodeCount(), 0);
    // Loading reads each header once; asking for the size reads nothing.
    EXPECT_EQ(eye.headerReads(), 1);

    formWindow(*form)->grab();
    EXPECT_EQ(hand.decodeCount(), 1);
    EXPECT_EQ(hand.headerReads(), 2);  // the decode's own
    EXPECT_EQ(eye.decodeCount(), 0);  // hidden: never painted
    EXPECT_EQ(eye.headerReads(), 1);

    for (int round = 0; round < 2; ++round) {
        for (toolkit::TSpeedButton* b : {form->SpeedButton2, form->SpeedButton3, form->SpeedButton1}) {
            click(b);
            formWindow(*form)->grab();
        }
    }
    EXPECT_EQ(hand.decodeCount(), 1);
    EXPECT_EQ(eye.decodeCount(), 1);
    EXPECT_EQ(hand.headerReads(), 2);
    EXPECT_EQ(eye.headerReads(), 2);
}

// Showing the window starts decoding the chart its first frame shows, and
// only that one, on a worker thread; the first paint then draws the decoded
// chart.
TEST_F(PicturesTest, ShowingTheWindowStartsTheFirstFramesChartOnly)
{
    ui::TForm1 other;
    toolkit::loadDescription(other);
    other.setWindowState(toolkit::WindowState::Normal);
    formWindow(other)->resize(1280, 976);
    EXPECT_EQ(jpegOf(other.Image1).decodeCount(), 0);
    formWindow(other)->show();  // no event has been handled: nothing is painted yet
    EXPECT_EQ(jpegOf(other.Image1).decodeCount(), 1);
    EXPECT_EQ(jpegOf(other.Image2).decodeCount(), 0);
    // Decoded off the GUI thread, with no paint asking for it.
    const std::thread::id decoder = jpegOf(other.Image1).decodeThread();
    EXPECT_NE(decoder, std::thread::id()) << "not decoded before the first paint";
    EXPECT_NE(decoder, std::this_thread::get_id()) << "decoded on the GUI thread";

    const QImage shot = formWindow(other)->grab().toImage();
    EXPECT_EQ(jpegOf(other.Image1).decodeCount(), 1);
    EXPECT_EQ(jpegOf(other.Image1).headerReads(), 2);
    EXPECT_EQ(jpegOf(other.Image2).decodeCount(), 0);
    auto reference = referenceChart("hand-chart.jpg");
    const QPoint chart = widget(other.Image1)->mapTo(formWindow(other), QPoint(0, 0));
    for (const QPoint p : {QPoint(0, 0), QPoint(380, 36), QPoint(700, 900)})
        EXPECT_EQ(shot.pixel(chart + p) & 0xFFFFFF, reference.decode().rgbAt(p.x(), p.y())) << p.x() << "," << p.y();
}

// The face picture is on view 3: its pixels are read when it is first drawn,
// and never again, however often it is painted and scrolled.
TEST_F(PicturesTest, FacePictureIsReadOnItsFirstPaintOnly)
{
    auto* face = dynamic_cast<toolkit::TBitmap*>(form->Image3->picture());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->width(), 544);  // from the headers alone
    EXPECT_EQ(face->height(), 477);
    formWindow(*form)->grab();
    EXPECT_EQ(face->readCount(), 0);
    click(form->SpeedButton3);
    formWindow(*form)->grab();
    EXPECT_EQ(face->readCount(), 1);

    QScrollBar& bar = formWindow(*form)->scrollBar(toolkit::Axis::Vertical);
    ASSERT_TRUE(form->VertScrollBar().IsScrollBarVisible());
    for (const auto step : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
                            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderToMinimum}) {
        bar.triggerAction(step);
        formWindow(*form)->grab();
    }
    click(form->SpeedButton1);
    click(form->SpeedButton3);
    formWindow(*form)->grab();
    EXPECT_EQ(face->readCount(), 1);
}

bool within(bytes::Bytes part, std::span<const std::uint8_t> whole)
{
    return !part.empty() && part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

// The embedded description lasts as long as the process, so the pictures
// keep views of their files in it; a description read from a buffer that
// goes away leaves each picture its own copy.
TEST_F(PicturesTest, PicturesKeepViewsOfTheEmbeddedDescriptionOnly)
{
    const auto resource = toolkit::findResource(toolkit::RT_RCDATA, "TForm1");
    ASSERT_TRUE(resource);
    EXPECT_TRUE(within(jpegOf(form->Image1).fileBytes(), *resource));
    EXPECT_TRUE(within(jpegOf(form->Image2).fileBytes(), *resource));

    ui::TForm1 copied;
    auto buffer = std::make_unique<std::vector<std::uint8_t>>(resource->begin(), resource->end());
    toolkit::FormLoader(copied).load(stream::readComponentStream(*buffer));
    toolkit::TJPEGImage& hand = jpegOf(copied.Image1);
    EXPECT_FALSE(within(hand.fileBytes(), *buffer));
    EXPECT_FALSE(within(hand.fileBytes(), *resource));
    buffer.reset();
    EXPECT_TRUE(std::ranges::equal(hand.fileBytes(), jpegOf(form->Image1).fileBytes()));
}

TEST_F(PicturesTest, PictureControlsTakeTheirPicturesSizes)
{
    EXPECT_EQ(widget(form->Image1)->size(), QSize(1181, 1752));
    EXPECT_EQ(widget(form->Image2)->size(), QSize(1700, 2494));
    EXPECT_EQ(widget(form->Image3)->size(), QSize(577, 479));  // no AutoSize: larger than its picture
    EXPECT_EQ(form->Image3->picture()->width(), 544);
    EXPECT_EQ(form->Image3->picture()->height(), 477);
    // A later resize of an auto-sizing control ends at the picture's size; the position is taken.
    form->Image1->setBounds({210, 5, 10, 10});
    EXPECT_EQ(widget(form->Image1)->geometry(), QRect(210, 5, 1181, 1752));
}

TEST_F(PicturesTest, ChartsShowOnePicturePixelPerScreenPixel)
{
    auto handChart = referenceChart("hand-chart.jpg");
    const Raster& hand = handChart.decode();
    QImage shot = formWindow(*form)->grab().toImage();
    // The hand chart starts at the panel's right edge, top of the plane.
    for (const QPoint p : {QPoint(201, 0), QPoint(202, 0), QPoint(700, 500), QPoint(1250, 950)})
        EXPECT_EQ(at(shot, p.x(), p.y()), hand.rgbAt(p.x() - 201, p.y())) << p.x() << "," << p.y();

    auto eyeChart = referenceChart("eye-chart.jpg");
    const Raster& eye = eyeChart.decode();
    click(form->SpeedButton2);
    shot = formWindow(*form)->grab().toImage();
    // Right of the panel the first visible eye-chart pixel is column 389, row 1206.
    EXPECT_EQ(at(shot, 201, 0), eye.rgbAt(389, 1206));
    for (const QPoint p : {QPoint(600, 300), QPoint(1250, 950)})
        EXPECT_EQ(at(shot, p.x(), p.y()), eye.rgbAt(p.x() + 188, p.y() + 1206)) << p.x() << "," << p.y();
    // Held at three bytes a pixel, as decoded: no padding byte per pixel.
    EXPECT_EQ(jpegOf(form->Image1).pixelFormat(), PixelFormat::Rgb24);
    EXPECT_EQ(jpegOf(form->Image2).pixelFormat(), PixelFormat::Rgb24);
}

TEST_F(PicturesTest, FacePictureLeavesStripsOfThePanelBackground)
{
    const auto bytes = contentFile("face-zones.bmp");
    const Raster bitmap = graphics::readBitmap(bytes, PixelFormat::Xrgb32);
    click(form->SpeedButton3);
    const QImage shot = formWindow(*form)->grab().toImage();
    // Image3's top-left corner on the window: Panel2 (192, 4) + (60, 2).
    const int x0 = 252;
    const int y0 = 6;
    for (const QPoint p : {QPoint(0, 0), QPoint(543, 0), QPoint(0, 476), QPoint(543, 476), QPoint(272, 240)})
        EXPECT_EQ(at(shot, x0 + p.x(), y0 + p.y()), bitmap.rgbAt(p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_EQ(bitmap.rgbAt(0, 0), 0xFFFFFFu);
    // Right strip 33 x 479 and bottom strip 544 x 2 show Panel2's own colour.
    for (int y = 0; y < 479; y += 7) {
        EXPECT_EQ(at(shot, x0 + 544, y0 + y), face()) << y;
        EXPECT_EQ(at(shot, x0 + 576, y0 + y), face()) << y;
    }
    for (int x = 0; x < 544; x += 9) {
        EXPECT_EQ(at(shot, x0 + x, y0 + 477), face()) << x;
        EXPECT_EQ(at(shot, x0 + x, y0 + 478), face()) << x;
    }
}

// A JPEG whose decode fails part-way: the start of a file, a second frame
// header where the scan data should go on, then the end marker.
std::vector<std::uint8_t> failingJpeg()
{
    const auto base = contentFile("hand-chart.jpg");
    auto find = [&](std::uint8_t marker) {
        for (std::size_t i = 0; i + 1 < base.size(); ++i)
            if (base[i] == 0xFF && base[i + 1] == marker)
                return i;
        return base.size();
    };
    const std::size_t sof = find(0xC0);
    const std::size_t sofLength = (std::size_t{base[sof + 2]} << 8 | base[sof + 3]) + 2;
    std::vector<std::uint8_t> file(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(base.size() / 2));
    file.insert(file.end(), base.begin() + static_cast<std::ptrdiff_t>(sof),
                base.begin() + static_cast<std::ptrdiff_t>(sof + sofLength));
    file.insert(file.end(), {0xFF, 0xD9});
    return file;
}

// Whether the decode runs on the first paint or was started in the
// background before it, the first paint reports the failure, once.
class PictureErrors : public ::testing::TestWithParam<bool> {
protected:
    // A plain container for one picture control, with no window around it
    // that would start its decode.
    struct Host : QWidget, toolkit::TContainer {
        void realign() override {}
    };

    // A picture control on the host, which owns it.
    toolkit::TImage& newImage() { return *new toolkit::TImage(host); }

    // Shows the control; with the parameter set its picture starts decoding
    // first, and no error may show before the first paint.
    void show(toolkit::TImage& image, ErrorBoxWatcher& watcher)
    {
        if (GetParam()) {
            image.preparePaint();
            dynamic_cast<toolkit::TJPEGImage*>(image.picture())->headerReads();  // waits for the decode
            watcher.settle();
            EXPECT_EQ(watcher.boxes.size(), 0u);
        }
        host.resize(widget(&image)->size());
        host.show();
    }

    Host host;
};

INSTANTIATE_TEST_SUITE_P(OnFirstPaint, PictureErrors, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(InTheBackground, PictureErrors, ::testing::Values(true));

TEST_P(PictureErrors, FailedDecodeIsReportedOnceAndItsRowsAreKept)
{
    const auto file = failingJpeg();
    toolkit::TImage& image = newImage();
    image.setAutoSize(true);
    image.setPicture(std::make_unique<toolkit::TJPEGImage>(file));
    ASSERT_EQ(widget(&image)->size(), QSize(1181, 1752));
    ErrorBoxWatcher watcher;
    show(image, watcher);

    widget(&image)->grab();
    watcher.settle();
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_TRUE(watcher.boxes[0].text.startsWith("JPEG error #")) << watcher.boxes[0].text.toStdString();
    EXPECT_TRUE(watcher.boxes[0].text.endsWith("."));

    // Later paints draw what was decoded, without decoding or reporting again.
    const QImage shot = widget(&image)->grab().toImage();
    watcher.settle();
    EXPECT_EQ(watcher.boxes.size(), 1u);
    EXPECT_EQ(dynamic_cast<toolkit::TJPEGImage*>(image.picture())->decodeCount(), 1);
    auto whole = referenceChart("hand-chart.jpg");
    EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFF, whole.decode().rgbAt(10, 10));
}

// A progressive file whose last scan is repeated past the decoder's scan
// limit: its header reads, and its decode fails before any row exists.
std::vector<std::uint8_t> failingBeforeItsFirstRow()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "jpeg");
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(picture));
    const QByteArray file = out.data();
    const qsizetype lastScan = file.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype end = file.lastIndexOf(QByteArray("\xFF\xD9", 2));
    EXPECT_GT(lastScan, 0);
    QByteArray damaged = file.left(end);
    for (int i = 0; i < 150; ++i)
        damaged += file.mid(lastScan, end - lastScan);
    damaged += QByteArray("\xFF\xD9", 2);
    return {damaged.begin(), damaged.end()};
}

TEST_P(PictureErrors, ADecodeThatFailsBeforeItsFirstRowPaintsBlackAndIsReportedOnce)
{
    const auto file = failingBeforeItsFirstRow();
    toolkit::TImage& image = newImage();
    image.setAutoSize(true);
    image.setPicture(std::make_unique<toolkit::TJPEGImage>(file));
    ASSERT_EQ(widget(&image)->size(), QSize(64, 48));
    ErrorBoxWatcher watcher;
    show(image, watcher);

    for (int paint = 0; paint < 2; ++paint) {
        const QImage shot = widget(&image)->grab().toImage();
        watcher.settle();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ASSERT_EQ(shot.pixel(x, y), 0xFF000000u) << "paint " << paint << " at " << x << "," << y;
    }
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_TRUE(watcher.boxes[0].text.startsWith("JPEG error #")) << watcher.boxes[0].text.toStdString();
    EXPECT_EQ(dynamic_cast<toolkit::TJPEGImage*>(image.picture())->decodeCount(), 1);
}

TEST_P(PictureErrors, AnEmptyJpegIsDecodedOnItsFirstPaintAndReportedOnce)
{
    toolkit::TImage& image = newImage();
    image.setAutoSize(true);
    image.setBounds({0, 0, 50, 40});
    image.setPicture(std::make_unique<toolkit::TJPEGImage>(bytes::Bytes{}));
    ASSERT_EQ(widget(&image)->size(), QSize(50, 40));  // a picture of no size leaves the control's
    ErrorBoxWatcher watcher;
    show(image, watcher);

    widget(&image)->grab();
    watcher.settle();
    widget(&image)->grab();
    watcher.settle();
    ASSERT_EQ(watcher.boxes.size(), 1u);
    EXPECT_TRUE(watcher.boxes[0].text.startsWith("JPEG error #")) << watcher.boxes[0].text.toStdString();
    EXPECT_EQ(dynamic_cast<toolkit::TJPEGImage*>(image.picture())->decodeCount(), 1);
}

}  // namespace
}  // namespace tcm::test
