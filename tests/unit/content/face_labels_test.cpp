// The face-zone picture as the generator renders it: every label on the face
// stands on one colour, the fill of its zone (or the paper, for the unnumbered
// 阙上 inside its dashed edge and for the labels of zones too small to hold
// one, 9 膀胱 and 11 胃, which point with a leader at their fills), so it lies
// inside its zone and touches no line of the drawing: outline, eyes, brows,
// nose, mouth, a dashed edge or a leader. And a numbered label names the zone
// it stands on or points at: that zone's fill is the colour of its swatch in
// the legend. No two zones' fills look alike.

#include "svg_render.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

// A label on the face as rendered: its text, the number before its name (0
// for none), where its ink lies and the colours of the drawing under the ink
// and one pixel around it.
struct LabelInk {
    std::string text;
    int number = 0;
    QRect ink;
    std::set<QRgb> under;
};

std::string show(const std::set<QRgb>& colours)
{
    QStringList names;
    for (const QRgb c : colours)
        names << QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    return names.join(u' ').toStdString();
}

// The legend's swatches in order: the n-th is zone n's fill (the unnumbered
// 阙上, left on the paper, last).
std::vector<QRgb> legendSwatches(const QString& svg)
{
    static const QRegularExpression swatch(QStringLiteral("<rect\\b[^>]*\\bfill=\"(#[0-9a-fA-F]{6})\""));
    const qsizetype start = svg.indexOf(QStringLiteral("<g id=\"legend-swatches\""));
    if (start < 0)
        return {};
    const QString group = svg.mid(start, svg.indexOf(QStringLiteral("</g>"), start) - start);
    std::vector<QRgb> swatches;
    for (auto it = swatch.globalMatch(group); it.hasNext();)
        swatches.push_back(QColor(it.next().captured(1)).rgb());
    return swatches;
}

// The CIE 1976 colour difference of two sRGB colours (D65): the distance of
// their CIELAB coordinates. About 2 is the smallest difference the eye sees
// side by side; two patches set apart on a picture need several times that.
double colourDifference(QRgb a, QRgb b)
{
    const auto lab = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        const double r = linear(qRed(c)), g = linear(qGreen(c)), b = linear(qBlue(c));
        const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
        const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array<double, 3>{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

class FaceLabelsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        svg_ = readSource();
        ASSERT_FALSE(svg_.isEmpty());
    }

    QImage render(const QString& svg)
    {
        const QString path = dir_.filePath(QStringLiteral("face.svg"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg.toUtf8()) < 0)
            return {};
        file.close();
        return tcm::tools::renderSvg(path.toStdString(), kWidth, kHeight);
    }

    // Renders the drawing without any text into drawing_, then each label of
    // the face alone over it to find its ink.
    std::vector<LabelInk> labelsOnFace()
    {
        static const QRegularExpression textElement(QStringLiteral("<text\\b.*?</text>"),
                                                    QRegularExpression::DotMatchesEverythingOption);
        const qsizetype groupStart = svg_.indexOf(QStringLiteral("<g id=\"zones\""));
        const qsizetype groupEnd = svg_.indexOf(QStringLiteral("</g>"), groupStart);
        if (groupStart < 0)
            return {};
        std::vector<Span> texts;
        std::vector<int> labels; // indexes into texts of the labels on the face
        for (auto it = textElement.globalMatch(svg_); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedStart() > groupStart && m.capturedEnd() < groupEnd)
                labels.push_back(static_cast<int>(texts.size()));
            texts.push_back({m.capturedStart(), m.capturedEnd()});
        }

        drawing_ = render(withOnlyText(svg_, texts, -1));
        if (drawing_.size() != QSize(kWidth, kHeight))
            return {};
        std::vector<LabelInk> found;
        for (const int index : labels) {
            static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
            const QString text = svg_.mid(texts[index].start, texts[index].end - texts[index].start)
                                     .remove(tag).simplified();
            LabelInk label{text.toStdString(), text.section(u' ', 0, 0).toInt(), {}, {}};
            const QImage alone = render(withOnlyText(svg_, texts, index));
            if (alone.size() != drawing_.size())
                return {};

            // The label's ink: where it changed the drawing.
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    if (alone.pixel(x, y) == drawing_.pixel(x, y))
                        continue;
                    label.ink |= QRect(x, y, 1, 1);
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (drawing_.rect().contains(x + dx, y + dy))
                                label.under.insert(drawing_.pixel(x + dx, y + dy) | 0xFF000000u);
                }
            found.push_back(label);
        }
        return found;
    }

    QTemporaryDir dir_;
    QString svg_;
    QImage drawing_; // the picture without its texts, once labelsOnFace() has run
};

