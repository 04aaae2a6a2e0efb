#include "common/ui/FormManager.h"

#include "common/testing/OnTheDesktop.h"
#include "common/testing/WindowTest.h"
#include "common/testing/XDesktop.h"
#include "common/ui/Events.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/ui/ListTestWindows.h"

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <thread>

namespace {

using namespace zonaform;

class FormManagerTest : public WindowTest {
protected:
    FormManagerTest() : server_(Backend::SQLite), db_(server_.Make()) {
        EXPECT_TRUE(db_->Open({&TSTZONAS::Def()})) << LastErrorDetail().toStdString();
        db_->MakeCurrent();
        AddZone("A01", "Occidente", "Zulia", 1);
        ZNA = TSTZONAS{};
    }

    // The caller's part: the row in the buffer, read the way a list reads it.
    static void ReadZone(const QString& code) {
        ZNA = TSTZONAS{};
        ZNA.CODIGO = code;
        ASSERT_EQ(Access<TSTZONAS>().Fetch(TSTZONAS::KEYZON01), Level::Benign);
    }
    // Runs the form the way a list does: request in, response out.
    static int RunForm(ZonaForm& form, int request) {
        GLOBALREQUEST = request;
        GLOBALRESPONSE = RequestCancelled;
        form.Run();
        return GLOBALRESPONSE;
    }
    static QLineEdit* EntryOf(WindowManager& w, int feq) {
        return qobject_cast<QLineEdit*>(w.Window().Find(feq)->Widget());
    }
    static bool HasFocus(WindowManager& w, int feq) {
        return QApplication::focusWidget() == w.Window().Find(feq)->Widget();
    }
    static TSTZONAS Stored(const QString& code) {
        TSTZONAS row;
        row.CODIGO = code;
        EXPECT_EQ(Access<TSTZONAS>(row).Fetch(TSTZONAS::KEYZON01), Level::Benign) << code.toStdString();
        return row;
    }

    TestDatabase server_;
    std::unique_ptr<Database> db_;
};

TEST_F(FormManagerTest, TheTitleTellsTheRequestAndTheGlobalsAreClearedOnOpening) {
    struct Case {
        int request;
        QString title;
    };
    const std::vector<Case> cases = {
        {InsertRecord, "Zona - Agregando registro"},
        {ChangeRecord, "Zona - Modificando registro"},
        {DeleteRecord, "Zona - Borrando registro"},
        {ViewRecord, "Zona - Viendo registro"},
    };
    for (const Case& c : cases) {
        ReadZone("A01");
        ZonaForm form;
        user.When("Zonas_Frm")
            .Do([c](WindowManager& w) {
                EXPECT_EQ(w.Window().Title(), c.title);
                EXPECT_EQ(w.Request(), c.request);
                EXPECT_EQ(GLOBALREQUEST, NoRequest);
                EXPECT_EQ(GLOBALRESPONSE, 0);
            })
            .Press(FEQ_CANCEL);
        EXPECT_EQ(RunForm(form, c.request), RequestCancelled) << c.title.toStdString();
    }
}

TEST_F(FormManagerTest, AFormMayNameItsOwnTitleForARequest) {
    ZonaForm form;
    form.setUp = [](ZonaForm& f) { f.SetRequestTitle(InsertRecord, "Agregando"); };
    user.When("Zonas_Frm").Do([](WindowManager& w) { EXPECT_EQ(w.Window().Title(), "Agregando"); }).Press(FEQ_CANCEL);
    RunForm(form, InsertRecord);
}

class FormManagerOnTheDesktop : public FormManagerTest {
protected:
    void SetUp() override { SkipUnlessOnARealDesktop(); }
};

// The title bar shows the form's title for its request; where that title is
// empty, the bar stays empty: the desktop never names the form after the
// program, which it is not.
TEST_F(FormManagerOnTheDesktop, TheTitleBarShowsTheRequestsTitleAndNothingWhenItIsEmpty) {
    const struct {
        const char* title;   // nullptr: the layer's own title for the request
        QString shown;
    } cases[] = {
        {nullptr, "Zona - Borrando registro"},
        {"", ""},
    };
    for (const auto& c : cases) {
        ReadZone("A01");
        ZonaForm form;
        if (c.title) form.setUp = [&c](ZonaForm& f) { f.SetRequestTitle(DeleteRecord, QString::fromUtf8(c.title)); };
        user.When("Zonas_Frm")
            .WaitActive()
            .Do([&c](WindowManager& w) {
                EXPECT_EQ(w.Window().Title(), c.shown);
                EXPECT_EQ(XDesktop::TitleBar(w.Window()).trimmed(), c.shown);
            })
            .Press(FEQ_CANCEL);
        RunForm(form, DeleteRecord);
    }
}

TEST_F(FormManagerTest, ARequestTheFormDoesNotAllowIsRefusedWithoutShowingTheWindow) {
    struct Case {
        int request;
        QString text;
    };
    const std::vector<Case> cases = {
        {InsertRecord, "Este procedimiento no permite agregar registros."},
        {ChangeRecord, "Este procedimiento no permite modificar registros."},
        {DeleteRecord, "Este procedimiento no permite borrar registros."},
    };
    for (const Case& c : cases) {
        messages.Clear();
        ReadZone("A01");
        ZonaForm form;
        form.setUp = [c](ZonaForm& f) { f.Disallow(c.request); };
        EXPECT_EQ(RunForm(form, c.request), RequestCancelled);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages().front().text, c.text);
        EXPECT_EQ(messages.Messages().front().caption, "Mensaje de Error");
        EXPECT_EQ(GLOBALREQUEST, NoRequest);
    }
    EXPECT_TRUE(user.OpenedWindows().isEmpty());
    EXPECT_EQ(Access<TSTZONAS>().Records(), 1);
}

