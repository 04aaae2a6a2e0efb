#pragma once
// Answers the program's message boxes in tests and records every message
// shown. A message that offers only "Aceptar" is answered by itself; any
// other needs a rule (by caption or by a piece of its text), and one shown
// without a rule fails the test and takes its default button, so that no
// test waits on a person.
#include "common/ui/Message.h"

#include <QString>
#include <vector>

struct ShownMessage {
    QString caption;
    QString text;      // as written, "|" included
    Icon icon = Icon::None;
    int buttons = 0;
    int defaultButton = 0;
    int answer = 0;
};

class MessageResponder final : public MessagePresenter {
public:
    MessageResponder();   // installs itself
    ~MessageResponder() override;

    void AnswerCaption(const QString& caption, int button);
    void AnswerText(const QString& piece, int button);
    const std::vector<ShownMessage>& Messages() const { return shown_; }
    void Clear() { shown_.clear(); }

    int Present(const MessageRequest& request) override;

private:
    struct Rule {
        bool byCaption;
        QString match;
        int button;
    };
    std::vector<Rule> rules_;
    std::vector<ShownMessage> shown_;
};
