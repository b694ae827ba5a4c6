// Load and soak through the real window: thousands of view switches and
// scroll steps, and a 50 MB paste into the article. Once every view has been
// shown, resident memory stays flat under the switching and scrolling, and
// the window still answers afterwards: a click switches the view and paints.
//
// TCM_SOAK_COUNT sets how many view switches, and how many scroll steps each
// way, the soak makes (`make soak`: 10,000); the test run makes fewer.

#include "main_form_fixture.h"

#include "toolkit/rules/paragraph_breaks.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace tcm::test {
namespace {

using toolkit::TSpeedButton;

constexpr int defaultSoakCount = 1000;

int soakCount()
{
    const char* set = std::getenv("TCM_SOAK_COUNT");
    const int count = set ? std::atoi(set) : 0;
    return count > 0 ? count : defaultSoakCount;
}

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

constexpr long MiB = 1024 * 1024;

// Under AddressSanitizer resident memory is mostly the sanitizer's (freed
// blocks wait in its quarantine, up to 256 MiB), so the memory bounds are
// left out there; everything else runs.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryIsOurs = false;
#else
constexpr bool residentMemoryIsOurs = true;
#endif

void expectGrowthWithin(long grown, long bound, const std::string& after)
{
    if (!residentMemoryIsOurs)
        return;
    EXPECT_LE(grown, bound) << "resident memory grew by " << grown / 1024 << " KiB after " << after;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Paint;
        return false;
    }
};

class SoakTest : public MainFormTest {
protected:
    TSpeedButton* button(int view) const
    {
        return view == 1 ? form->SpeedButton1 : view == 2 ? form->SpeedButton2 : form->SpeedButton3;
    }
    QWidget* viewControl(int view) const
    {
        return view == 1 ? widget(form->Image1)
                         : view == 2 ? widget(form->Image2) : widget(form->Panel2);
    }

    // A click on the view's button, then the window's turn to repaint.
    void switchTo(int view)
    {
        click(button(view));
        QCoreApplication::processEvents();
    }

    // Shows every view once, each painted, so that every picture is decoded
    // and the article laid out: what the window keeps from then on. The
    // window opens on view 1, which comes back last.
    void showEveryViewOnce()
    {
        for (int view : {2, 3, 1}) {
            PaintCounter paints(viewControl(view));
            switchTo(view);
            ASSERT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 5000)) << "view " << view;
        }
    }

    // The window answers: a click on a view's button shows that view, and
    // it paints.
    void expectClickSwitchesAndPaints(int view)
    {
        PaintCounter paints(viewControl(view));
        click(button(view));
        EXPECT_TRUE(viewControl(view)->isVisible()) << "view " << view;
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > 0; }, 5000)) << "view " << view << " painted";
    }

    // `count` steps forward and `count` back, turning at either end of the
    // range so that every step moves; false when the range stops moving
    // before then.
    static bool bounce(int count, const std::function<void()>& forward, const std::function<void()>& back,
                       const std::function<bool()>& atEnd, const std::function<bool()>& atStart)
    {
        int forwardSteps = 0;
        int backSteps = 0;
        while (forwardSteps < count || backSteps < count) {
            const int stepsBefore = forwardSteps + backSteps;
            for (; forwardSteps < count && !atEnd(); ++forwardSteps) {
                forward();
                QCoreApplication::processEvents();
            }
            for (; backSteps < count && !atStart(); ++backSteps) {
                back();
                QCoreApplication::processEvents();
            }
            if (forwardSteps + backSteps == stepsBefore)
                return false;
        }
        return true;
    }

    // A wheel notch (down for a negative delta) over the window, at the
    // panel: the window hands it to the focused text box.
    void wheel(int delta)
    {
        const QPoint at = widget(form->Panel1)->mapTo(formWindow(*form), widget(form->Panel1)->rect().center());
        QWheelEvent event(at, formWindow(*form)->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(formWindow(*form)->windowHandle(), &event);
    }

    QScrollBar* windowBar(Qt::Orientation o) const
    {
        for (auto* b : formWindow(*form)->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (b->orientation() == o)
                return b;
        return nullptr;
    }
};

// What the window may still take on after its first round of the three
// views, however long it switches and scrolls. Everything it draws from is
// kept from the first round on (decoded charts, laid-out article, backing
// store); what may still grow is the allocator's and Qt's small caches. A
// leak of one chart raster (over 2 MiB each) or backing store (about 5 MiB)
// per switch passes this at the first switch; a leak of 2 KiB per switch or
// step passes it within the test run's 1,000, and of 200 bytes within the
// soak's 10,000. Measured: 12 KiB more after the switches, 96 KiB after the
// scrolling.
constexpr long flatBound = 2 * MiB;

TEST_F(SoakTest, SwitchingAndScrollingKeepMemoryFlatAndTheWindowAnswering)
{
    const int count = soakCount();
    showEveryViewOnce();
    const long settled = residentBytes();

    for (int i = 0; i < count; ++i)
        switchTo(i % 3 + 1);
    const long afterSwitches = residentBytes();
    expectGrowthWithin(afterSwitches - settled, flatBound, std::to_string(count) + " view switches");

    // The window's vertical bar, a line at a time, in the longest view.
    switchTo(1);
    QScrollBar* vertical = windowBar(Qt::Vertical);
    ASSERT_GT(vertical->maximum(), 0);
    EXPECT_TRUE(bounce(
        count, [&] { vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); },
        [&] { vertical->triggerAction(QAbstractSlider::SliderSingleStepSub); },
        [&] { return vertical->value() == vertical->maximum(); }, [&] { return vertical->value() == 0; }));

    // The wheel, which scrolls the focused article.
    switchTo(3);
    textBox(form->Memo2)->setFocus(Qt::TabFocusReason);
    QScrollBar* article = textBox(form->Memo2)->verticalScrollBar();
    ASSERT_GT(article->maximum(), 0);
    EXPECT_TRUE(bounce(
        count, [&] { wheel(-120); }, [&] { wheel(120); }, [&] { return article->value() == article->maximum(); },
        [&] { return article->value() == 0; }));
    const long afterScrolling = residentBytes();
    expectGrowthWithin(afterScrolling - settled, flatBound, std::to_string(count) + " scroll steps each way");
    std::printf("resident after the first round %ld KiB; after %d switches %+ld KiB; after scrolling %+ld KiB\n",
                settled / 1024, count, (afterSwitches - settled) / 1024, (afterScrolling - settled) / 1024);

    expectClickSwitchesAndPaints(2);
    expectClickSwitchesAndPaints(1);
}

