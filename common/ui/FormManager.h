#pragma once
// The window manager of record forms: a window that adds, changes, deletes
// or shows one record of a table, as its caller asked in GLOBALREQUEST.
//
//   class ZonasFrm final : public FormManager {
//   public:
//       ZonasFrm() : FormManager(ZON) {}
//   private:
//       Level Init() override {
//           SetProcedureName("Zonas_Frm");
//           Window().SetTitle("Actualizando zona");
//           ... Window().Entry(FEQ_CODIGO, ZON.CODIGO, "@s4"), OK and Cancel buttons ...
//           SetOkControl(FEQ_OK);
//           SetCancelControl(FEQ_CANCEL);
//           return FormManager::Init();   // takes the request, prepares the record
//       }
//       Level TakeAccepted(int feq) override {
//           if (feq == FEQ_CODIGO && ZON.CODIGO.Blank()) return Refuse(FEQ_CODIGO, "No ha indicado el código");
//           return FormManager::TakeAccepted(feq);
//       }
//   };
//   void Zonas_Frm() { ZonasFrm().Run(); }
//
// On opening it takes its request and clears GLOBALREQUEST and
// GLOBALRESPONSE; a request the form does not allow is refused with the
// error manager's message and the window never shows. An insert starts
// from a cleared record; a change or delete edits the buffer as the caller
// left it (a list re-reads the row into it first, so the update is checked
// against it). The title tells the request. Viewing and deleting show the
// fields read-only; OK then only closes, or deletes after asking. OK takes
// the screen into the record, accepts every field again in tab order (the
// dictionary's rule and the form's own checks: one that fails keeps the
// window open on its field) and writes through the table's file manager (a
// change writes only the fields edited, checked against them as found); a
// write the database refuses is told in the window's words and the window
// stays open with everything the user typed. A required field left blank
// stops the write with the form's own message. Ctrl+H puts back into the
// focused field its value in the last record this form saved in this run
// (never into a password entry).
// On closing GLOBALRESPONSE holds completed or cancelled; a form that did
// not complete gives the buffer back as it found it.
#include "common/ui/Message.h"
#include "common/ui/RecordHandle.h"
#include "common/ui/WindowManager.h"

#include <QKeyCombination>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>

class Control;

class FormManager : public WindowManager {
public:
    template <class T>
    explicit FormManager(T& record, Database* db = nullptr) : table_(record, db) {}

    const RecordHandle& Table() const { return table_; }
    // Viewing or deleting: the fields are not for editing.
    bool ReadOnly() const;

protected:
    Level Init() override;
    void Open() override;
    Level Kill() override;
    Level TakeWindowEvent() override;
    Level TakeAccepted(int feq) override;
    Level TakeCompleted() override;

    // A request this form refuses (InsertRecord, ChangeRecord, DeleteRecord, ViewRecord).
    void Disallow(int request) { disallowed_.insert(request); }
    // The whole title while the form runs with `request`, in place of
    // "<window title> - <request's text>".
    void SetRequestTitle(int request, const QString& title) { titles_[request] = title; }
    // The text before the runtime's error text when a write fails, in the
    // window's own words ("Error grabando la zona. Error: ").
    void SetWriteErrorText(int request, const QString& text) { writeErrors_[request] = text; }
    // A field the record cannot be written without (its key, its name): at
    // "OK" a blank one gets `message` and the focus.
    void Require(int feq, const QString& message) { required_[feq] = message; }
    // The history key and the controls it serves (all fields unless named).
    void SetHistoryKey(QKeyCombination key) { historyKey_ = key.toCombined(); }
    void SetHistoryFields(std::initializer_list<int> feqs) { historyFields_ = feqs; }
    // What belongs with the record (its copies in other tables): written
    // after the record, in one transaction with it. A step that fails tells
    // the user and answers a level other than Benign: the record's write is
    // undone with it and the window stays open as the user left it.
    void SetAfterWrite(std::function<Level()> step) { afterWrite_ = std::move(step); }
    // What must happen once the user has confirmed and before the record is
    // written (telling an outside service), outside the write's transaction.
    void SetBeforeWrite(std::function<void()> step) { beforeWrite_ = std::move(step); }
    // Viewing or deleting, the keyboard waits on OK rather than on a field
    // that only looks open to typing.
    void KeyboardOnOkWhenReadOnly() { keyboardOnOk_ = true; }
    // True while "OK" accepts every field again before the write.
    bool AcceptingAll() const { return accepting_; }
    // A check that failed: tells the user, selects the control and answers
    // the level that keeps the window open.
    Level Refuse(int feq, const QString& text, const QString& caption = QStringLiteral("Mensaje de Advertencia"),
                 Icon icon = Icon::Exclamation);

private:
    void Lock();
    std::vector<Control*> FieldsInTabOrder();
    int FieldOf(const Control& control) const;
    Level CheckRequired(int feq);
    Level CheckDictionary(int feq);
    Level AcceptAll();
    Level Write();
    Level WriteTogether();
    void ReadAgainAsFound();
    Level UpdateEdited(FileEngine& file);
    void RestoreFromHistory();
    QString HistoryName();
    QString TitleFor(const QString& own) const;

    RecordHandle table_;
    std::set<int> disallowed_;
    std::map<int, QString> titles_;
    std::map<int, QString> writeErrors_;
    std::map<int, QString> required_;
    int historyKey_ = QKeyCombination(Qt::CTRL | Qt::Key_H).toCombined();
    std::set<int> historyFields_;
    std::function<Level()> afterWrite_;
    std::function<void()> beforeWrite_;
    RecordHandle::Values found_;   // the buffer as the form found it
    bool keyboardOnOk_ = false;    // read-only, the focus goes to OK
    bool accepting_ = false;       // accepting every field at completion
    bool justRefused_ = false;     // a check failed in the events being handled now
};
