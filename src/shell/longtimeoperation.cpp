#include "shell/longtimeoperation.h"

#include <chrono>
#include <thread>

namespace kadrex {

void CLongtimeOperation::Execute(CLongtimeHost& host) {
    finished_ = false;
    cancelled_ = false;
    std::thread worker([this] {
        // Wait for the view, so an operation that ends at once still closes it.
        while (!progress_.Active() && !progress_.Cancelled()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        cancelled_ = Run(progress_);
        progress_.EnableCancel(true);
        progress_.RequestClose();
        finished_ = true;
    });
    host.RunModal(progress_);
    worker.join();
}

void CLongtimeOperation::ExecuteSilently() {
    finished_ = false;
    CNullProgress silent;
    cancelled_ = Run(silent);
    finished_ = true;
}

}  // namespace kadrex
