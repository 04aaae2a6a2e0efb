#pragma once
// One control of a window, addressed by its control number: the widget (or
// menu action) that shows it, its bound variable and picture, and the
// operations every control offers whatever its kind.
#include "common/ui/Binding.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

class QAction;
class QWidget;

// The property of a radio button that holds the value it stores in its
// group's variable.
inline constexpr const char* RadioValueProperty = "radioValue";

enum class ControlKind {
    Prompt, String, Display, Entry, Password, Text, Check, Option, Radio, DropList, Spin,
    Button, Image, Region, Group, Sheet, Tab, List, Menu, Item, Separator,
};

class Control {
public:
    Control(int feq, ControlKind kind, QWidget* widget);
    Control(int feq, ControlKind kind, QAction* action);

    int Feq() const { return feq_; }
    ControlKind Kind() const { return kind_; }
    QWidget* Widget() const { return widget_; }
    QAction* Action() const { return action_; }
    // Whether the control is something the user types into (its value is
    // taken when the focus leaves it rather than at each change).
    bool IsEditable() const;

    void Bind(const Binding& binding, const QString& picture = QString());
    const Binding& Bound() const { return binding_; }
    const QString& Picture() const { return picture_; }
    // A number outside low..high has no meaning here (a percentage, a port):
    // the entry refuses it as it refuses what its picture cannot hold.
    void SetRange(const Decimal& low, const Decimal& high);
    // What the user is told when the shown text is refused.
    QString RefusalText() const;
    // Check box values stored in the variable when checked and unchecked.
    void SetCheckValues(const QString& checked, const QString& unchecked);

    void Hide() { SetVisible(false); }
    void Unhide() { SetVisible(true); }
    bool Hidden() const;
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    bool Enabled() const;
    // Caption of captioned controls; the shown text of value controls.
    void SetText(const QString& text);
    QString Text() const;
    void SetIcon(const QIcon& icon);
    void SetTooltip(const QString& tip);
    // Runtime colours (0x00BBGGRR); a background below 0 keeps the default.
    void SetColor(std::uint32_t foreground, std::int64_t background = -1);
    void Select();

    // Variable to screen.
    void Display();
    // Screen to variable. False when the shown text is no valid value for
    // the picture: the variable then keeps its value and the text stays.
    bool Update();
    // The shown value was changed by the user since it was last taken.
    bool Dirty() const { return dirty_; }
    void MarkDirty() { if (!displaying_) dirty_ = true; }
    bool Displaying() const { return displaying_; }

private:
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    QString Shown() const;
    bool UpdateEntry();
    bool Admits(const Decimal& number) const;
    void Store(const QString& value);
    bool Holds(const QString& value) const;
    void ShowText(const QString& text);

    int feq_;
    ControlKind kind_;
    QPointer<QWidget> widget_;
    QPointer<QAction> action_;
    Binding binding_;
    QString picture_;
    QString checked_ = "1", unchecked_ = "0";
    std::optional<std::pair<Decimal, Decimal>> range_;
    bool dirty_ = false;
    bool displaying_ = false;
};
