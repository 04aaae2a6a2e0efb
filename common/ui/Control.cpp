#include "common/ui/Control.h"

#include "common/picture/Picture.h"
#include "common/ui/Colors.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// The sheet a tab page belongs to (the page sits inside the sheet's stack).
QTabWidget* SheetOf(QWidget* page) {
    for (QWidget* up = page ? page->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* sheet = qobject_cast<QTabWidget*>(up)) return sheet;
    }
    return nullptr;
}

// Puts in front every tab whose page holds `widget`: the focus cannot rest
// on a field the person does not see, and the desktop hands it to the first
// field in sight when the window is next activated.
void BringItsTabsForward(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto* sheet = qobject_cast<QTabWidget*>(up);
        if (!sheet) continue;
        for (int tab = 0; tab < sheet->count(); ++tab)
            if (sheet->widget(tab)->isAncestorOf(widget)) sheet->setCurrentIndex(tab);
    }
}

// The radio buttons of a group box, in the order they were added.
QList<QRadioButton*> RadiosOf(QWidget* option) {
    return option->findChildren<QRadioButton*>();
}

// Setting an entry's text drops its selection and puts the cursor at the
// end. The window shows its variables again after every event, the arrival
// in a field included, so the same text is left as it stands; and the entry
// with the window's focus whose whole text was selected (reached by the
// keyboard, not typed in yet) shows a new value whole-selected too, so that
// typing still replaces it. Any other entry shows a text longer than itself
// from its beginning, as it was typed, not from its end.
void ShowInEntry(QLineEdit* edit, const QString& text) {
    if (edit->text() == text) return;
    const bool focused = edit->window()->focusWidget() == edit;
    const bool replacing = focused && edit->selectedText() == edit->text();
    edit->setText(text);
    if (replacing) edit->selectAll();
    else if (!focused) edit->setCursorPosition(0);
}

}  // namespace

Control::Control(int feq, ControlKind kind, QWidget* widget) : feq_(feq), kind_(kind), widget_(widget) {}
Control::Control(int feq, ControlKind kind, QAction* action) : feq_(feq), kind_(kind), action_(action) {}

bool Control::IsEditable() const {
    return kind_ == ControlKind::Entry || kind_ == ControlKind::Password || kind_ == ControlKind::Text ||
           kind_ == ControlKind::Spin;
}

