#include "common/ui/FormManager.h"

#include "common/data/Errors.h"
#include "common/globals.h"
#include "common/ui/Events.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

const QString kErrorCaption = QStringLiteral("Mensaje de Error");

// The last record each form saved in this run, by the form's procedure name.
thread_local std::map<QString, RecordHandle::Values> savedRecords;

QString RequestText(int request) {
    switch (request) {
    case InsertRecord: return QStringLiteral("Agregando registro");
    case ChangeRecord: return QStringLiteral("Modificando registro");
    case DeleteRecord: return QStringLiteral("Borrando registro");
    case ViewRecord: return QStringLiteral("Viendo registro");
    default: return {};
    }
}

// The error manager's messages for a request a procedure does not allow.
QString RefusalText(int request) {
    switch (request) {
    case InsertRecord: return QStringLiteral("Este procedimiento no permite agregar registros.");
    case ChangeRecord: return QStringLiteral("Este procedimiento no permite modificar registros.");
    case DeleteRecord: return QStringLiteral("Este procedimiento no permite borrar registros.");
    default: return QStringLiteral("Este procedimiento no permite ver registros.");
    }
}

QString DefaultWriteError(int request) {
    switch (request) {
    case InsertRecord: return QStringLiteral("Error agregando registro. Error: ");
    case ChangeRecord: return QStringLiteral("Error modificando registro. Error: ");
    default: return QStringLiteral("Error borrando registro. Error: ");
    }
}

bool IsFormRequest(int request) {
    return request == InsertRecord || request == ChangeRecord || request == DeleteRecord || request == ViewRecord;
}

// Controls whose value the user gives, and so that the form checks and locks.
bool IsField(const Control& control) {
    switch (control.Kind()) {
    case ControlKind::Entry:
    case ControlKind::Password:
    case ControlKind::Text:
    case ControlKind::Check:
    case ControlKind::Option:
    case ControlKind::DropList:
    case ControlKind::Spin: return control.Bound().IsBound();
    default: return false;
    }
}

// A value of the field that differs from `value`, to see which control shows it.
FieldValue OtherValue(const FieldDef& field, const FieldValue& value) {
    if (field.kind == FieldKind::Text) return value.toString().isEmpty() ? QStringLiteral("X") : QString();
    return qlonglong(value.toLongLong() + 1);
}

}  // namespace

bool FormManager::ReadOnly() const { return Request() == ViewRecord || Request() == DeleteRecord; }

Level FormManager::Init() {
    if (const Level level = WindowManager::Init(); level != Level::Benign) return level;
    GLOBALREQUEST = NoRequest;
    GLOBALRESPONSE = 0;
    if (IsFormRequest(Request()) && disallowed_.count(Request())) {
        Message(RefusalText(Request()), kErrorCaption, Icon::Stop);
        return Level::Fatal;
    }
    if (!table_.Db()) {
        SetError(FileError::FileNotOpen, table_.Def().Name());
        return Level::Fatal;
    }
    found_ = table_.Get(table_.Buffer());
    if (Request() == InsertRecord) table_.Set(table_.Buffer(), table_.Blank());
    Window().Alert(historyKey_);
    Window().Display();
    return Level::Benign;
}

QString FormManager::TitleFor(const QString& own) const {
    if (auto found = titles_.find(Request()); found != titles_.end()) return found->second;
    const QString request = RequestText(Request());
    if (request.isEmpty()) return own;
    return own.isEmpty() ? request : own + QStringLiteral(" - ") + request;
}

void FormManager::Open() {
    Window().SetTitle(TitleFor(Window().Title()));
    if (ReadOnly()) Lock();
    WindowManager::Open();
}

// The fields show the record and take nothing: entries stay readable and
// selectable, on the window's colour so that none looks open to typing;
// choices are disabled.
void FormManager::Lock() {
    if (keyboardOnOk_ && OkControl() != 0) Select(OkControl());
    for (Control* control : FieldsInTabOrder()) {
        QWidget* widget = control->Widget();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setReadOnly(true);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) text->setReadOnly(true);
        else {
            control->Disable();
            continue;
        }
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        widget->setPalette(palette);
    }
}

