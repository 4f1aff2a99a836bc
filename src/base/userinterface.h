#pragma once
// How the core talks to the user. The core never shows anything itself: messages
// and questions go through this interface, so the editor answers them with
// message boxes, the batch build prints or stays silent, and tests script them.
// All texts are UTF-8; record text (Windows-1252) is converted before it is put
// into a message.

#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CUserInterface {
public:
    virtual ~CUserInterface() = default;
    // A message the user acknowledges (caption: the program's message caption).
    virtual void Message(std::string_view text) = 0;
    // A yes/no question; true for yes.
    virtual bool AskYesNo(std::string_view text) = 0;
    // An error message under its own caption, with an error icon where the interface has
    // icons; the interfaces without captions show it as a plain message.
    virtual void Error(std::string_view caption, std::string_view text) {
        (void)caption;
        Message(text);
    }
};

// Answers every question with a fixed answer and drops messages: the batch build.
class CSilentUserInterface : public CUserInterface {
public:
    explicit CSilentUserInterface(bool answer = false) : answer_(answer) {}
    void Message(std::string_view) override {}
    bool AskYesNo(std::string_view) override { return answer_; }

private:
    bool answer_;
};

// Writes each message as one line to a stream and answers every question with a fixed
// answer: the batch build and the command-line tools, which have no window.
class CStreamUserInterface : public CUserInterface {
public:
    explicit CStreamUserInterface(std::ostream& out, bool answer = false)
        : out_(&out), answer_(answer) {}
    void Message(std::string_view text) override { *out_ << text << '\n' << std::flush; }
    bool AskYesNo(std::string_view text) override {
        *out_ << text << '\n' << std::flush;
        return answer_;
    }

private:
    std::ostream* out_;
    bool answer_;
};

// Records what was shown and answers questions from a queue (no when it runs dry): tests.
class CScriptedUserInterface : public CUserInterface {
public:
    void Message(std::string_view text) override { messages.emplace_back(text); }
    bool AskYesNo(std::string_view text) override {
        questions.emplace_back(text);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<bool> answers;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
};

}  // namespace kadrex
