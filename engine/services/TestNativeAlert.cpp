/*
 * Holds the alert's texts and callback until the test calls Answer, which moves the callback to
 * the queue that Tick delivers.
 */
#include "engine/services/TestNativeAlert.h"

#include <utility>

namespace eng {

void TestNativeAlert::ShowTwoButtonAlert(std::string_view title_, std::string_view message_,
                                         std::string_view button0_, std::string_view button1_,
                                         CompleteCallback onComplete) {
    title = std::string(title_);
    message = std::string(message_);
    button0 = std::string(button0_);
    button1 = std::string(button1_);
    ++shownCount;
    pending = std::move(onComplete);
    showing = true;
}

void TestNativeAlert::Answer(int buttonIndex) {
    if (!showing) return;
    // The alert counts as closed at once, before its callback runs, and a second Answer does
    // nothing.
    showing = false;
    answers.Post([done = std::move(pending), buttonIndex] {
        if (done) done(buttonIndex);
    });
    pending = {};
}

}  // namespace eng