std::vector<Control*> FormManager::FieldsInTabOrder() {
    std::vector<Control*> fields;
    QWidget* start = &Window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        Control* control = Window().ControlOf(w);
        if (control && IsField(*control) && std::find(fields.begin(), fields.end(), control) == fields.end())
            fields.push_back(control);
    }
    // Choices outside the focus chain (disabled ones) still belong to the form.
    for (QWidget* w : Window().findChildren<QWidget*>()) {
        Control* control = Window().ControlOf(w);
        if (control && IsField(*control) && std::find(fields.begin(), fields.end(), control) == fields.end())
            fields.push_back(control);
    }
    return fields;
}

// The field of the record that a control shows: bindings reach the buffer
// by reference, so the field whose change the control sees is its own.
int FormManager::FieldOf(const Control& control) const {
    const Binding& binding = control.Bound();
    if (!binding.IsBound()) return -1;
    const QString shown = binding.Text();
    const auto& fields = table_.Def().Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldValue kept = fields[i].get(table_.Buffer());
        fields[i].set(table_.Buffer(), OtherValue(fields[i], kept));
        const bool moved = binding.Text() != shown;
        fields[i].set(table_.Buffer(), kept);
        if (moved) return int(i);
    }
    return -1;
}

Level FormManager::Refuse(int feq, const QString& text, const QString& caption, Icon icon) {
    Message(text, caption, icon);
    // An OK pressed together with leaving the field (its click is already
    // queued behind the field's check) is not a second attempt: the user
    // has just been told what is wrong.
    justRefused_ = true;
    QTimer::singleShot(0, &Window(), [this] { justRefused_ = false; });
    Select(feq);
    return Level::Notify;
}

Level FormManager::CheckDictionary(int feq) {
    Control* control = Window().Find(feq);
    if (!control || !IsField(*control) || ReadOnly()) return Level::Benign;
    const int field = FieldOf(*control);
    if (field < 0 || table_.OnBuffer().ValidateField(field + 1) == 0) return Level::Benign;
    return Refuse(feq, QStringLiteral("El valor indicado no es válido para este campo."));
}

Level FormManager::CheckRequired(int feq) {
    const auto required = required_.find(feq);
    if (!accepting_ || required == required_.end()) return Level::Benign;
    const Control* control = Window().Find(feq);
    if (!control || !IsBlank(control->Bound().Text())) return Level::Benign;
    return Refuse(feq, required->second);
}

Level FormManager::TakeAccepted(int feq) {
    if (const Level level = CheckRequired(feq); level != Level::Benign) return level;
    if (const Level level = CheckDictionary(feq); level != Level::Benign) return level;
    return WindowManager::TakeAccepted(feq);
}

// Every field is accepted again, in tab order, so that each check runs on
// what is about to be written.
Level FormManager::AcceptAll() {
    accepting_ = true;
    Level level = Level::Benign;
    for (Control* control : FieldsInTabOrder()) {
        level = TakeAccepted(control->Feq());
        if (level != Level::Benign || Ending()) break;
    }
    accepting_ = false;
    return level;
}

Level FormManager::TakeCompleted() {
    if (accepting_) return Level::Benign;
    if (justRefused_) return Level::Notify;
    if (Request() == ViewRecord || !IsFormRequest(Request())) {
        SetResponse(RequestCancelled);
        End();
        return Level::Benign;
    }
    if (Request() == DeleteRecord) {
        const int answer = Message(QStringLiteral("¿Está seguro de que desea borrar este registro?"),
                                   QStringLiteral("Mensaje de Confirmación"), Icon::Question,
                                   Button::Yes | Button::No, Button::No);
        if (answer != Button::Yes) return Level::Notify;
    } else if (const Level level = AcceptAll(); level != Level::Benign || Ending()) {
        return Level::Notify;
    }
    if (beforeWrite_) beforeWrite_();
    if (const Level level = afterWrite_ ? WriteTogether() : Write(); level != Level::Benign) return level;
    if (Request() != DeleteRecord) savedRecords[HistoryName()] = table_.Get(table_.Buffer());
    return WindowManager::TakeCompleted();
}