// 50 MB of text, in lines of `lineLength` characters, or as one line when 0.
QString pastedText(int lineLength)
{
    const QString word = QStringLiteral("pasted ");
    QString text;
    text.reserve(50 * MiB);
    int column = 0;
    while (text.size() < 50 * MiB) {
        if (lineLength > 0 && column + word.size() > lineLength) {
            text += u'\n';
            column = 0;
        }
        text += word;
        column += static_cast<int>(word.size());
    }
    text.truncate(50 * MiB);
    return text;
}

// What a 50 MB paste may add to resident memory: the document keeps the text
// as UTF-16 (100 MiB) and a record for each paragraph (the 650,000 lines of 80
// characters: about 110 MiB more). Measured: 218 MiB for those lines, 102 MiB
// for one line without a break, which took 2.4 GB of glyph data before long
// pasted lines were broken.
constexpr long pasteBound = 300 * MiB;

class PasteSoakTest : public SoakTest, public ::testing::WithParamInterface<int> {};

TEST_P(PasteSoakTest, FiftyMegabytesIntoTheArticleTakeBoundedMemoryAndTheWindowStillAnswers)
{
    showEveryViewOnce();
    switchTo(3);
    toolkit::TMemo* memo = form->Memo2;
    textBox(memo)->setFocus(Qt::TabFocusReason);
    const QString text = pastedText(GetParam());
    QApplication::clipboard()->setText(text);
    const int before = textBox(memo)->document()->characterCount();
    const long settled = residentBytes();

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(textBox(memo), Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const qint64 pasteMs = timer.elapsed();
    const long grown = residentBytes() - settled;
    expectGrowthWithin(grown, pasteBound, "the paste");

    // All of it arrived, in paragraphs Qt can lay out on every key press.
    EXPECT_GE(textBox(memo)->document()->characterCount() - before, text.size());
    int longest = 0;
    for (QTextBlock block = textBox(memo)->document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    EXPECT_LE(longest, static_cast<int>(toolkit::pastedParagraphLimit));

    timer.restart();
    QTest::keyClick(textBox(memo), Qt::Key_A);
    QCoreApplication::processEvents();
    const qint64 keyMs = timer.elapsed();
    std::printf("paste %lld ms, %+ld MiB resident; a key typed after it %lld ms\n", static_cast<long long>(pasteMs),
                grown / MiB, static_cast<long long>(keyMs));

    expectClickSwitchesAndPaints(1);
    expectClickSwitchesAndPaints(3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PasteSoakTest, ::testing::Values(80, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param ? "LinesOf" + std::to_string(info.param) : std::string("OneLine");
                         });

}  // namespace
}  // namespace tcm::test
