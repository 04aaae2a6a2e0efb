#pragma once
// The controls of a window by control number: builders for every kind of
// control and the operations on a control addressed by its number. A builder
// creates the widget (the caller places it in a layout), registers it and
// wires its signals to the window's events.
#include "common/ui/Binding.h"
#include "common/ui/Control.h"

#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QWidget;

// Items of a drop list: shown text and the value stored in the variable.
using DropItems = QList<QPair<QString, QString>>;

class ControlSet {
public:
    virtual ~ControlSet();

    // Builders.
    QLabel* Prompt(int feq, const QString& text);
    QLabel* String(int feq, const QString& text);
    QLabel* String(int feq, const Binding& variable, const QString& picture);
    QLineEdit* DisplayBox(int feq, const Binding& variable, const QString& picture);
    QLineEdit* Entry(int feq, const Binding& variable, const QString& picture);
    QLineEdit* Password(int feq, const Binding& variable, const QString& picture);
    QPlainTextEdit* TextBox(int feq, const Binding& variable);
    QCheckBox* Check(int feq, const QString& caption, const Binding& variable,
                     const QString& checkedValue = "1", const QString& uncheckedValue = "0");
    QGroupBox* Option(int feq, const QString& caption, const Binding& variable,
                      Qt::Orientation orientation = Qt::Vertical);
    QRadioButton* Radio(int feq, int optionFeq, const QString& caption, const QString& value);
    QComboBox* DropList(int feq, const Binding& variable, const DropItems& items);
    QSpinBox* Spin(int feq, const Binding& variable, int minimum, int maximum, int step = 1);
    QPushButton* Button(int feq, const QString& caption, const QIcon& icon = QIcon());
    QLabel* Image(int feq, const QString& suitePath);
    // A click area laid over another widget (a picture, most often).
    QWidget* Region(int feq, QWidget* over);
    QGroupBox* Group(int feq, const QString& caption);
    QTabWidget* Sheet(int feq);
    // A tab of a sheet: the page to fill.
    QWidget* Tab(int feq, int sheetFeq, const QString& caption);
    // A list slot: a table view, or the caller's own view. Call
    // WatchListSelection once the view has its model.
    QTableView* List(int feq);
    QAbstractItemView* List(int feq, QAbstractItemView* view);
    void WatchListSelection(int feq);
    void SetDropItems(int feq, const DropItems& items);
    // The button Enter presses (and a list's Enter under Enter-as-Tab).
    void SetDefault(int feq);
    int DefaultButton() const { return default_; }

    // Operations by control number; unknown numbers are ignored.
    Control* Find(int feq) const;
    // The control a widget belongs to (the widget or one of its parents).
    Control* ControlOf(const QWidget* widget) const;
    // Editable controls whose shown value the user changed and that has not
    // been taken into the variable yet.
    std::vector<Control*> Edited() const;
    void Hide(int feq);
    void Unhide(int feq);
    bool Hidden(int feq) const;
    void Enable(int feq);
    void Disable(int feq);
    void SetText(int feq, const QString& text);
    QString TextOf(int feq) const;
    void SetIcon(int feq, const QIcon& icon);
    void SetTooltip(int feq, const QString& tip);
    void SetColor(int feq, std::uint32_t foreground, std::int64_t background = -1);
    // The numbers an entry takes (Control::SetRange).
    void SetRange(int feq, const Decimal& low, const Decimal& high);
    // A percentage: 0 to 100.
    void SetPercentage(int feq) { SetRange(feq, Decimal(0), Decimal(100)); }
    void Select(int feq);
    // Variables to screen (all controls, or one). A control the user is
    // editing keeps what the user typed.
    void Display();
    void Display(int feq);
    // Screen to variables (all controls, or one); false when a shown text is
    // not a valid value for its picture.
    bool Update();
    bool Update(int feq);
    // Removes a control (and a menu's items with it).
    void Destroy(int feq);
    // A number already taken is a fault of the window: the first control
    // keeps it and the fault is reported (a critical message, which fails
    // the running test).
    Control* Register(std::unique_ptr<Control> control);

protected:
    // Where the builders' widgets start life and where their events go.
    virtual QWidget* Owner() = 0;
    virtual void PostEvent(int event, int feq) = 0;
    // A control has just been registered (the window watches its widget).
    virtual void Registered(Control&) {}

private:
    template <typename W>
    W* Add(int feq, ControlKind kind, W* widget, const Binding& variable = Binding(), const QString& picture = QString());
    template <typename W>
    W* AddTyped(int feq, ControlKind kind, W* widget, const Binding& variable, const QString& picture = QString());
    void TakeBuddy(QWidget* widget);
    void CommitAndAccept(int feq);

    std::map<int, std::unique_ptr<Control>> controls_;
    QLabel* pendingBuddy_ = nullptr;
    int default_ = 0;
};
