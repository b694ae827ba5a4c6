// The eye chart's words, read from its SVG source. Where the picture stands in
// the window and how far the window scrolls, only columns 389..1699 and rows
// 1206..2493 can ever be brought into view, so every text but the title banner
// (the <g id="banner"> at the top) has to lie there, whole. (Text sizes and the
// footer of every chart are checked in chart_legibility_test.cpp.)
//
// Where a text lies is worked out as the renderer would place it: its x and y,
// moved by the translate() of every enclosing element, and a <tspan> with x or
// y of its own starting afresh. Its extent is estimated from the font size (a
// CJK character about 1 em wide, any other about 0.6 em; ascent 1 em, descent
// 0.25 em) and its text-anchor, so a text that starts inside but runs out is
// caught. A text under any other transform cannot be placed this way and fails.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The part of the picture the viewer can show; right and bottom are exclusive.
constexpr Box kShown{389, 1206, 1700, 2494};

bool isCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// One stretch of text drawn from one position: a <text>, or a positioned
// <tspan> together with whatever follows it up to the next one.
struct TextRun {
    QString text;
    double x = 0, y = 0;   // the anchor point, in picture pixels
    double width = 0;      // estimated advance
    double size = 0;       // the largest font size in the run
    QString anchor;        // start, middle or end
    bool inBanner = false;
    bool placeable = true; // false under a transform other than translate, or CSS

    Box box() const
    {
        const double left = anchor == u"middle" ? x - width / 2 : anchor == u"end" ? x - width : x;
        return {left, y - size, left + width, y + 0.25 * size};
    }
};

std::ostream& operator<<(std::ostream& os, const TextRun& r)
{
    const Box b = r.box();
    os << std::fixed << std::setprecision(1);
    return os << '"' << r.text.toStdString() << "\" at x " << b.left << ".." << b.right << ", y " << b.top << ".."
              << b.bottom << ", font-size " << r.size;
}

// What an element passes on to the ones inside it.
struct Context {
    double dx = 0, dy = 0;
    double size = 16; // the SVG default, "medium"
    QString anchor = QStringLiteral("start");
    bool inBanner = false;
    bool placeable = true;
};

double firstNumber(QStringView value)
{
    const QString first = value.toString().split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts).value(0);
    return QString(first).remove(QStringLiteral("px")).toDouble();
}

void applyTransform(const QString& transform, Context& c)
{
    static const QRegularExpression item(QStringLiteral("(\\w+)\\s*\\(([^)]*)\\)"));
    for (auto it = item.globalMatch(transform); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) != u"translate") {
            c.placeable = false;
            continue;
        }
        const QStringList args = m.captured(2).split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        c.dx += args.value(0).toDouble();
        c.dy += args.value(1, QStringLiteral("0")).toDouble();
    }
}

std::vector<TextRun> readRuns(const QByteArray& svg)
{
    std::vector<TextRun> runs;
    std::vector<Context> stack{Context{}};
    bool inText = false;
    bool pendingSpace = false;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attrs = xml.attributes();
            Context c = stack.back();
            if (attrs.hasAttribute("transform"_L1))
                applyTransform(attrs.value("transform"_L1).toString(), c);
            if (attrs.hasAttribute("font-size"_L1))
                c.size = firstNumber(attrs.value("font-size"_L1));
            if (attrs.hasAttribute("text-anchor"_L1))
                c.anchor = attrs.value("text-anchor"_L1).toString();
            if (attrs.value("id"_L1) == u"banner")
                c.inBanner = true;
            if (attrs.hasAttribute("style"_L1))
                c.placeable = false;
            stack.push_back(c);

            const bool positioned = attrs.hasAttribute("x"_L1) || attrs.hasAttribute("y"_L1);
            if (xml.name() == u"text" || (inText && xml.name() == u"tspan" && positioned)) {
                TextRun run;
                if (inText) { // a tspan goes on from where the text has got to unless told otherwise
                    const TextRun& before = runs.back();
                    run.x = before.box().right;
                    run.y = before.y;
                }
                if (attrs.hasAttribute("x"_L1))
                    run.x = firstNumber(attrs.value("x"_L1)) + c.dx;
                if (attrs.hasAttribute("y"_L1))
                    run.y = firstNumber(attrs.value("y"_L1)) + c.dy;
                run.anchor = c.anchor;
                run.inBanner = c.inBanner;
                run.placeable = c.placeable;
                runs.push_back(run);
                inText = true;
                pendingSpace = false;
            }
        } else if (xml.isEndElement()) {
            stack.pop_back();
            if (xml.name() == u"text")
                inText = false;
        } else if (xml.isCharacters() && inText) {
            // Whitespace collapses to single spaces, none at the start of a run.
            TextRun& run = runs.back();
            const Context& c = stack.back();
            for (char32_t ch : xml.text().toString().toUcs4()) {
                if (QChar::isSpace(ch)) {
                    pendingSpace = !run.text.isEmpty();
                    continue;
                }
                if (pendingSpace) {
                    run.text += u' ';
                    run.width += 0.6 * c.size;
                    pendingSpace = false;
                }
                run.text += QString::fromUcs4(&ch, 1);
                run.width += (isCjk(ch) ? 1.0 : 0.6) * c.size;
                run.size = std::max(run.size, c.size);
            }
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "SVG does not parse: " << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    return runs;
}