TEST_F(FormManagerTest, ViewShowsTheRecordReadOnlyAndOkOnlyCloses) {
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) {
            EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), "Occidente");
            for (int feq : {FEQ_CODIGO, FEQ_NOMBRE, FEQ_COMISION}) EXPECT_TRUE(EntryOf(w, feq)->isReadOnly()) << feq;
        })
        .Focus(FEQ_NOMBRE)
        .Key(QKeyCombination(Qt::CTRL | Qt::Key_H))   // no history while viewing
        .Press(FEQ_OK);
    EXPECT_EQ(RunForm(form, ViewRecord), RequestCancelled);
    EXPECT_EQ(ZNA.NOMBRE, "Occidente");
    EXPECT_EQ(Stored("A01").NOMBRE, "Occidente");
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(FormManagerTest, InsertStartsFromAClearedRecordAndAnswersCompletedOnceWritten) {
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), ""); })
        .Type(FEQ_CODIGO, "B02")
        .Type(FEQ_NOMBRE, "Capital")
        .Type(FEQ_COMISION, "12.50")
        .Press(FEQ_OK);
    EXPECT_EQ(RunForm(form, InsertRecord), RequestCompleted);
    const TSTZONAS stored = Stored("B02");
    EXPECT_EQ(stored.NOMBRE, "Capital");
    EXPECT_EQ(stored.COMISION, Decimal::FromText("12.50"));
    EXPECT_EQ(ZNA.CODIGO, "B02");   // the buffer holds the record written
}

TEST_F(FormManagerTest, AFailedCheckTellsTheUserOnceSelectsTheFieldAndKeepsTheWindowOpen) {
    ZonaForm form;
    user.When("Zonas_Frm")
        .Type(FEQ_NOMBRE, "Capital")
        .Press(FEQ_OK)
        .Do([this](WindowManager& w) {
            // The form's own check, run again on OK for every field.
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().back().text, "No ha indicado el código");
            EXPECT_EQ(messages.Messages().back().caption, "Mensaje de Advertencia");
            EXPECT_TRUE(HasFocus(w, FEQ_CODIGO));
            EXPECT_FALSE(w.Ending());
        })
        .Type(FEQ_CODIGO, "B02")
        .Type(FEQ_COMISION, "1234.50")   // the field holds at most 999.99
        .Press(FEQ_OK)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 2u);
            EXPECT_EQ(messages.Messages().back().text, "El valor indicado no es válido para este campo.");
            EXPECT_TRUE(HasFocus(w, FEQ_COMISION));
            EXPECT_FALSE(w.Ending());
            EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), "Capital");
        })
        .Type(FEQ_COMISION, "999.99")
        .Press(FEQ_OK);
    EXPECT_EQ(RunForm(form, InsertRecord), RequestCompleted);
    EXPECT_EQ(messages.Messages().size(), 2u);
    EXPECT_EQ(Stored("B02").COMISION, Decimal::FromText("999.99"));
}

