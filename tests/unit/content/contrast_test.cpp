// Every text on the charts, the face picture and the button glyphs stands out
// from what lies behind it by a contrast of at least 4.5:1 (WCAG AA), so a
// reader with weak sight or a washed-out screen can still read it.
//
// What lies behind a text is found by drawing: the SVG is rendered once
// without its texts, as the picture generator renders it (over white), and
// once with only its texts, each run of text painted in a colour of its own
// that names it. Each pixel a run covers is then compared with the pixel
// beneath it, with the colour the source gives the run, so a text over a
// gradient, a photograph or the edge of a shape is judged where it stands.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tcm::test {
namespace {

constexpr double kMinimumContrast = 4.5;
// Antialiased rims of shapes and glyphs mix two colours; a text fails only
// where more than this share of its pixels stand on a colour too close to it.
constexpr double kToleratedShare = 0.05;

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb blend(QRgb over, QRgb under, double opacity)
{
    const auto mix = [opacity](int o, int u) { return static_cast<int>(std::lround(o * opacity + u * (1.0 - opacity))); };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
}

// A run of text with one fill: a <text>, or a <tspan> that sets its own fill.
struct Run {
    QString text;
    QRgb fill = 0;
    double opacity = 1.0;  // opacity and fill-opacity of the run and its groups
    qint64 line = 0;
};

// Run n (from 1) is painted in a colour whose top five bits of each channel
// spell n; the low bits absorb rounding where antialiasing thins the glyph.
QRgb runColour(std::size_t n)
{
    const auto channel = [](std::size_t bits) { return static_cast<int>(bits & 0x1F) * 8 + 4; };
    return qRgb(channel(n >> 10), channel(n >> 5), channel(n));
}

std::size_t runOf(QRgb premultiplied)
{
    const int alpha = qAlpha(premultiplied);
    const auto bits = [alpha](int c) { return static_cast<std::size_t>(std::clamp(c * 255 / alpha, 0, 255) / 8); };
    return bits(qRed(premultiplied)) << 10 | bits(qGreen(premultiplied)) << 5 | bits(qBlue(premultiplied));
}

bool isShape(QStringView name)
{
    for (const char* shape : {"rect", "circle", "ellipse", "line", "path", "polygon", "polyline", "image", "use"})
        if (name == QLatin1String(shape))
            return true;
    return false;
}

// The source split in two: `background` is everything but the texts; `texts`
// is the texts alone, each run in its naming colour.
struct Split {
    QByteArray background;
    QByteArray texts;
    std::vector<Run> runs;
    QStringList problems;
};

Split split(const QByteArray& source)
{
    Split out;
    QXmlStreamReader xml(source);
    QXmlStreamWriter background(&out.background);
    QXmlStreamWriter texts(&out.texts);
    struct Level {
        QString fill;
        double opacity;
        std::size_t run;  // the run this element's characters belong to, 0 outside text
    };
    std::vector<Level> levels{{QStringLiteral("#000000"), 1.0, 0}};
    int skipBackground = 0;  // depth inside a <text>, left out of the background
    int skipTexts = 0;       // depth inside a shape, left out of the texts
    const auto copyStart = [&xml](QXmlStreamWriter& w, const QXmlStreamAttributes& attrs) {
        w.writeStartElement(xml.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration& ns : xml.namespaceDeclarations())
            w.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns") : "xmlns:" + ns.prefix().toString(),
                             ns.namespaceUri().toString());
        for (const QXmlStreamAttribute& a : attrs)
            w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            QXmlStreamAttributes attrs = xml.attributes();
            Level level = levels.back();
            if (attrs.hasAttribute("fill"))
                level.fill = attrs.value("fill").toString();
            for (const char* key : {"opacity", "fill-opacity"})
                if (attrs.hasAttribute(key))
                    level.opacity *= attrs.value(key).toDouble();
            const bool startsRun = name == u"text" || (name == u"tspan" && attrs.hasAttribute("fill"));
            if (startsRun && skipTexts == 0) {
                const QColor fill(level.fill);
                if (!fill.isValid())
                    out.problems << QStringLiteral("line %1: a text filled with \"%2\"").arg(xml.lineNumber()).arg(level.fill);
                out.runs.push_back({QString(), fill.rgb(), level.opacity, xml.lineNumber()});
                level.run = out.runs.size();
            }
            levels.push_back(level);

            if (name == u"text" || skipBackground > 0)
                ++skipBackground;
            else
                copyStart(background, attrs);

            if (isShape(name) || skipTexts > 0) {
                ++skipTexts;
            } else {
                if (startsRun) {
                    QXmlStreamAttributes painted;
                    for (const QXmlStreamAttribute& a : attrs)
                        if (a.name() != u"fill" && a.name() != u"stroke" && a.name() != u"fill-opacity")
                            painted.append(a);
                    painted.append(QStringLiteral("fill"), QColor(runColour(level.run)).name());
                    painted.append(QStringLiteral("stroke"), QStringLiteral("none"));
                    attrs = painted;
                }
                copyStart(texts, attrs);
            }
        } else if (xml.isEndElement()) {
            levels.pop_back();
            if (skipBackground > 0)
                --skipBackground;
            else
                background.writeEndElement();
            if (skipTexts > 0)
                --skipTexts;
            else
                texts.writeEndElement();
        } else if (xml.isCharacters()) {
            const std::size_t run = levels.back().run;
            if (run != 0) {
                out.runs[run - 1].text += xml.text();
                if (skipTexts == 0)
                    texts.writeCharacters(xml.text().toString());
            }
        }
    }
    if (xml.hasError())
        out.problems << "XML error: " + xml.errorString();
    return out;
}

