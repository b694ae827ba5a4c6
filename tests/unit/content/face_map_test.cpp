// The face-zone picture (content/pictures/face-zones.svg) and the face-reading
// article (content/texts/article.txt) must describe one face map: the legend
// names the article's numbered zones in the article's order, marking those the
// article calls modern additions or later practice, and each zone is labelled
// on the face with its name and, where a number stands beside it, the
// article's number for it.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <stdexcept>
#include <string>

namespace {

QString readContent(const QString& path)
{
    QFile file(QStringLiteral(TCM_CONTENT_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + file.fileName().toStdString());
    return QString::fromUtf8(file.readAll());
}

// The article's zone headings, in order: each is a line of its own, two
// ideographic spaces, the zone's number, 、, its name and a colon (full-width
// or not). A trailing 区 is not part of the name ("心区" is the zone of 心).
QStringList articleZones(const QString& article)
{
    static const QRegularExpression heading(QStringLiteral(u"^\u3000\u3000(\\d+)\u3001(\\S+?)[:\uFF1A]\\s*$"));
    QStringList names;
    for (const QString& line : article.split(u'\n')) {
        const QRegularExpressionMatch m = heading.match(line);
        if (!m.hasMatch())
            continue;
        if (m.captured(1).toInt() != names.size() + 1)
            throw std::runtime_error("zone heading " + m.captured(1).toStdString() + " out of order");
        QString name = m.captured(2);
        if (name.size() > 1 && name.endsWith(u'区'))
            name.chop(1);
        names << name;
    }
    return names;
}

// The text of every <text> element (tspans included) inside a <g> of the given id.
QStringList textsInGroup(const QString& svg, const QString& groupId)
{
    QXmlStreamReader xml(svg);
    QStringList texts;
    int inside = 0; // depth below the group's own element, 0 when outside it
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (inside > 0 && xml.name() == u"text") {
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                continue; // the reader now stands on </text>
            }
            if (inside > 0)
                ++inside;
            else if (xml.name() == u"g" && xml.attributes().value(QStringLiteral("id")) == groupId)
                inside = 1;
        } else if (xml.isEndElement() && inside > 0) {
            --inside;
        }
    }
    if (xml.hasError())
        throw std::runtime_error("face-zones.svg: " + xml.errorString().toStdString());
    return texts;
}

// Where each zone of the article comes from, as the article itself says in
// the zone's placement sentence (its text up to the first 。): "今人补充" for a
// modern addition, "后世经验" for later practice, empty for the classical map.
QStringList articleProvenance(const QString& article)
{
    static const QRegularExpression heading(QStringLiteral(u"^\u3000\u3000\\d+\u3001\\S+?[:\uFF1A]\\s*$"));
    static const QRegularExpression appendix(QStringLiteral(u"^\u3000\u3000\\S\uFF1A\\s*$"));
    QStringList texts;
    bool inZone = false;
    for (const QString& line : article.split(u'\n')) {
        if (heading.match(line).hasMatch()) {
            texts << QString();
            inZone = true;
        } else if (appendix.match(line).hasMatch()) {
            inZone = false;
        } else if (inZone) {
            texts.last() += line.trimmed();
        }
    }
    QStringList provenance;
    for (const QString& text : texts) {
        const QString placement = text.left(text.indexOf(u'\u3002'));
        const bool modern = placement.contains(u"今人补充");
        const bool later = placement.contains(u"后世经验");
        if (modern && later)
            throw std::runtime_error("a placement sentence calls its zone both modern and later: " + placement.toStdString());
        provenance << (modern ? QStringLiteral("今人补充") : later ? QStringLiteral("后世经验") : QString());
    }
    return provenance;
}

struct Label {
    int number = 0; // 0 where no number stands before the name
    QString name;
};

// "5 胸乳 Chest and breast" -> {5, "胸乳"}; "胆" -> {0, "胆"}. The name is the
// first run of ideographs after the number; a mark after it is not part of it.
Label parseLabel(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(u"^(\\d*)\\s*([\\x{4E00}-\\x{9FFF}]+)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toInt(), m.captured(2)};
}

std::string show(const QStringList& list) { return list.join(u" | ").toStdString(); }

class FaceMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        zones_ = articleZones(readContent(QStringLiteral("texts/article.txt")));
        ASSERT_EQ(zones_.size(), 14) << show(zones_);
        svg_ = readContent(QStringLiteral("pictures/face-zones.svg"));
    }

    QStringList zones_;
    QString svg_;
};