// The runs outside the banner that cannot be placed or reach outside the shown part.
std::vector<TextRun> misplaced(const std::vector<TextRun>& runs)
{
    std::vector<TextRun> out;
    for (const TextRun& r : runs) {
        if (r.inBanner || r.text.isEmpty())
            continue;
        const Box b = r.box();
        if (!r.placeable || b.left < kShown.left || b.top < kShown.top || b.right > kShown.right ||
            b.bottom > kShown.bottom)
            out.push_back(r);
    }
    return out;
}

QByteArray readChart()
{
    QFile file(QStringLiteral(TCM_CONTENT_DIR "/pictures/eye-chart.svg"));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
    return file.readAll();
}

TEST(EyeChart, EveryWordButTheBannerLiesWhereTheViewerCanShowIt)
{
    const std::vector<TextRun> runs = readRuns(readChart());
    ASSERT_FALSE(runs.empty());
    for (const TextRun& r : misplaced(runs))
        ADD_FAILURE() << (r.placeable ? "outside x 389..1699, y 1206..2493: " : "under a transform other than translate, or styled with CSS: ")
                      << r;
}

// The reader itself, on small pictures that each put one text just inside or
// just outside the shown part.
TEST(EyeChart, ReaderPlacesTextAsItIsDrawn)
{
    struct Case {
        const char* what;
        const char* body;
        bool misplaced;
    };
    const Case cases[] = {
        {"inside", R"svg(<text x="400" y="1230" font-size="20">Eye chart</text>)svg", false},
        {"starts inside, runs out to the right", R"svg(<text x="1650" y="1300" font-size="20">abcdefghij</text>)svg", true},
        {"CJK a full em each, ending at the right edge", R"svg(<text x="1620" y="1300" font-size="20">眼诊速查</text>)svg", false},
        {"CJK running out", R"svg(<text x="1630" y="1300" font-size="20">眼诊速查</text>)svg", true},
        {"anchored at its end, starts left of the part", R"svg(<text x="420" y="1300" font-size="16" text-anchor="end">望目要点</text>)svg", true},
        {"centred, inherits size and anchor from its group",
         R"svg(<g font-size="40" text-anchor="middle"><text x="1680" y="1300">ab</text></g>)svg", true},
        {"ascent reaches above the top", R"svg(<text x="500" y="1220" font-size="20">a</text>)svg", true},
        {"descent reaches below the bottom", R"svg(<text x="500" y="2490" font-size="20">a</text>)svg", true},
        {"moved inside by a translate", R"svg(<g transform="translate(400,1300)"><text x="10" y="20" font-size="14">ok</text></g>)svg", false},
        {"nested translates add up", R"svg(<g transform="translate(300,0)"><g transform="translate(0 1300)"><text x="50" y="20">x</text></g></g>)svg", true},
        {"a positioned tspan starts afresh", R"svg(<text x="500" y="1300" font-size="14">in<tspan x="100" y="1320">out</tspan></text>)svg", true},
        {"a tspan without position goes on from the text", R"svg(<text x="1600" y="1300" font-size="20">abcd<tspan y="1330">efghij</tspan></text>)svg", true},
        {"rotated text cannot be placed", R"svg(<g transform="translate(500,1300) rotate(90)"><text x="0" y="0">r</text></g>)svg", true},
        {"the banner is exempt", R"svg(<g id="banner"><text x="850" y="98" font-size="62" text-anchor="middle">眼诊图</text></g>)svg", false},
    };
    for (const Case& c : cases) {
        const QByteArray svg = QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1700" height="2494">)") +
                               c.body + "</svg>";
        const std::vector<TextRun> runs = readRuns(svg);
        EXPECT_FALSE(runs.empty()) << c.what;
        EXPECT_EQ(!misplaced(runs).empty(), c.misplaced) << c.what;
    }
}

}  // namespace
