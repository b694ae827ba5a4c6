// Every chart reads at one picture pixel per screen pixel and carries its own
// reference-only footer, checked on the SVG sources the pictures are rendered
// from: Chinese text at least 14 pixels, Latin text at least 11, the button
// glyphs' labels at least 12.

#include <QFile>
#include <QString>
#include <QStringList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tcm::test {
namespace {

// Each chart's joined text must contain both footers word for word.
const QString kFooterChinese = QStringLiteral("仅供参考，不能代替医生诊断");
const QString kFooterEnglish = QStringLiteral("For reference only; not a substitute for a doctor's diagnosis");

// Any UTF-16 unit from 0x2E80 to 0x9FFF makes a run Chinese, so "肺 Lung" at 12 px fails a 14 px
// minimum.
bool hasCjk(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF)
            return true;
    return false;
}

// A size as SVG gives it ("14", "14px", "10.5pt", "1.2em"), in pixels.
std::optional<double> parseFontSize(const QString& text, double inherited)
{
    QString s = text.trimmed();
    double unit = 1.0;
    if (s.endsWith("px")) {
        s.chop(2);
    } else if (s.endsWith("pt")) {
        s.chop(2);
        unit = 96.0 / 72.0;
    } else if (s.endsWith("em")) {
        s.chop(2);
        unit = inherited;
    }
    bool ok = false;
    const double value = s.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value * unit;
}

// How much a transform scales lengths; rotations and translations keep them.
std::optional<double> transformScale(const QString& transform)
{
    // Transforms in a list multiply: "translate(10,20) scale(0.5)" gives 0.5. Anything unparsed,
    // such as skewX, an empty scale() or text without parentheses, gives nullopt and is reported
    // as a problem.
    double scale = 1.0;
    QString rest = transform.simplified();
    while (!rest.isEmpty()) {
        const qsizetype open = rest.indexOf('(');
        const qsizetype close = rest.indexOf(')');
        if (open < 0 || close < open)
            return std::nullopt;
        const QString name = rest.left(open).trimmed();
        QStringList args = rest.mid(open + 1, close - open - 1).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
        rest = rest.mid(close + 1).trimmed();
        if (name == "translate" || name == "rotate")
            continue;
        if (name == "scale" && !args.isEmpty()) {
            const double sx = args[0].toDouble();
            const double sy = args.size() > 1 ? args[1].toDouble() : sx;
            // The smaller axis decides, so scale(2, 0.5) counts as 0.5: a squeezed text is judged
            // by its narrower side.
            scale *= std::min(std::abs(sx), std::abs(sy));
            continue;
        }
        if (name == "matrix" && args.size() == 6) {
            const double a = args[0].toDouble(), b = args[1].toDouble();
            const double c = args[2].toDouble(), d = args[3].toDouble();
            // The lengths of the two columns: a pure rotation, matrix(0,1,-1,0,0,0), gives 1.
            scale *= std::min(std::hypot(a, b), std::hypot(c, d));
            continue;
        }
        return std::nullopt;
    }
    return scale;
}

struct TextRun {
    QString text;
    double pixels;  // font size on the picture
    // XML line of the character data, for the failure message.
    qint64 line;
};

struct Svg {
    QString path;
    double width = 0, height = 0;
    QString viewBox;
    std::vector<TextRun> runs;  // each stretch of character data with its size
    QStringList texts;          // the whole text of each <text> element
    QStringList problems;       // what the reader could not follow
};

