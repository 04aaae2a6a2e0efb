// A record form whose record has companions in other rows: the record and
// its companions are written together or not at all.
#include "common/ui/FormManager.h"

#include "common/testing/WindowTest.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/ui/ListTestWindows.h"

namespace {

using namespace zonaform;

class FormManagerAfterWriteTest : public WindowTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
            GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
        server_ = std::make_unique<TestDatabase>(GetParam());
        db_ = server_->Make();
        ASSERT_TRUE(db_->Open({&TSTZONAS::Def()}));
        db_->MakeCurrent();
        AddZone("A01", "Occidente", "Zulia", 1);
        messages.AnswerCaption(QStringLiteral("Mensaje de Confirmación"), Button::Yes);
    }
    void TearDown() override {
        db_.reset();
        server_.reset();
    }

    // The companion of a zone: a row "<code>-C" added, renamed and deleted
    // with it. It fails while `fallas` is above 0.
    Level Companion() {
        if (fallas > 0) {
            --fallas;
            return Level::Notify;
        }
        const QString code = ZNA.CODIGO.Str() + QStringLiteral("-C");
        if (request_ == InsertRecord) return AddZone(code, QStringLiteral("Compañera"));
        TSTZONAS row;
        row.CODIGO = code;
        if (Access(row).Fetch(TSTZONAS::KEYZON01) != Level::Benign) return Level::Notify;
        if (request_ == DeleteRecord) return Access(row).Delete();
        row.NOMBRE = ZNA.NOMBRE;
        return Access(row).Update();
    }
    int Run(int request, const QString& code = {}) {
        request_ = request;
        ZNA = TSTZONAS{};
        if (!code.isEmpty()) {
            ZNA.CODIGO = code;
            EXPECT_EQ(Access<TSTZONAS>().Fetch(TSTZONAS::KEYZON01), Level::Benign);
        }
        ZonaForm form;
        form.setUp = [this](ZonaForm& f) { f.SetAfterWrite([this] { return Companion(); }); };
        GLOBALREQUEST = request;
        form.Run();
        return GLOBALRESPONSE;
    }
    static std::optional<QString> Name(const QString& code) {
        TSTZONAS row;
        row.CODIGO = code;
        if (Access(row).TryFetch(TSTZONAS::KEYZON01) != Level::Benign) return std::nullopt;
        return row.NOMBRE.Str();
    }

    int fallas = 0;

private:
    int request_ = 0;
    std::unique_ptr<TestDatabase> server_;
    std::unique_ptr<Database> db_;
};

TEST_P(FormManagerAfterWriteTest, ARecordAndItsCompanionAreWrittenTogether) {
    user.When("Zonas_Frm").Type(FEQ_CODIGO, "B01").Type(FEQ_NOMBRE, "Oriente").Press(FEQ_OK);
    EXPECT_EQ(Run(InsertRecord), RequestCompleted);
    EXPECT_EQ(Name("B01"), "Oriente");
    EXPECT_EQ(Name("B01-C"), "Compañera");
}

TEST_P(FormManagerAfterWriteTest, ACompanionThatFailsUndoesTheRecordAndKeepsTheFormOpen) {
    fallas = 1;
    user.When("Zonas_Frm")
        .Type(FEQ_CODIGO, "B01")
        .Type(FEQ_NOMBRE, "Oriente")
        .Press(FEQ_OK)
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Ending());
            EXPECT_FALSE(Name("B01")) << "the record's own write is undone";
            EXPECT_EQ(w.Window().TextOf(FEQ_NOMBRE), "Oriente") << "what the user typed stays";
        })
        .Press(FEQ_CANCEL);
    EXPECT_EQ(Run(InsertRecord), RequestCancelled);
    EXPECT_FALSE(Name("B01"));
}

// The undone change and delete are tried again against the row as the form
// found it, so that the second attempt is not taken for another
// workstation's change.
TEST_P(FormManagerAfterWriteTest, AnUndoneChangeOrDeleteGoesThroughOnTheNextAttempt) {
    ASSERT_EQ(AddZone("A01-C", "Compañera"), Level::Benign);
    fallas = 1;
    user.When("Zonas_Frm").Type(FEQ_NOMBRE, "Occidente Norte").Press(FEQ_OK).Press(FEQ_OK);
    EXPECT_EQ(Run(ChangeRecord, "A01"), RequestCompleted);
    EXPECT_EQ(Name("A01"), "Occidente Norte");
    EXPECT_EQ(Name("A01-C"), "Occidente Norte");
    EXPECT_TRUE(messages.Messages().empty());

    fallas = 1;
    user.When("Zonas_Frm")
        .Press(FEQ_OK)
        .Do([](WindowManager& w) {
            EXPECT_FALSE(w.Ending());
            EXPECT_TRUE(Name("A01"));
            EXPECT_TRUE(Name("A01-C"));
        })
        .Press(FEQ_OK);
    EXPECT_EQ(Run(DeleteRecord, "A01"), RequestCompleted);
    EXPECT_FALSE(Name("A01"));
    EXPECT_FALSE(Name("A01-C"));
}

INSTANTIATE_TEST_SUITE_P(Databases, FormManagerAfterWriteTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