TEST_F(FormManagerTest, AWriteTheDatabaseRefusesIsToldInTheWindowsWordsAndLosesNothing) {
    ZonaForm form;
    form.setUp = [](ZonaForm& f) { f.SetWriteErrorText(InsertRecord, "Error grabando la zona. Error: "); };
    user.When("Zonas_Frm")
        .Type(FEQ_CODIGO, "a01")   // the code exists, in other letters
        .Type(FEQ_NOMBRE, "Repetida")
        .Press(FEQ_OK)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().text, "Error grabando la zona. Error: " + ErrorText(40));
            EXPECT_EQ(messages.Messages().front().icon, Icon::Stop);
            EXPECT_FALSE(w.Ending());
            EXPECT_EQ(w.Window().TextOf(FEQ_CODIGO), "a01");
            EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), "Repetida");
        })
        .Press(FEQ_CANCEL);
    EXPECT_EQ(RunForm(form, InsertRecord), RequestCancelled);
    EXPECT_EQ(Access<TSTZONAS>().Records(), 1);
    EXPECT_EQ(Stored("A01").NOMBRE, "Occidente");
}

TEST_F(FormManagerTest, ACancelledChangeGivesTheBufferBackAsItWas) {
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm").Type(FEQ_NOMBRE, "Otra cosa").Focus(FEQ_COMISION).Press(FEQ_CANCEL);
    EXPECT_EQ(RunForm(form, ChangeRecord), RequestCancelled);
    EXPECT_EQ(ZNA.NOMBRE, "Occidente");
    EXPECT_EQ(Stored("A01").NOMBRE, "Occidente");
}

TEST_F(FormManagerTest, DeleteAsksFirstAndNoKeepsTheRecordAndTheWindow) {
    messages.AnswerCaption("Mensaje de Confirmación", Button::No);
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm")
        .Do([](WindowManager& w) { EXPECT_TRUE(EntryOf(w, FEQ_NOMBRE)->isReadOnly()); })
        .Press(FEQ_OK)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().defaultButton, Button::No);
            EXPECT_FALSE(w.Ending());
        })
        .Press(FEQ_CANCEL);
    EXPECT_EQ(RunForm(form, DeleteRecord), RequestCancelled);
    EXPECT_EQ(Access<TSTZONAS>().Records(), 1);
}

TEST_F(FormManagerTest, DeleteAnsweredYesRemovesTheRecord) {
    messages.AnswerCaption("Mensaje de Confirmación", Button::Yes);
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm").Press(FEQ_OK);
    EXPECT_EQ(RunForm(form, DeleteRecord), RequestCompleted);
    EXPECT_EQ(Access<TSTZONAS>().Records(), 0);
}

TEST_F(FormManagerTest, CtrlHPutsBackTheFieldsValueInTheLastRecordThisFormSaved) {
    const QString name = QStringLiteral("Zonas_Frm_Historia");
    const auto ctrlH = QKeyCombination(Qt::CTRL | Qt::Key_H);
    {
        ZonaForm form(name);
        user.When(name)
            .Type(FEQ_NOMBRE, "algo")
            .Key(ctrlH)   // nothing saved yet: the empty value
            .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), ""); })
            .Type(FEQ_CODIGO, "N01")
            .Type(FEQ_NOMBRE, "Zona Norte")
            .Type(FEQ_COMISION, "3.25")
            .Press(FEQ_OK);
        ASSERT_EQ(RunForm(form, InsertRecord), RequestCompleted);
    }
    {
        ZonaForm form(name);
        user.When(name)
            .Type(FEQ_NOMBRE, "Zona Sur")
            .Key(ctrlH)
            .Do([](WindowManager& w) {
                EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), "Zona Norte");
                EXPECT_EQ(w.Window().TextOf(FEQ_CODIGO), "");   // only the focused field
            })
            .Focus(FEQ_COMISION)
            .Key(ctrlH)
            .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(FEQ_COMISION), "3.25"); })
            .Type(FEQ_CODIGO, "N02")
            .Press(FEQ_OK);
        ASSERT_EQ(RunForm(form, InsertRecord), RequestCompleted);
        EXPECT_EQ(Stored("N02").NOMBRE, "Zona Norte");
        EXPECT_EQ(Stored("N02").COMISION, Decimal::FromText("3.25"));
    }
    {
        ZonaForm other(QStringLiteral("Otra_Frm_Historia"));   // another form has its own history
        user.When("Otra_Frm_Historia")
            .Focus(FEQ_NOMBRE)
            .Key(ctrlH)
            .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), ""); })
            .Press(FEQ_CANCEL);
        RunForm(other, InsertRecord);
    }
}