TEST_F(FaceLabelsTest, EveryFaceLabelStandsOnOneColourAndTouchesNoLine)
{
    const std::vector<LabelInk> labels = labelsOnFace();
    ASSERT_FALSE(labels.empty());
    for (const LabelInk& label : labels) {
        EXPECT_FALSE(label.ink.isEmpty()) << label.text << " draws nothing";
        if (label.under.size() != 1)
            ADD_FAILURE() << label.text << " at " << label.ink.x() << "," << label.ink.y() << " ("
                          << label.ink.width() << " x " << label.ink.height() << ") stands on "
                          << label.under.size() << " colours: " << show(label.under);
    }
}

// Zone n's fill is the colour of the legend's n-th swatch. A numbered label
// stands on that fill, or on the paper with a leader that starts beside the
// label and ends inside that fill, so a label moved onto a neighbour, a fill
// repainted in a neighbour's colour or a leader aimed at the wrong place shows.
TEST_F(FaceLabelsTest, EveryNumberedLabelStandsOnOrPointsAtItsZonesFill)
{
    const std::vector<QRgb> swatches = legendSwatches(svg_);
    ASSERT_FALSE(swatches.empty()) << "no <g id=\"legend-swatches\">";
    struct Leader {
        QPointF from, to;
    };
    std::vector<Leader> leaders;
    {
        static const QRegularExpression path(QStringLiteral("<path\\b[^>]*\\bid=\"leaders\"[^>]*\\bd=\"([^\"]*)\""));
        static const QRegularExpression segment(
            QStringLiteral("M\\s*([\\d.]+)[ ,]([\\d.]+)\\s*L\\s*([\\d.]+)[ ,]([\\d.]+)"));
        const QRegularExpressionMatch m = path.match(svg_);
        ASSERT_TRUE(m.hasMatch()) << "no <path id=\"leaders\">";
        for (auto it = segment.globalMatch(m.captured(1)); it.hasNext();) {
            const QRegularExpressionMatch s = it.next();
            leaders.push_back({{s.captured(1).toDouble(), s.captured(2).toDouble()},
                               {s.captured(3).toDouble(), s.captured(4).toDouble()}});
        }
    }

    const std::vector<LabelInk> labels = labelsOnFace();
    ASSERT_FALSE(labels.empty());
    const QRgb paper = qRgb(255, 255, 255);
    // Whether the drawing shows colour within two pixels of p.
    const auto near = [this](QPointF p, QRgb colour) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q(qRound(p.x()) + dx, qRound(p.y()) + dy);
                if (drawing_.rect().contains(q) && (drawing_.pixel(q) | 0xFF000000u) == colour)
                    return true;
            }
        return false;
    };
    for (const LabelInk& label : labels) {
        if (label.number == 0 || label.under.size() != 1)
            continue; // unnumbered, or already failed above
        ASSERT_LE(label.number, static_cast<int>(swatches.size())) << label.text;
        const QRgb fill = swatches[label.number - 1] | 0xFF000000u;
        const QRgb under = *label.under.begin();
        if (under == fill)
            continue;
        if (under != paper) {
            ADD_FAILURE() << label.text << " stands on " << show({under}) << ", not its zone's " << show({fill});
            continue;
        }
        const QRectF beside = QRectF(label.ink).adjusted(-4, -4, 4, 4);
        bool pointed = false;
        for (const Leader& leader : leaders)
            pointed = pointed || (beside.contains(leader.from) && near(leader.to, fill))
                      || (beside.contains(leader.to) && near(leader.from, fill));
        EXPECT_TRUE(pointed) << label.text << " stands on the paper at " << label.ink.x() << "," << label.ink.y()
                             << " with no leader from beside it into its zone's " << show({fill});
    }
}

// The legend says the colours only tell zones apart, so no two zones may share
// a tint: a label is the only thing that names a zone, but a reader matching a
// swatch to the face must not find two candidates. The difference is checked
// first on pairs whose value is known, the first two the picture once used for
// 1 精神压力 and 11 胃, which looked alike.
TEST_F(FaceLabelsTest, NoTwoZoneFillsLookAlike)
{
    constexpr double kLeast = 12.0;
    struct Known {
        QRgb a, b;
        double difference;
    };
    for (const Known& k : {Known{qRgb(0xd9, 0xd0, 0xf0), qRgb(0xd2, 0xc9, 0xf0), 4.4},
                           Known{qRgb(0, 0, 0), qRgb(255, 255, 255), 100.0},
                           Known{qRgb(255, 0, 0), qRgb(0, 0, 255), 176.3}})
        EXPECT_NEAR(colourDifference(k.a, k.b), k.difference, 0.1)
            << show({k.a | 0xFF000000u}) << " against " << show({k.b | 0xFF000000u});

    const std::vector<QRgb> swatches = legendSwatches(svg_);
    ASSERT_GE(swatches.size(), 14u);
    for (std::size_t i = 0; i < 14; ++i)
        for (std::size_t j = i + 1; j < 14; ++j)
            EXPECT_GE(colourDifference(swatches[i], swatches[j]), kLeast)
                << "zones " << i + 1 << " " << show({swatches[i] | 0xFF000000u}) << " and " << j + 1 << " "
                << show({swatches[j] | 0xFF000000u}) << " look alike";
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
