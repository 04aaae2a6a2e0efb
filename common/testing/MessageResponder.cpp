/*
 * Stands in as the message presenter while it lives, choosing each answer from the rules the test
 * gave and recording it with the message.
 */
#include "common/testing/MessageResponder.h"

#include <gtest/gtest.h>

MessageResponder::MessageResponder() { MessagePresenter::Install(this); }
MessageResponder::~MessageResponder() { MessagePresenter::Install(nullptr); }

void MessageResponder::AnswerCaption(const QString& caption, int button) { rules_.push_back({true, caption, button}); }
void MessageResponder::AnswerText(const QString& piece, int button) { rules_.push_back({false, piece, button}); }

int MessageResponder::Present(const MessageRequest& request) {
    int answer = 0;
    // Rules are tried in the order they were added, and the first that fits wins. A rule stays
    // after use, so it answers repeated messages too.
    for (const Rule& rule : rules_) {
        const bool matches = rule.byCaption ? request.caption == rule.match : request.text.contains(rule.match);
        // A rule whose button the message does not offer is passed over, so a later one may still
        // answer.
        if (matches && (request.buttons & rule.button)) {
            answer = rule.button;
            break;
        }
    }
    if (answer == 0) {
        // An exact comparison: a message offering Ok beside another button is a question and needs
        // a rule.
        if (request.buttons == Button::Ok) {
            answer = Button::Ok;
        } else {
            ADD_FAILURE() << "A message asked a question nobody scripted an answer for: \""
                          << request.caption.toStdString() << "\" / \"" << request.text.toStdString() << "\"";
            answer = request.defaultButton;
        }
    }
    shown_.push_back({request.caption, request.text, request.icon, request.buttons, request.defaultButton, answer});
    return answer;
}