// Another station, on its own connection, changes zone `code` while the form is open.
void ChangeZoneElsewhere(const QString& code, const std::function<void(TSTZONAS&)>& change) {
    std::thread other([&] {
        TSTZONAS row;
        row.CODIGO = code;
        ASSERT_EQ(Access<TSTZONAS>(row).Fetch(TSTZONAS::KEYZON01), Level::Benign);
        change(row);
        ASSERT_EQ(Access<TSTZONAS>(row).Update(), Level::Benign);
    });
    other.join();
}

TEST_F(FormManagerTest, AChangeWritesOnlyWhatWasEditedAndKeepsWhatAnotherStationChanged) {
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm")
        .Do([](WindowManager&) {
            ChangeZoneElsewhere("A01", [](TSTZONAS& z) {
                z.GRUPO = z.GRUPO + 1;
                z.REGION = "Lara";
            });
        })
        .Type(FEQ_NOMBRE, "Occidente Norte")
        .Press(FEQ_OK);
    EXPECT_EQ(RunForm(form, ChangeRecord), RequestCompleted);
    EXPECT_TRUE(messages.Messages().empty());
    const TSTZONAS stored = Stored("A01");
    EXPECT_EQ(stored.NOMBRE, "Occidente Norte");
    EXPECT_EQ(stored.GRUPO, 2);
    EXPECT_EQ(stored.REGION, "Lara");
    EXPECT_EQ(ZNA.GRUPO, 2);   // the caller's buffer holds the row as it now stands
}

TEST_F(FormManagerTest, AChangeOfAFieldAnotherStationAlsoChangedIsRefusedAndKeepsTheWindow) {
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm")
        .Do([](WindowManager&) { ChangeZoneElsewhere("A01", [](TSTZONAS& z) { z.NOMBRE = "Occidente Sur"; }); })
        .Type(FEQ_NOMBRE, "Occidente Norte")
        .Type(FEQ_COMISION, "5.00")
        .Press(FEQ_OK)
        .Do([this](WindowManager& w) {
            ASSERT_EQ(messages.Messages().size(), 1u);
            EXPECT_EQ(messages.Messages().front().text,
                      "Error modificando registro. Error: El registro fue modificado desde otra terminal");
            EXPECT_FALSE(w.Ending());
            EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), "Occidente Norte");
        })
        .Press(FEQ_CANCEL);
    EXPECT_EQ(RunForm(form, ChangeRecord), RequestCancelled);
    const TSTZONAS stored = Stored("A01");
    EXPECT_EQ(stored.NOMBRE, "Occidente Sur");
    EXPECT_EQ(stored.COMISION, Decimal::FromText("0.00"));
}

TEST_F(FormManagerTest, AChangeWithNothingEditedWritesNothing) {
    ReadZone("A01");
    ZonaForm form;
    user.When("Zonas_Frm")
        .Do([](WindowManager&) { ChangeZoneElsewhere("A01", [](TSTZONAS& z) { z.NOMBRE = "Occidente Sur"; }); })
        .Focus(FEQ_COMISION)
        .Press(FEQ_OK);
    EXPECT_EQ(RunForm(form, ChangeRecord), RequestCompleted);
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(Stored("A01").NOMBRE, "Occidente Sur");
}

}  // namespace