QImage render(const QByteArray& svg, QSize size, QColor paper, QStringList& problems)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        problems << QStringLiteral("the SVG does not render");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(paper);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Each run whose pixels stand too often on a colour too close to its own,
// as "line N "text": #fill on #background 2.7:1 (40% of its pixels)".
QStringList poorlyContrastedTexts(const QByteArray& source)
{
    Split parts = split(source);
    QStringList findings = parts.problems;
    const QSize size = QSvgRenderer(source).defaultSize();
    const QImage behind = render(parts.background, size, Qt::white, findings);
    const QImage texts = render(parts.texts, size, Qt::transparent, findings);

    struct Tally {
        int pixels = 0, poor = 0;
        std::map<QRgb, int> poorBackgrounds;
    };
    std::vector<Tally> tallies(parts.runs.size());
    for (int y = 0; y < size.height(); ++y) {
        const auto* textRow = reinterpret_cast<const QRgb*>(texts.constScanLine(y));
        const auto* behindRow = reinterpret_cast<const QRgb*>(behind.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(textRow[x]) < 128)
                continue;  // a glyph's soft rim, or no text at all
            const std::size_t n = runOf(textRow[x]);
            if (n == 0 || n > parts.runs.size())
                continue;
            const Run& run = parts.runs[n - 1];
            const QRgb under = behindRow[x] | 0xFF000000u;
            Tally& tally = tallies[n - 1];
            ++tally.pixels;
            if (contrast(blend(run.fill, under, run.opacity), under) < kMinimumContrast) {
                ++tally.poor;
                ++tally.poorBackgrounds[under];
            }
        }
    }
    for (std::size_t i = 0; i < parts.runs.size(); ++i) {
        const Run& run = parts.runs[i];
        const Tally& tally = tallies[i];
        const QString label = QStringLiteral("line %1 \"%2\"").arg(run.line).arg(run.text.simplified());
        if (tally.pixels == 0) {
            if (!run.text.simplified().isEmpty())
                findings << label + QStringLiteral(": draws nothing");
            continue;
        }
        if (tally.poor <= kToleratedShare * tally.pixels)
            continue;
        const auto worst = std::ranges::max_element(tally.poorBackgrounds, {}, [](const auto& e) { return e.second; });
        findings << label + QStringLiteral(": %1 on %2 %3:1 (%4% of its pixels)")
                                .arg(QColor(run.fill).name(), QColor(worst->first).name())
                                .arg(contrast(blend(run.fill, worst->first, run.opacity), worst->first), 0, 'f', 2)
                                .arg(100 * tally.poor / tally.pixels);
    }
    return findings;
}

QByteArray svgOf(const char* body)
{
    return QByteArray(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40" viewBox="0 0 120 40">)svg") +
           body + "</svg>";
}

// The check itself, on small pictures whose answer is known.
TEST(TextContrast, JudgesEachTextByWhatLiesBehindIt)
{
    const struct {
        const char* name;
        const char* body;
        bool readable;
    } cases[] = {
        {"black on white", R"svg(<text x="4" y="28" font-size="24" fill="#000000">Aa 肺</text>)svg", true},
        {"#767676 on white, 4.54:1", R"svg(<text x="4" y="28" font-size="24" fill="#767676">Aa 肺</text>)svg", true},
        {"#787878 on white, 4.42:1", R"svg(<text x="4" y="28" font-size="24" fill="#787878">Aa 肺</text>)svg", false},
        {"white on gold, 3.3:1",
         R"svg(<rect width="120" height="40" fill="#b8860b"/><text x="4" y="28" font-size="24" fill="#ffffff">Aa 肺</text>)svg",
         false},
        {"fill inherited from its group",
         R"svg(<g fill="#d4af37"><text x="4" y="28" font-size="24">Aa 肺</text></g>)svg", false},
        {"a tspan of its own colour",
         R"svg(<text x="4" y="28" font-size="24" fill="#000000">Aa <tspan fill="#dddddd">肺</tspan></text>)svg", false},
        {"half over a dark band",
         R"svg(<rect width="40" height="40" fill="#202020"/><text x="4" y="28" font-size="24" fill="#000000">Aa 肺</text>)svg",
         false},
        {"faded by its group's opacity",
         R"svg(<g opacity="0.3"><text x="4" y="28" font-size="24" fill="#000000">Aa 肺</text></g>)svg", false},
        {"white on a dark gradient",
         R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#303030"/></linearGradient></defs>)svg"
         R"svg(<rect width="120" height="40" fill="url(#g)"/><text x="4" y="28" font-size="24" fill="#ffffff">Aa 肺</text>)svg",
         true},
        {"outside the picture", R"svg(<text x="4" y="90" font-size="24" fill="#000000">Aa</text>)svg", false},
    };
    for (const auto& c : cases) {
        const QStringList findings = poorlyContrastedTexts(svgOf(c.body));
        EXPECT_EQ(findings.isEmpty(), c.readable) << c.name << ": " << findings.join("; ").toStdString();
    }
}

TEST(TextContrast, EveryTextOnThePicturesAndGlyphsIsReadable)
{
    for (const char* file : {"pictures/hand-chart.svg", "pictures/eye-chart.svg", "pictures/face-zones.svg",
                             "glyphs/hand.svg", "glyphs/eye.svg", "glyphs/face.svg"}) {
        QFile in(QStringLiteral(TCM_CONTENT_DIR "/") + file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file;
        const QStringList findings = poorlyContrastedTexts(in.readAll());
        EXPECT_TRUE(findings.isEmpty()) << file << ":\n  " << findings.join("\n  ").toStdString();
    }
}

}  // namespace
}  // namespace tcm::test

int main(int argc, char** argv)
{
    // Text needs the font database, which needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
