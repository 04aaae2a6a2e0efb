#include "common/ui/ControlSet.h"

#include "common/ui/Events.h"
#include "common/ui/ImageLocator.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// A fault of the program itself rather than of its use: the test harness
// fails the running test on any critical message of a "meridan." category.
Q_LOGGING_CATEGORY(lcControlNumbers, "meridan.ui.controls")

namespace {

// A page shown by its tab takes the focus into its first field as the
// keyboard reaches a field: an entry there has its text selected, so that
// typing replaces it.
void SelectEntryReached(const QTabWidget& sheet) {
    auto* entry = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const QWidget* page = sheet.currentWidget();
    if (entry && page && page->isAncestorOf(entry)) entry->selectAll();
}

}  // namespace

ControlSet::~ControlSet() = default;

template <typename W>
W* ControlSet::Add(int feq, ControlKind kind, W* widget, const Binding& variable, const QString& picture) {
    auto control = std::make_unique<Control>(feq, kind, widget);
    if (variable.IsBound()) control->Bind(variable, picture);
    Control* added = Register(std::move(control));
    added->Display();
    return widget;
}

Control* ControlSet::Register(std::unique_ptr<Control> control) {
    const int feq = control->Feq();
    // The first control keeps its number: replacing it would leave every
    // operation on that number acting on the wrong widget without a sign.
    auto [slot, added] = controls_.try_emplace(feq, std::move(control));
    if (!added)
        qCCritical(lcControlNumbers, "Control number %d registered twice in window \"%s\"", feq,
                   qUtf8Printable(Owner() ? Owner()->window()->windowTitle() : QString()));
    else
        Registered(*slot->second);
    return slot->second.get();
}

void ControlSet::TakeBuddy(QWidget* widget) {
    if (pendingBuddy_) pendingBuddy_->setBuddy(widget);
    pendingBuddy_ = nullptr;
}

QLabel* ControlSet::Prompt(int feq, const QString& text) {
    auto* label = Add(feq, ControlKind::Prompt, new QLabel(text, Owner()));
    pendingBuddy_ = label;
    return label;
}

QLabel* ControlSet::String(int feq, const QString& text) {
    return Add(feq, ControlKind::String, new QLabel(text, Owner()));
}

QLabel* ControlSet::String(int feq, const Binding& variable, const QString& picture) {
    return Add(feq, ControlKind::String, new QLabel(Owner()), variable, picture);
}

QLineEdit* ControlSet::DisplayBox(int feq, const Binding& variable, const QString& picture) {
    auto* edit = new QLineEdit(Owner());
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return Add(feq, ControlKind::Display, edit, variable, picture);
}

// A control the user types into: typing marks it changed, and the prompt
// built just before it becomes its label.
template <typename W>
W* ControlSet::AddTyped(int feq, ControlKind kind, W* widget, const Binding& variable, const QString& picture) {
    Add(feq, kind, widget, variable, picture);
    Control* control = Find(feq);
    QObject::connect(widget, &W::textChanged, widget, [control] { control->MarkDirty(); });
    TakeBuddy(widget);
    return widget;
}

QLineEdit* ControlSet::Entry(int feq, const Binding& variable, const QString& picture) {
    return AddTyped(feq, ControlKind::Entry, new QLineEdit(Owner()), variable, picture);
}

QLineEdit* ControlSet::Password(int feq, const Binding& variable, const QString& picture) {
    auto* edit = new QLineEdit(Owner());
    edit->setEchoMode(QLineEdit::Password);
    return AddTyped(feq, ControlKind::Password, edit, variable, picture);
}

QPlainTextEdit* ControlSet::TextBox(int feq, const Binding& variable) {
    auto* text = new QPlainTextEdit(Owner());
    text->setTabChangesFocus(true);
    return AddTyped(feq, ControlKind::Text, text, variable);
}

QCheckBox* ControlSet::Check(int feq, const QString& caption, const Binding& variable,
                             const QString& checkedValue, const QString& uncheckedValue) {
    auto* check = new QCheckBox(caption, Owner());
    auto control = std::make_unique<Control>(feq, ControlKind::Check, check);
    control->SetCheckValues(checkedValue, uncheckedValue);
    if (variable.IsBound()) control->Bind(variable);
    Register(std::move(control))->Display();
    QObject::connect(check, &QCheckBox::clicked, check, [this, feq] { CommitAndAccept(feq); });
    pendingBuddy_ = nullptr;
    return check;
}

