#pragma once
// The one way to show a message box. A "|" in the text starts a new line;
// the buttons read "Aceptar", "&Si", "&No" and "Cancelar". Every message
// goes through the current presenter, which tests replace.
#include <QString>
#include <vector>

enum class Icon { None, Stop, Question, Exclamation, Information };

namespace Button {
enum : int { Ok = 1, Yes = 2, No = 4, Cancel = 8 };
}

struct MessageRequest {
    QString text;        // as the program wrote it, "|" included
    QString caption;
    Icon icon = Icon::None;
    int buttons = Button::Ok;
    int defaultButton = Button::Ok;
    // The text as shown: each "|" a new line.
    QString ShownText() const;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows the message and answers the button pressed.
    virtual int Present(const MessageRequest& request) = 0;

    static MessagePresenter& Current();
    // Replaces the presenter (nullptr returns to real message boxes).
    static void Install(MessagePresenter* presenter);
};

// Caption of a button as the suite writes it.
QString ButtonCaption(int button);

// Shows a message; answers the button pressed. Without a default button the
// first one offered is the default.
int Message(const QString& text, const QString& caption = QString(), Icon icon = Icon::None,
            int buttons = Button::Ok, int defaultButton = 0);

// While it lives, the messages that only inform (an "Aceptar" alone) are
// held, answered at once, and shown in their order when it ends; a question
// is shown at once, since its answer is needed there. A write in progress
// holds the database (SQLite: the whole file, a server: the rows written)
// for every other program and station until it ends, and must not wait on a
// person reading its message meanwhile.
class HeldMessages final : public MessagePresenter {
public:
    HeldMessages();
    ~HeldMessages() override;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    int Present(const MessageRequest& request) override;

private:
    MessagePresenter& Outer() const;   // the presenter it stands in for

    MessagePresenter* installed_;
    std::vector<MessageRequest> held_;
};
