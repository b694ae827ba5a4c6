// When the content tells a reader to see a doctor, every place that names the
// same sign says the same thing: the shared rule for jaundice in the two
// charts and the article, on the eye chart the cards and the warning strip
// that repeats them under the same action, and on the hand chart a
// bluish-purple palm and nail. Grave signs on the eye chart wait no longer
// than the same day, and no source names an action off the one ladder.
// Texts are read from the sources as a reader meets them: the lines of one
// group (a card, the strip, a whole chart) run together, Chinese without a
// break and English with a space, so a sentence broken over lines is found
// whole.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

const QString kJaundiceChinese = u"新见白睛或皮肤发黄，当天就医；伴发热、神志异常或腹痛，立即就医"_s;
const QString kJaundiceEnglish =
    u"new yellow eye whites or skin: see a doctor the same day; with fever, confusion, drowsiness or belly pain: at once"_s;

// Chinese characters and punctuation, full-width forms included.
bool isCjk(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Adds one line of text to what has been read so far.
void append(QString& into, QString line)
{
    line = line.simplified();
    if (line.isEmpty())
        return;
    if (!into.isEmpty() && !isCjk(into.back()) && !isCjk(line.front()))
        into += u' ';
    into += line;
}

QByteArray readFile(const QString& name)
{
    QFile file(QStringLiteral(TCM_CONTENT_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open " << file.fileName().toStdString();
    return file.readAll();
}

// The text of an SVG: the whole of it under "", and each group with an id
// under that id. A <text> (with its tspans) is one line.
std::map<QString, QString> svgTexts(const QByteArray& svg)
{
    std::map<QString, QString> out;
    std::vector<QString> ids{QString()};
    QString line;
    int inText = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString id = xml.attributes().value("id"_L1).toString();
            ids.push_back(id.isEmpty() ? ids.back() : id);
            if (xml.name() == u"text")
                ++inText;
        } else if (xml.isEndElement()) {
            if (xml.name() == u"text" && --inText == 0) {
                append(out[QString()], line);
                if (!ids.back().isEmpty())
                    append(out[ids.back()], line);
                line.clear();
            }
            ids.pop_back();
        } else if (xml.isCharacters() && inText > 0) {
            line += xml.text();
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "SVG does not parse: " << xml.errorString().toStdString();
    return out;
}

bool carries(const QString& text, const QString& phrase) { return text.contains(phrase, Qt::CaseInsensitive); }

// The fixture shows the reader joining what a source breaks over lines and
// groups, and keeping groups apart.
TEST(UrgencyWording, ReaderJoinsBrokenLinesOfAGroup)
{
    const auto texts = svgTexts(R"(<svg xmlns="http://www.w3.org/2000/svg">
        <g id="card"><text>新见白睛或皮肤发黄，</text><text><tspan>当天</tspan>就医</text>
          <text>New yellow eye</text><text>whites</text></g>
        <g id="other"><text>at once</text></g></svg>)");
    EXPECT_EQ(texts.at(u"card"_s), u"新见白睛或皮肤发黄，当天就医New yellow eye whites"_s);
    EXPECT_EQ(texts.at(u"other"_s), u"at once"_s);
    EXPECT_EQ(texts.at(QString()), u"新见白睛或皮肤发黄，当天就医New yellow eye whites at once"_s);
}

// Wherever the content speaks of yellow eyes or jaundice it gives the shared
// rule whole, both tiers, in Chinese and (on the pictures) in English.
TEST(UrgencyWording, JaundiceRuleIsTheSharedOneWhereverJaundiceComesUp)
{
    QString article;
    for (const QString& line : QString::fromUtf8(readFile(u"texts/article.txt"_s)).split(u'\n'))
        article += line.trimmed();
    struct Source {
        QString name;
        QString text;
        bool english;
    };
    const Source sources[] = {
        {u"pictures/hand-chart.svg"_s, svgTexts(readFile(u"pictures/hand-chart.svg"_s))[QString()], true},
        {u"pictures/eye-chart.svg"_s, svgTexts(readFile(u"pictures/eye-chart.svg"_s))[QString()], true},
        {u"pictures/face-zones.svg"_s, svgTexts(readFile(u"pictures/face-zones.svg"_s))[QString()], true},
        {u"texts/article.txt"_s, article, false},
    };
    for (const Source& s : sources) {
        ASSERT_FALSE(s.text.isEmpty()) << s.name.toStdString();
        if (!s.text.contains(u"黄疸"_s) && !s.text.contains(u"白睛发黄"_s) && !carries(s.text, u"jaundice"_s))
            continue;
        EXPECT_TRUE(s.text.contains(kJaundiceChinese)) << s.name.toStdString();
        if (s.english) {
            EXPECT_TRUE(carries(s.text, kJaundiceEnglish)) << s.name.toStdString();
        }
    }
}

// On the eye chart a sign that needs a doctor reads the same on its card and
// in the warning strip: one urgency per sign.
TEST(UrgencyWording, EyeChartCardsAndWarningStripAgree)
{
    const auto texts = svgTexts(readFile(u"pictures/eye-chart.svg"_s));
    const QString pupilsChinese = u"瞳孔突然变大或变小、两侧不等大，或伴嗜睡、神志异常、头痛、呕吐、疑似中毒"_s;
    const QString pupilsEnglish = u"a sudden change of pupil size, unequal pupils, or a change with drowsiness, confusion, "
                                  u"headache, vomiting or suspected poisoning"_s;
    const QString emergency = u"立即拨打120"_s;
    const QString emergencyEnglish = u"call 120 at once"_s;
    struct Case {
        QString phrase;
        std::vector<QString> groups;
    };
    const Case cases[] = {
        {kJaundiceChinese, {u"sign-yellow-white-of-the-eye"_s, u"warning-signs"_s}},
        {kJaundiceEnglish, {u"sign-yellow-white-of-the-eye"_s, u"warning-signs"_s}},
        {pupilsChinese + u"："_s + emergency, {u"sign-dilated-pupils"_s, u"sign-constricted-pupils"_s}},
        {pupilsEnglish + u": "_s + emergencyEnglish, {u"sign-dilated-pupils"_s, u"sign-constricted-pupils"_s}},
        {emergency + u"："_s + pupilsChinese, {u"warning-signs"_s}},
        {emergencyEnglish + u": "_s + pupilsEnglish, {u"warning-signs"_s}},
        {u"黑睛混浊伴眼痛、眼红或视物模糊：立即看眼科"_s, {u"sign-film-on-the-black-of-the-eye"_s}},
        {u"立即看眼科：眼红伴眼痛或视物模糊；黑睛混浊伴眼痛、眼红或视物模糊"_s, {u"warning-signs"_s}},
        {u"宜及时就医，查尿常规与肾功能；伴尿少或全身浮肿，立即就医；无尿或全身高度浮肿，立即拨打120"_s,
         {u"sign-puffy-eyelids"_s}},
        {u"立即就医：吐泻后眼窝凹陷，尤其小儿、老人；眼睑浮肿伴尿少或全身浮肿"_s, {u"warning-signs"_s}},
    };
    for (const Case& c : cases)
        for (const QString& group : c.groups) {
            ASSERT_TRUE(texts.count(group)) << "no group " << group.toStdString();
            EXPECT_TRUE(carries(texts.at(group), c.phrase))
                << group.toStdString() << " lacks \"" << c.phrase.toStdString() << "\"";
        }
}

// The warning strip lists each sign under the action its card gives: the
// strip's text from one heading ("立即拨打120：", "Call 120 at once:", ...) to
// the next is that action's list.
TEST(UrgencyWording, EyeChartStripListsEachSignUnderItsCardsAction)
{
    const auto texts = svgTexts(readFile(u"pictures/eye-chart.svg"_s));
    ASSERT_TRUE(texts.count(u"warning-signs"_s));
    const QString strip = texts.at(u"warning-signs"_s);
    const QString headings[] = {u"立即拨打120："_s, u"立即看眼科："_s, u"立即就医："_s, u"黄疸："_s,
                                u"Call 120 at once:"_s, u"See a doctor (eye department) at once:"_s,
                                u"See a doctor at once:"_s, u"Jaundice:"_s};
    const auto item = [&](const QString& heading) {
        const qsizetype from = strip.indexOf(heading, 0, Qt::CaseInsensitive);
        if (from < 0)
            return QString();
        qsizetype to = strip.size();
        for (const QString& other : headings) {
            const qsizetype at = strip.indexOf(other, from + heading.size(), Qt::CaseInsensitive);
            if (at >= 0 && at < to)
                to = at;
        }
        return strip.mid(from, to - from);
    };
    struct Case {
        QString card, onCard, heading, inStrip;
    };
    const Case cases[] = {
        {u"sign-drooping-upper-eyelid"_s, u"突然下垂：立即拨打120"_s, u"立即拨打120："_s, u"上睑突然下垂"_s},
        {u"sign-drooping-upper-eyelid"_s, u"A sudden droop: call 120 at once"_s, u"Call 120 at once:"_s,
         u"a suddenly drooping upper lid"_s},
        {u"sign-eyes-fixed-upward-or-staring"_s, u"危重之征：立即拨打120"_s, u"立即拨打120："_s, u"目睛上视或直视"_s},
        {u"sign-eyes-fixed-upward-or-staring"_s, u"A grave sign: call 120 at once"_s, u"Call 120 at once:"_s,
         u"eyes fixed upward or staring"_s},
        {u"sign-puffy-eyelids"_s, u"无尿或全身高度浮肿，立即拨打120"_s, u"立即拨打120："_s, u"无尿或全身高度浮肿"_s},
        {u"sign-puffy-eyelids"_s, u"with no urine or heavy swelling all over: call 120 at once"_s, u"Call 120 at once:"_s,
         u"no urine or heavy swelling all over"_s},
        {u"sign-puffy-eyelids"_s, u"伴尿少或全身浮肿，立即就医"_s, u"立即就医："_s, u"眼睑浮肿伴尿少或全身浮肿"_s},
        {u"sign-puffy-eyelids"_s, u"with less urine or swelling all over: at once"_s, u"See a doctor at once:"_s,
         u"puffy eyelids with less urine or swelling all over"_s},
        {u"sign-sunken-eyes"_s, u"吐泻后凹陷，尤其小儿、老人：立即就医"_s, u"立即就医："_s, u"吐泻后眼窝凹陷，尤其小儿、老人"_s},
        {u"sign-sunken-eyes"_s, u"after vomiting or diarrhoea, above all in children and the old: at once"_s,
         u"See a doctor at once:"_s, u"sunken eyes after vomiting or diarrhoea"_s},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(texts.count(c.card)) << "no group " << c.card.toStdString();
        EXPECT_TRUE(carries(texts.at(c.card), c.onCard))
            << c.card.toStdString() << " lacks \"" << c.onCard.toStdString() << "\"";
        EXPECT_TRUE(carries(item(c.heading), c.inStrip))
            << "the strip does not list \"" << c.inStrip.toStdString() << "\" under \"" << c.heading.toStdString()
            << "\"";
    }
}

// A card that calls its sign grave (危重) sends the reader to a doctor the same
// day at the latest, never only "soon" (及时就医).
TEST(UrgencyWording, EyeChartGraveSignsWaitNoLongerThanTheSameDay)
{
    const QString promptly[] = {u"立即拨打120"_s, u"立即就医"_s, u"当天就医"_s};
    const QString promptlyEnglish[] = {u"call 120 at once"_s, u"see a doctor at once"_s, u"see a doctor the same day"_s};
    for (const auto& [id, text] : svgTexts(readFile(u"pictures/eye-chart.svg"_s))) {
        if (!id.startsWith(u"sign-"_s))
            continue;
        if (text.contains(u"危重"_s)) {
            EXPECT_FALSE(text.contains(u"及时就医"_s)) << id.toStdString();
            EXPECT_TRUE(std::any_of(std::begin(promptly), std::end(promptly),
                                    [&](const QString& p) { return text.contains(p); }))
                << id.toStdString();
        }
        if (carries(text, u"grave"_s)) {
            EXPECT_FALSE(carries(text, u"see a doctor soon"_s)) << id.toStdString();
            EXPECT_TRUE(std::any_of(std::begin(promptlyEnglish), std::end(promptlyEnglish),
                                    [&](const QString& p) { return carries(text, p); }))
                << id.toStdString();
        }
    }
}

// Every action the content names is a step of one ladder: 立即拨打120, 立即就医,
// 当天就医, 及时就医, 宜查/宜就诊. Words off it give the reader a choice the
// ladder does not: "120或急诊" invites making one's own way to hospital.
TEST(UrgencyWording, NoSourceNamesAnActionOffTheLadder)
{
    const QString names[] = {u"pictures/hand-chart.svg"_s, u"pictures/eye-chart.svg"_s, u"pictures/face-zones.svg"_s,
                             u"texts/article.txt"_s, u"texts/disclaimer.txt"_s};
    const QString offLadder[] = {u"或急诊"_s, u"emergency department"_s, u"及早"_s, u"尽快"_s, u"as soon as"_s};
    for (const QString& name : names) {
        const QString text = QString::fromUtf8(readFile(name));
        ASSERT_FALSE(text.isEmpty()) << name.toStdString();
        for (const QString& phrase : offLadder)
            EXPECT_FALSE(carries(text, phrase)) << name.toStdString() << " says \"" << phrase.toStdString() << "\"";
    }
}

// A bluish-purple palm and a bluish-purple nail are one sign with one
// urgency: with blue lips or breathlessness, call 120.
TEST(UrgencyWording, HandChartBluishPalmAndNailAgree)
{
    const auto texts = svgTexts(readFile(u"pictures/hand-chart.svg"_s));
    for (const QString& phrase :
         {u"或属寒凝、血瘀；伴口唇青紫或气急，立即拨打120"_s, u"with blue lips or breathlessness: call 120 at once"_s})
        for (const QString& group : {u"palm-bluish-purple"_s, u"nail-07"_s}) {
            ASSERT_TRUE(texts.count(group)) << "no group " << group.toStdString();
            EXPECT_TRUE(carries(texts.at(group), phrase))
                << group.toStdString() << " lacks \"" << phrase.toStdString() << "\"";
        }
}

// Each of the five wheels has at least one sign card, marked with its badge.
TEST(UrgencyWording, EyeChartHasASignCardForEveryWheel)
{
    const auto texts = svgTexts(readFile(u"pictures/eye-chart.svg"_s));
    for (const QString& badge : {u"1 肉轮"_s, u"2 血轮"_s, u"3 气轮"_s, u"4 风轮"_s, u"5 水轮"_s}) {
        bool found = false;
        for (const auto& [id, text] : texts)
            found = found || (id.startsWith(u"sign-"_s) && text.contains(badge));
        EXPECT_TRUE(found) << "no sign card for " << badge.toStdString();
    }
}

}  // namespace