QGroupBox* ControlSet::Option(int feq, const QString& caption, const Binding& variable, Qt::Orientation orientation) {
    auto* group = new QGroupBox(caption, Owner());
    if (orientation == Qt::Vertical) new QVBoxLayout(group);
    else new QHBoxLayout(group);
    return Add(feq, ControlKind::Option, group, variable);
}

QRadioButton* ControlSet::Radio(int feq, int optionFeq, const QString& caption, const QString& value) {
    Control* option = Find(optionFeq);
    QWidget* group = option ? option->Widget() : Owner();
    auto* radio = new QRadioButton(caption, group);
    radio->setProperty(RadioValueProperty, value);
    if (group->layout()) group->layout()->addWidget(radio);
    Add(feq, ControlKind::Radio, radio);
    if (option) option->Display();
    QObject::connect(radio, &QRadioButton::clicked, radio, [this, optionFeq] {
        CommitAndAccept(optionFeq);
        PostEvent(Event::NewSelection, optionFeq);
    });
    return radio;
}

QComboBox* ControlSet::DropList(int feq, const Binding& variable, const DropItems& items) {
    auto* combo = new QComboBox(Owner());
    Add(feq, ControlKind::DropList, combo, variable);
    SetDropItems(feq, items);
    QObject::connect(combo, &QComboBox::activated, combo, [this, feq] {
        CommitAndAccept(feq);
        PostEvent(Event::NewSelection, feq);
    });
    TakeBuddy(combo);
    return combo;
}

void ControlSet::SetDropItems(int feq, const DropItems& items) {
    Control* control = Find(feq);
    auto* combo = control ? qobject_cast<QComboBox*>(control->Widget()) : nullptr;
    if (!combo) return;
    combo->clear();
    for (const auto& [text, value] : items) combo->addItem(text, value.isNull() ? text : value);
    control->Display();
}

QSpinBox* ControlSet::Spin(int feq, const Binding& variable, int minimum, int maximum, int step) {
    auto* spin = new QSpinBox(Owner());
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Add(feq, ControlKind::Spin, spin, variable);
    Control* control = Find(feq);
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [this, control, feq] {
        if (control->Displaying()) return;
        control->MarkDirty();
        PostEvent(Event::NewSelection, feq);
    });
    TakeBuddy(spin);
    return spin;
}

QPushButton* ControlSet::Button(int feq, const QString& caption, const QIcon& icon) {
    auto* button = new QPushButton(icon, caption, Owner());
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this, feq] { PostEvent(Event::Accepted, feq); });
    pendingBuddy_ = nullptr;
    return Add(feq, ControlKind::Button, button);
}

QLabel* ControlSet::Image(int feq, const QString& suitePath) {
    auto* label = new QLabel(Owner());
    label->setPixmap(ImageLocator::Load(suitePath));
    label->setScaledContents(true);
    return Add(feq, ControlKind::Image, label);
}

QWidget* ControlSet::Region(int feq, QWidget* over) {
    auto* area = new QWidget(over);
    auto* layout = over->layout() ? over->layout() : new QGridLayout(over);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    area->setCursor(Qt::PointingHandCursor);
    return Add(feq, ControlKind::Region, area);
}

QGroupBox* ControlSet::Group(int feq, const QString& caption) {
    return Add(feq, ControlKind::Group, new QGroupBox(caption, Owner()));
}

QTabWidget* ControlSet::Sheet(int feq) {
    auto* sheet = new QTabWidget(Owner());
    QObject::connect(sheet, &QTabWidget::currentChanged, sheet, [this, feq, sheet] {
        SelectEntryReached(*sheet);
        PostEvent(Event::NewSelection, feq);
    });
    return Add(feq, ControlKind::Sheet, sheet);
}

QWidget* ControlSet::Tab(int feq, int sheetFeq, const QString& caption) {
    Control* sheet = Find(sheetFeq);
    auto* tabs = sheet ? qobject_cast<QTabWidget*>(sheet->Widget()) : nullptr;
    auto* page = new QWidget(Owner());
    if (tabs) tabs->addTab(page, caption);
    return Add(feq, ControlKind::Tab, page);
}

QTableView* ControlSet::List(int feq) {
    auto* view = new QTableView(Owner());
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    List(feq, view);
    return view;
}

QAbstractItemView* ControlSet::List(int feq, QAbstractItemView* view) {
    view->setTabKeyNavigation(false);
    QObject::connect(view, &QAbstractItemView::doubleClicked, view, [this, feq] { PostEvent(Event::Accepted, feq); });
    TakeBuddy(view);
    return Add(feq, ControlKind::List, view);
}

