// After a first SIGTERM the loop has half a second to end the program; a
// program that has not ended by then, whether its loop still answers or is
// stuck, is ended with exit code 0. Each case runs in a child process of its
// own, since the signal ends it.

#include "toolkit/qt/termination_signals.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace tcm::test {
namespace {

using Clock = std::chrono::steady_clock;

enum class Stuck { LoopAnswersButNothingEnds, LoopBlocked };

// The child: signals handled as the program handles them, a loop that takes
// the signal and does nothing with it, then stuck as told. Tells the parent
// on `ready` once it listens.
[[noreturn]] void runStuckProgram(Stuck stuck, int ready)
{
    toolkit::installTerminationSignals();
    int argc = 1;
    char name[] = "stuck";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    toolkit::TerminationSignals listener([] {});
    if (::write(ready, "r", 1) != 1)
        ::_exit(2);
    if (stuck == Stuck::LoopAnswersButNothingEnds)
        QCoreApplication::exec();
    else
        for (;;)
            ::pause();
    ::_exit(3);
}

TEST(TerminationSignals, AProgramNotGoneHalfASecondAfterSigtermEndsWithZero)
{
    for (const Stuck stuck : {Stuck::LoopAnswersButNothingEnds, Stuck::LoopBlocked}) {
        SCOPED_TRACE(stuck == Stuck::LoopBlocked ? "loop blocked" : "loop answers");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            runStuckProgram(stuck, ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child did not start";
        ::close(ready[0]);

        ::kill(child, SIGTERM);
        const Clock::time_point sent = Clock::now();
        int status = 0;
        pid_t ended = 0;
        // Generous: only a watchdog that never fires should fail this.
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() - sent < std::chrono::seconds(10))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            ADD_FAILURE() << "still running " << after.count() << " ms after SIGTERM";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_GE(after.count(), 450) << "the loop had less than its half second";
    }
}

}  // namespace
}  // namespace tcm::test