// Never fails outright; anything it cannot follow goes into `problems`, which the test requires to
// be empty.
Svg readSvg(const QString& path)
{
    Svg svg;
    svg.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        svg.problems << "cannot open " + path;
        return svg;
    }
    QXmlStreamReader xml(&file);
    struct Level {
        double fontSize;
        double scale;
    };
    // Each start element pushes a level copied from its parent and each end element pops one, so
    // back() always holds the innermost element's size and accumulated scale.
    std::vector<Level> stack{{16.0, 1.0}};  // the SVG default size
    // Depth of nested <text> elements, so characters outside any text are ignored.
    int insideText = 0;
    QString currentText;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attrs = xml.attributes();
            Level level = stack.back();
            if (attrs.hasAttribute("font-size")) {
                const auto size = parseFontSize(attrs.value("font-size").toString(), level.fontSize);
                if (!size)
                    svg.problems << QString("line %1: font-size %2").arg(xml.lineNumber()).arg(attrs.value("font-size"));
                else
                    level.fontSize = *size;
            }
            // Fonts set in style attributes or style sheets are not parsed; reporting them keeps
            // such sizes from passing unchecked.
            if (attrs.hasAttribute("style") && attrs.value("style").contains(QLatin1String("font")))
                svg.problems << QString("line %1: a font set in a style attribute").arg(xml.lineNumber());
            if (attrs.hasAttribute("transform")) {
                const auto scale = transformScale(attrs.value("transform").toString());
                if (!scale)
                    svg.problems << QString("line %1: transform %2").arg(xml.lineNumber()).arg(attrs.value("transform"));
                else
                    level.scale *= *scale;
            }
            // Pushed for every start element, even one without attributes, so each end element's
            // pop stays matched.
            stack.push_back(level);
            const auto name = xml.name();
            if (name == QLatin1String("style"))
                svg.problems << QString("line %1: a style sheet").arg(xml.lineNumber());
            // Size 2 after the push means the outermost element, so a nested <svg> does not
            // overwrite the picture's size.
            if (name == QLatin1String("svg") && stack.size() == 2) {
                svg.width = attrs.value("width").toDouble();
                svg.height = attrs.value("height").toDouble();
                svg.viewBox = attrs.value("viewBox").toString().simplified();
            }
            if (name == QLatin1String("text")) {
                // Only the outermost <text> starts a fresh string; nested ones add to it and are
                // stored once it closes.
                if (insideText++ == 0)
                    currentText.clear();
            }
        } else if (xml.isEndElement()) {
            stack.pop_back();
            if (xml.name() == QLatin1String("text") && --insideText == 0)
                svg.texts << currentText.simplified();
        } else if (xml.isCharacters() && insideText > 0 && !xml.isWhitespace()) {
            const QString text = xml.text().toString();
            currentText += text;
            // Size on the picture is the font size times the scale, so font-size 24 under
            // scale(0.5) counts as 12 px.
            svg.runs.push_back({text.simplified(), stack.back().fontSize * stack.back().scale, xml.lineNumber()});
        }
    }
    // A parse error ends the loop early; reporting it keeps a truncated file from passing on the
    // runs read so far.
    if (xml.hasError())
        svg.problems << "XML error: " + xml.errorString();
    return svg;
}

TEST(ChartLegibility, EveryTextMeetsItsMinimumSizeAtOnePicturePixelPerScreenPixel)
{
    // The first minimum applies to Chinese runs; for the button glyphs it is their 12 px label
    // minimum.
    const struct {
        const char* file;
        double chinese, latin;
    } sources[] = {
        {"pictures/hand-chart.svg", 14, 11},
        {"pictures/eye-chart.svg", 14, 11},
        {"pictures/face-zones.svg", 14, 11},
        {"glyphs/face.svg", 12, 11},
        {"glyphs/hand.svg", 12, 11},
    };
    for (const auto& source : sources) {
        const Svg svg = readSvg(QStringLiteral(TCM_CONTENT_DIR "/") + source.file);
        EXPECT_TRUE(svg.problems.isEmpty()) << source.file << ": " << svg.problems.join("; ").toStdString();
        // The viewBox must read exactly "0 0 W H" as arg formats width and height: width 600,
        // height 400 needs "0 0 600 400", while "0 0 300 200" would scale every text by two.
        EXPECT_EQ(svg.viewBox, QString("0 0 %1 %2").arg(svg.width).arg(svg.height))
            << source.file << ": one SVG unit must be one picture pixel";
        // Without a run, the size loop below would pass without checking anything.
        EXPECT_FALSE(svg.runs.empty()) << source.file;
        for (const TextRun& run : svg.runs) {
            const bool chinese = hasCjk(run.text);
            EXPECT_GE(run.pixels, chinese ? source.chinese : source.latin)
                << source.file << ":" << run.line << ": \"" << run.text.toStdString() << "\" at " << run.pixels
                << " px";
        }
    }
}

TEST(ChartLegibility, EveryChartCarriesItsReferenceOnlyFooter)
{
    for (const char* file : {"pictures/hand-chart.svg", "pictures/eye-chart.svg", "pictures/face-zones.svg"}) {
        const Svg svg = readSvg(QStringLiteral(TCM_CONTENT_DIR "/") + file);
        // Texts are simplified and joined by newlines, so a footer may wrap or span tspans inside
        // one <text> but cannot be split across two.
        const QString all = svg.texts.join('\n');
        EXPECT_TRUE(all.contains(kFooterChinese)) << file;
        EXPECT_TRUE(all.contains(kFooterEnglish)) << file;
    }
}

}  // namespace
}  // namespace tcm::test