// Chinese text names its font, on itself or on an element around it: left to
// the renderer it is drawn in whatever fallback the machine finds first, and a
// Latin font set around it (as on the legend) says nothing about it. Digits,
// letters and marks are DejaVu Sans, so they never come from the CJK font.
TEST_F(FaceMapTest, ChineseIsSetInTheCjkFontAndEverythingElseInDejaVuSans)
{
    const QString cjkFont = QStringLiteral("WenQuanYi Micro Hei");
    const QString latinFont = QStringLiteral("DejaVu Sans");
    static const QRegularExpression cjk(QStringLiteral(u"[\\x{2E80}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    static const QRegularExpression latin(QStringLiteral(u"[\\x{0021}-\\x{024F}\\x{2000}-\\x{206F}]"));

    QXmlStreamReader xml(svg_);
    QStringList families{QString()}; // the font family in force at each open element
    int insideText = 0;
    QStringList wrong;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto family = xml.attributes().value(QStringLiteral("font-family"));
            families << (family.isEmpty() ? families.last() : family.toString());
            if (insideText > 0 || xml.name() == u"text")
                ++insideText; // text and the spans in it
        } else if (xml.isEndElement()) {
            families.removeLast();
            if (insideText > 0)
                --insideText;
        } else if (xml.isCharacters() && insideText > 0 && !xml.isWhitespace()) {
            const QString run = xml.text().toString();
            const QString& family = families.last();
            const bool chinese = run.contains(cjk);
            if ((chinese && (family != cjkFont || run.contains(latin))) || (!chinese && family != latinFont))
                wrong << QStringLiteral("line %1: \"%2\" in \"%3\"").arg(xml.lineNumber()).arg(run, family);
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << show(wrong);
}

TEST_F(FaceMapTest, LegendNumbersAndNamesTheArticleZonesInOrder)
{
    const QStringList entries = textsInGroup(svg_, QStringLiteral("legend"));
    QStringList names;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Label label = parseLabel(entries[i]);
        EXPECT_EQ(label.number, i + 1) << entries[i].toStdString();
        names << label.name;
    }
    EXPECT_EQ(names, zones_) << "legend: " << show(entries);
}

TEST_F(FaceMapTest, FaceLabelsEveryZoneAndNumbersNoneWrongly)
{
    const QStringList labels = textsInGroup(svg_, QStringLiteral("zones"));
    QStringList named;
    for (const QString& text : labels) {
        const Label label = parseLabel(text);
        named << label.name;
        if (label.number != 0) {
            ASSERT_LE(label.number, zones_.size()) << text.toStdString();
            EXPECT_EQ(label.name, zones_[label.number - 1]) << "face label " << text.toStdString();
        }
    }
    for (const QString& zone : zones_)
        EXPECT_TRUE(named.contains(zone)) << zone.toStdString() << " is not labelled on the face: " << show(labels);
}

// The legend marks each zone the article calls a modern addition or later
// practice, and only those, with the mark its notes explain by the article's
// own term.
TEST_F(FaceMapTest, LegendMarksEachZoneAsTheArticleLabelsIt)
{
    const QStringList provenance = articleProvenance(readContent(QStringLiteral("texts/article.txt")));
    ASSERT_EQ(provenance.size(), zones_.size());

    // "* 今人补充 Modern addition": a note opens with its mark.
    std::map<QChar, QString> meaning;
    for (const QString& note : textsInGroup(svg_, QStringLiteral("legend-notes"))) {
        const QChar mark = note.front();
        if (mark.isLetterOrNumber())
            continue;
        for (const QString& term : {QStringLiteral("今人补充"), QStringLiteral("后世经验")})
            if (note.contains(term))
                meaning[mark] = term;
        EXPECT_TRUE(meaning.contains(mark)) << "a note explains its mark by neither term: " << note.toStdString();
    }

    const QStringList entries = textsInGroup(svg_, QStringLiteral("legend"));
    ASSERT_EQ(entries.size(), zones_.size()) << show(entries);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString marked;
        for (const auto& [mark, term] : meaning)
            if (entries[i].contains(mark))
                marked += term;
        EXPECT_EQ(marked.toStdString(), provenance[i].toStdString())
            << "zone " << i + 1 << ", legend \"" << entries[i].toStdString() << '"';
    }
}

}  // namespace
