#include "toolkit/application/main_sequence.h"

#include "toolkit/application/application.h"
#include "toolkit/native/startup.h"

#include <memory>

namespace tcm::toolkit {

int runMainSequence(const char* programPath, const std::function<void()>& createForms)
{
    // Before anything else: the session may end the program at any moment.
    installTerminationSignals();
    std::unique_ptr<TApplication> application;
    try {
        checkAddressSpace();
        application = std::make_unique<TApplication>(programPath);
        Application->Initialize();
        createForms();
    } catch (...) {
        reportStartupFailure();
        return terminationSignalReceived() ? 0 : 1;
    }
    return Application->Run();
}

}  // namespace tcm::toolkit