void Control::Bind(const Binding& binding, const QString& picture) {
    binding_ = binding;
    picture_ = picture;
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        // An entry takes no more than its picture shows: a text is cut there,
        // and a number shown whole in its width is typed in no more.
        int limit = binding.Capacity();
        if (Picture::IsTextPicture(picture) || Picture::IsNumberPicture(picture)) {
            const int width = Picture::PictureWidth(picture);
            if (width > 0 && (limit == 0 || width < limit)) limit = width;
        }
        if (limit > 0) edit->setMaxLength(limit);
        if (Picture::IsNumberPicture(picture)) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void Control::SetRange(const Decimal& low, const Decimal& high) { range_ = std::pair(low, high); }

// A picture without a minus sign shows no negative numbers: a minus typed
// there has no meaning (an exchange factor, a rate, an amount).
bool Control::Admits(const Decimal& number) const {
    if (number.IsNegative() && !Picture::Parse(picture_).leadingMinus) return false;
    return !range_ || (number >= range_->first && number <= range_->second);
}

QString Control::RefusalText() const {
    switch (Picture::KindOf(picture_)) {
    case Picture::Kind::Date: return QStringLiteral("La fecha indicada no es válida.");
    case Picture::Kind::Time: return QStringLiteral("La hora indicada no es válida.");
    default: break;
    }
    const auto number = Picture::ReadNumber(picture_, Text());
    if (number && range_)
        return QStringLiteral("El número indicado debe estar entre %1 y %2.")
            .arg(range_->first.ToString(), range_->second.ToString());
    if (number && number->IsNegative()) return QStringLiteral("El número indicado no puede ser negativo.");
    return QStringLiteral("El número indicado no es válido.");
}

void Control::SetCheckValues(const QString& checked, const QString& unchecked) {
    checked_ = checked;
    unchecked_ = unchecked;
}

bool Control::Hidden() const {
    if (action_) return !action_->isVisible();
    if (kind_ == ControlKind::Tab) {
        QTabWidget* sheet = SheetOf(widget_);
        return sheet && !sheet->isTabVisible(sheet->indexOf(widget_));
    }
    return widget_ && widget_->isHidden();
}

void Control::SetVisible(bool visible) {
    if (action_) {
        action_->setVisible(visible);
    } else if (kind_ == ControlKind::Tab) {
        if (QTabWidget* sheet = SheetOf(widget_)) sheet->setTabVisible(sheet->indexOf(widget_), visible);
    } else if (widget_) {
        widget_->setVisible(visible);
    }
}

bool Control::Enabled() const {
    if (action_) return action_->isEnabled();
    return widget_ && widget_->isEnabled();
}

void Control::SetEnabled(bool enabled) {
    if (action_) action_->setEnabled(enabled);
    else if (widget_) widget_->setEnabled(enabled);
}

void Control::SetText(const QString& text) {
    if (action_) {
        action_->setText(text);
        return;
    }
    if (kind_ == ControlKind::Tab) {
        if (QTabWidget* sheet = SheetOf(widget_)) sheet->setTabText(sheet->indexOf(widget_), text);
        return;
    }
    displaying_ = true;
    ShowText(text);
    displaying_ = false;
}

void Control::ShowText(const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget_)) label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) ShowInEntry(edit, text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_)) plain->setPlainText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) button->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget_)) combo->setCurrentIndex(combo->findText(text));
    else if (auto* spin = qobject_cast<QSpinBox*>(widget_)) spin->setValue(text.trimmed().toInt());
    else if (auto* group = qobject_cast<QGroupBox*>(widget_)) group->setTitle(text);
    else if (widget_) widget_->setWindowTitle(text);
}

QString Control::Text() const {
    if (action_) return action_->text();
    if (kind_ == ControlKind::Tab) {
        QTabWidget* sheet = SheetOf(widget_);
        return sheet ? sheet->tabText(sheet->indexOf(widget_)) : QString();
    }
    if (auto* label = qobject_cast<QLabel*>(widget_)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget_)) return plain->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->currentText();
    if (auto* spin = qobject_cast<QSpinBox*>(widget_)) return spin->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget_)) return group->title();
    return widget_ ? widget_->windowTitle() : QString();
}

void Control::SetIcon(const QIcon& icon) {
    if (action_) action_->setIcon(icon);
    else if (kind_ == ControlKind::Tab) {
        if (QTabWidget* sheet = SheetOf(widget_)) sheet->setTabIcon(sheet->indexOf(widget_), icon);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) button->setIcon(icon);
    else if (auto* label = qobject_cast<QLabel*>(widget_)) label->setPixmap(icon.pixmap(label->size()));
}

void Control::SetTooltip(const QString& tip) {
    if (action_) action_->setToolTip(tip);
    else if (widget_) widget_->setToolTip(tip);
}

void Control::SetColor(std::uint32_t foreground, std::int64_t background) {
    if (!widget_) return;
    QPalette palette = widget_->palette();
    const QColor text = RuntimeColor(foreground);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    if (background >= 0) {
        const QColor back = RuntimeColor(static_cast<std::uint32_t>(background));
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Button, back);
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(palette);
}

void Control::Select() {
    if (kind_ == ControlKind::Tab) {
        if (QTabWidget* sheet = SheetOf(widget_)) sheet->setCurrentWidget(widget_);
        return;
    }
    if (!widget_) return;
    BringItsTabsForward(widget_);
    // Reached as an Alt letter reaches it, with its text selected so that
    // typing replaces it: an entry that has the focus already, or sits in a
    // window not yet active, gets no focus event to select it by.
    widget_->setFocus(Qt::ShortcutFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget_)) spin->selectAll();
}

