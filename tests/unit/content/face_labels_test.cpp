// The face-zone picture as the generator renders it: every label on the face
// stands on one colour, the fill of its zone (or the paper, for the unnumbered
// 阙上 inside its dashed edge and for the 9 膀胱 labels that point with a
// leader at their small fills), so it lies inside its zone and touches no line
// of the drawing: outline, eyes, brows, nose, mouth, a dashed edge or a leader.

#include "svg_render.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 544;   // the picture's size, as the generator renders it
constexpr int kHeight = 477;

QString readSource()
{
    QFile file(QStringLiteral(TCM_CONTENT_DIR "/pictures/face-zones.svg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

struct Span {
    qsizetype start, end;
};

// The source with every <text> element left out but the one at keep (none for -1).
QString withOnlyText(const QString& svg, const std::vector<Span>& texts, int keep)
{
    QString out;
    qsizetype at = 0;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        out += svg.mid(at, texts[i].start - at);
        if (i == keep)
            out += svg.mid(texts[i].start, texts[i].end - texts[i].start);
        at = texts[i].end;
    }
    return out + svg.mid(at);
}

class FaceLabelsTest : public testing::Test {
protected:
    QImage render(const QString& svg)
    {
        const QString path = dir_.filePath(QStringLiteral("face.svg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg.toUtf8()) < 0)
            return {};
        file.close();
        return tcm::tools::renderSvg(path.toStdString(), kWidth, kHeight);
    }

    QTemporaryDir dir_;
};

TEST_F(FaceLabelsTest, EveryFaceLabelStandsOnOneColourAndTouchesNoLine)
{
    ASSERT_TRUE(dir_.isValid());
    const QString svg = readSource();
    ASSERT_FALSE(svg.isEmpty());

    static const QRegularExpression textElement(QStringLiteral("<text\\b.*?</text>"),
                                                QRegularExpression::DotMatchesEverythingOption);
    const qsizetype groupStart = svg.indexOf(QStringLiteral("<g id=\"zones\""));
    const qsizetype groupEnd = svg.indexOf(QStringLiteral("</g>"), groupStart);
    ASSERT_GE(groupStart, 0);
    std::vector<Span> texts;
    std::vector<int> labels; // indexes into texts of the labels on the face
    for (auto it = textElement.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > groupStart && m.capturedEnd() < groupEnd)
            labels.push_back(static_cast<int>(texts.size()));
        texts.push_back({m.capturedStart(), m.capturedEnd()});
    }
    ASSERT_FALSE(labels.empty());

    const QImage drawing = render(withOnlyText(svg, texts, -1));
    ASSERT_EQ(drawing.size(), QSize(kWidth, kHeight));
    for (const int index : labels) {
        static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        const std::string label = svg.mid(texts[index].start, texts[index].end - texts[index].start)
                                      .remove(tag).simplified().toStdString();
        const QImage alone = render(withOnlyText(svg, texts, index));
        ASSERT_EQ(alone.size(), drawing.size());

        // The label's ink: where it changed the drawing. Under the ink and one
        // pixel around it the drawing must show a single colour.
        std::set<QRgb> under;
        QRect ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (alone.pixel(x, y) == drawing.pixel(x, y))
                    continue;
                ink |= QRect(x, y, 1, 1);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (drawing.rect().contains(x + dx, y + dy))
                            under.insert(drawing.pixel(x + dx, y + dy) | 0xFF000000u);
            }
        EXPECT_FALSE(ink.isEmpty()) << label << " draws nothing";
        if (under.size() != 1) {
            QStringList colours;
            for (const QRgb c : under)
                colours << QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
            ADD_FAILURE() << label << " at " << ink.x() << "," << ink.y() << " (" << ink.width() << " x "
                          << ink.height() << ") stands on " << under.size()
                          << " colours: " << colours.join(u' ').toStdString();
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Text needs the font database, which needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
