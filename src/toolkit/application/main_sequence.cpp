#include "toolkit/application/main_sequence.h"

#include "toolkit/application/application.h"
#include "toolkit/application/error_report.h"

#include <memory>

namespace tcm::toolkit {

int runMainSequence(const char* programPath, const std::function<void()>& createForms)
{
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>(programPath);
        Application->Initialize();
        createForms();
    } catch (...) {
        reportStartupFailure();
        return 1;
    }
    Application->Run();
    return 0;
}

}  // namespace tcm::toolkit