QString Control::Shown() const {
    switch (Picture::KindOf(picture_)) {
    case Picture::Kind::Number: return Picture::FormatNumber(picture_, binding_.Number()).trimmed();
    case Picture::Kind::Date: return Picture::FormatDate(picture_, static_cast<Long>(binding_.Number().Truncated()));
    case Picture::Kind::Time: return Picture::FormatTime(picture_, static_cast<Long>(binding_.Number().Truncated()));
    case Picture::Kind::Text: return Clip(Picture::FormatText(picture_, binding_.Text()));
    case Picture::Kind::Invalid: break;
    }
    return Clip(binding_.Text());
}

bool Control::Holds(const QString& value) const {
    if (binding_.IsNumeric()) return binding_.Number() == Decimal::FromText(value);
    return CompareText(binding_.Text(), value) == 0;
}

void Control::Store(const QString& value) {
    if (binding_.IsNumeric()) binding_.SetNumber(Decimal::FromText(value));
    else binding_.SetText(value);
}

void Control::Display() {
    if (!binding_.IsBound() || !widget_) return;
    displaying_ = true;
    switch (kind_) {
    case ControlKind::Check:
        static_cast<QAbstractButton*>(widget_.data())->setChecked(Holds(checked_));
        break;
    case ControlKind::Option:
        for (QRadioButton* radio : RadiosOf(widget_)) radio->setChecked(Holds(radio->property(RadioValueProperty).toString()));
        break;
    case ControlKind::DropList: {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        for (int i = 0; i < combo->count(); ++i) {
            if (Holds(combo->itemData(i).toString())) combo->setCurrentIndex(i);
        }
        break;
    }
    case ControlKind::Spin:
        static_cast<QSpinBox*>(widget_.data())->setValue(static_cast<int>(binding_.Number().Truncated()));
        break;
    default:
        ShowText(Shown());
        break;
    }
    dirty_ = false;
    displaying_ = false;
}

bool Control::UpdateEntry() {
    const QString shown = Text();
    switch (Picture::KindOf(picture_)) {
    case Picture::Kind::Number: {
        const auto number = Picture::ReadNumber(picture_, shown);
        if (!number || !Admits(*number)) return false;
        const Decimal before = binding_.Number();
        binding_.SetNumber(*number);
        // A number its variable cannot hold (300 in a byte) is refused rather
        // than stored cut to the variable's width.
        if (binding_.Number().Truncated() != number->Truncated()) {
            binding_.SetNumber(before);
            return false;
        }
        break;
    }
    case Picture::Kind::Date:
        if (auto date = Picture::ReadDate(picture_, shown)) binding_.SetNumber(Decimal(*date));
        else return false;
        break;
    case Picture::Kind::Time:
        if (auto time = Picture::ReadTime(picture_, shown)) binding_.SetNumber(Decimal(*time));
        else return false;
        break;
    case Picture::Kind::Text: binding_.SetText(Picture::ReadText(picture_, shown)); break;
    case Picture::Kind::Invalid: Store(shown); break;
    }
    return true;
}

bool Control::Update() {
    if (!binding_.IsBound() || !widget_) return true;
    bool valid = true;
    switch (kind_) {
    // What the window itself shows of its variable is never refused: a
    // number wider than its picture shows as "#" and stays as it was.
    case ControlKind::Entry:
    case ControlKind::Password: valid = UpdateEntry() || Text() == Shown(); break;
    case ControlKind::Text: binding_.SetText(Text()); break;
    case ControlKind::Check:
        Store(static_cast<QAbstractButton*>(widget_.data())->isChecked() ? checked_ : unchecked_);
        break;
    case ControlKind::Option:
        for (QRadioButton* radio : RadiosOf(widget_)) {
            if (radio->isChecked()) Store(radio->property(RadioValueProperty).toString());
        }
        break;
    case ControlKind::DropList: {
        auto* combo = static_cast<QComboBox*>(widget_.data());
        if (combo->currentIndex() >= 0) Store(combo->currentData().toString());
        break;
    }
    case ControlKind::Spin:
        binding_.SetNumber(Decimal(static_cast<QSpinBox*>(widget_.data())->value()));
        break;
    default: break;
    }
    if (valid) dirty_ = false;
    return valid;
}