Level FormManager::WriteTogether() {
    Database* db = table_.Db();
    if (!db->Begin()) {
        Message(QStringLiteral("Error iniciando la grabación. Error: ") + LastErrorText(), kErrorCaption, Icon::Stop);
        return Level::Notify;
    }
    // What the write tells is shown once the transaction has ended.
    HeldMessages told;
    if (const Level level = Write(); level != Level::Benign) {
        db->Rollback();
        return level;
    }
    if (afterWrite_() == Level::Benign) {
        if (db->Commit()) return Level::Benign;
        Message(QStringLiteral("Error confirmando la grabación. Error: ") + LastErrorText(), kErrorCaption,
                Icon::Stop);
    } else {
        db->Rollback();
    }
    ReadAgainAsFound();
    return Level::Notify;
}

// The undone write left the buffer remembering a row that was never kept;
// the row as the form found it is read again, so that the next attempt is
// checked against what the database holds, and the user's values go back.
void FormManager::ReadAgainAsFound() {
    if (Request() == InsertRecord) return;
    const RecordHandle::Values typed = table_.Get(table_.Buffer());
    table_.Set(table_.Scratch(), found_);
    table_.OnBuffer().Reget(table_.Scratch());
    table_.Set(table_.Buffer(), typed);
}

Level FormManager::Write() {
    FileEngine file = table_.OnBuffer();
    const int request = Request();
    const Level level = request == InsertRecord ? file.TryInsert()
                        : request == ChangeRecord ? UpdateEdited(file)
                                                  : file.TryDelete();
    if (level != Level::Benign) {
        const auto own = writeErrors_.find(request);
        const QString text = own != writeErrors_.end() ? own->second : DefaultWriteError(request);
        Message(text + LastErrorText(), kErrorCaption, Icon::Stop);
        return Level::Notify;
    }
    return Level::Benign;
}

// Only the fields edited here are written, checked against the record as
// found: other terminals keep their changes to the rest of the row.
Level FormManager::UpdateEdited(FileEngine& file) {
    table_.Set(table_.Scratch(), found_);
    return file.TryUpdateChanged(table_.Scratch());
}

QString FormManager::HistoryName() { return ProcedureName().isEmpty() ? Window().Title() : ProcedureName(); }

Level FormManager::TakeWindowEvent() {
    if (Event() == Event::AlertKey && Keycode() == historyKey_ && !ReadOnly()) RestoreFromHistory();
    return WindowManager::TakeWindowEvent();
}

// The value comes from the saved record through the control's own binding:
// the saved record is put in the buffer for a moment and the binding reads it.
void FormManager::RestoreFromHistory() {
    Control* control = Window().ControlOf(QApplication::focusWidget());
    if (!control || !IsField(*control)) return;
    // A password is never put back from another record: the history key
    // would hand one user's password to whoever saves the next record.
    if (control->Kind() == ControlKind::Password) return;
    if (!historyFields_.empty() && !historyFields_.count(control->Feq())) return;
    const auto saved = savedRecords.find(HistoryName());
    const RecordHandle::Values& history = saved != savedRecords.end() ? saved->second : table_.Blank();
    const RecordHandle::Values current = table_.Get(table_.Buffer());
    Binding binding = control->Bound();
    table_.Set(table_.Buffer(), history);
    const bool numeric = binding.IsNumeric();
    const QString text = binding.Text();
    const Decimal number = binding.Number();
    table_.Set(table_.Buffer(), current);
    if (numeric) binding.SetNumber(number);
    else binding.SetText(text);
    control->Display();
}

Level FormManager::Kill() {
    if (Response() != RequestCompleted && Opened()) table_.Set(table_.Buffer(), found_);
    GLOBALRESPONSE = Response() == RequestCompleted ? RequestCompleted : RequestCancelled;
    return WindowManager::Kill();
}
