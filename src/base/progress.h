#pragma once
// What long work (saving, exporting, importing, building) reports while it runs.
// The long operations give it a progress view; batch mode and tests give the
// null progress, which shows nothing and is never cancelled. Callable from the
// worker thread; texts are UTF-8.

#include <string_view>

namespace kadrex {

class CProgress {
public:
    virtual ~CProgress() = default;
    virtual void SetTitle(std::string_view text) = 0;
    virtual void SetNotice(std::string_view text) = 0;
    virtual void SetStatus(std::string_view text) = 0;
    virtual void SetRange(int minimum, int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void EnableCancel(bool enable) = 0;
    virtual void ShowTime(bool show) = 0;
    virtual void ShowView(bool show) = 0;
    // Whether the user asked to stop; only work that can stop cleanly reads it.
    virtual bool Cancelled() const = 0;
};

class CNullProgress : public CProgress {
public:
    void SetTitle(std::string_view) override {}
    void SetNotice(std::string_view) override {}
    void SetStatus(std::string_view) override {}
    void SetRange(int, int) override {}
    void SetPosition(int) override {}
    void EnableCancel(bool) override {}
    void ShowTime(bool) override {}
    void ShowView(bool) override {}
    bool Cancelled() const override { return false; }
};

}  // namespace kadrex