void ControlSet::WatchListSelection(int feq) {
    Control* control = Find(feq);
    auto* view = control ? qobject_cast<QAbstractItemView*>(control->Widget()) : nullptr;
    if (!view || !view->selectionModel()) return;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, view,
                     [this, feq] { PostEvent(Event::NewSelection, feq); });
}

void ControlSet::SetDefault(int feq) {
    if (Control* old = Find(default_)) {
        if (auto* button = qobject_cast<QPushButton*>(old->Widget())) button->setDefault(false);
    }
    default_ = feq;
    if (Control* control = Find(feq)) {
        if (auto* button = qobject_cast<QPushButton*>(control->Widget())) button->setDefault(true);
    }
}

void ControlSet::CommitAndAccept(int feq) {
    if (Control* control = Find(feq)) control->Update();
    PostEvent(Event::Accepted, feq);
}

Control* ControlSet::Find(int feq) const {
    auto found = controls_.find(feq);
    return found == controls_.end() ? nullptr : found->second.get();
}

Control* ControlSet::ControlOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        for (const auto& [feq, control] : controls_) {
            if (control->Widget() == w && control->Kind() != ControlKind::Tab &&
                control->Kind() != ControlKind::Group && control->Kind() != ControlKind::Sheet)
                return control.get();
        }
        if (w->isWindow()) break;
    }
    return nullptr;
}

std::vector<Control*> ControlSet::Edited() const {
    std::vector<Control*> edited;
    for (const auto& [feq, control] : controls_) {
        if (control->IsEditable() && control->Dirty()) edited.push_back(control.get());
    }
    return edited;
}

void ControlSet::Hide(int feq) { if (Control* c = Find(feq)) c->Hide(); }
void ControlSet::Unhide(int feq) { if (Control* c = Find(feq)) c->Unhide(); }
bool ControlSet::Hidden(int feq) const { Control* c = Find(feq); return !c || c->Hidden(); }
void ControlSet::Enable(int feq) { if (Control* c = Find(feq)) c->Enable(); }
void ControlSet::Disable(int feq) { if (Control* c = Find(feq)) c->Disable(); }
void ControlSet::SetText(int feq, const QString& text) { if (Control* c = Find(feq)) c->SetText(text); }
QString ControlSet::TextOf(int feq) const { Control* c = Find(feq); return c ? c->Text() : QString(); }
void ControlSet::SetIcon(int feq, const QIcon& icon) { if (Control* c = Find(feq)) c->SetIcon(icon); }
void ControlSet::SetTooltip(int feq, const QString& tip) { if (Control* c = Find(feq)) c->SetTooltip(tip); }
void ControlSet::SetColor(int feq, std::uint32_t foreground, std::int64_t background) {
    if (Control* c = Find(feq)) c->SetColor(foreground, background);
}
void ControlSet::SetRange(int feq, const Decimal& low, const Decimal& high) {
    if (Control* c = Find(feq)) c->SetRange(low, high);
}
void ControlSet::Select(int feq) { if (Control* c = Find(feq)) c->Select(); }

void ControlSet::Display() {
    for (const auto& [feq, control] : controls_) Display(feq);
}

void ControlSet::Display(int feq) {
    Control* control = Find(feq);
    if (!control) return;
    // What the person typed and the window has not taken yet stays on the
    // screen: the value being typed, and one refused, to be mended, also
    // while the message that refuses it has the focus.
    if (!control->Dirty()) control->Display();
}

bool ControlSet::Update() {
    bool valid = true;
    for (const auto& [feq, control] : controls_) valid = control->Update() && valid;
    return valid;
}

bool ControlSet::Update(int feq) {
    Control* control = Find(feq);
    return !control || control->Update();
}

void ControlSet::Destroy(int feq) {
    Control* control = Find(feq);
    if (!control) return;
    if (QAction* action = control->Action()) {
        if (QMenu* menu = action->menu()) {
            for (QAction* item : menu->actions()) {
                for (const auto& [itemFeq, other] : controls_) {
                    if (other->Action() == item && itemFeq != feq) {
                        Destroy(itemFeq);
                        break;
                    }
                }
            }
            controls_.erase(feq);
            delete menu;
            return;
        }
        controls_.erase(feq);
        delete action;
        return;
    }
    QWidget* widget = control->Widget();
    controls_.erase(feq);
    if (widget) widget->deleteLater();
}
