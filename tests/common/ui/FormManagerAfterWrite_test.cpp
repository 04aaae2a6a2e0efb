// A record form whose record has companions in other rows: the record and
// its companions are written together or not at all.
#include "common/ui/FormManager.h"

#include "common/testing/OtherProgram.h"
#include "common/testing/WindowTest.h"
#include "tests/common/data/TestDatabases.h"
#include "tests/common/ui/ListTestWindows.h"

#include <functional>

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

// Does `during` while the first message is on the screen, then lets the
// test's responder answer it.
class ActsWhileShown final : public MessagePresenter {
public:
    ActsWhileShown(MessageResponder& answers, std::function<void()> during)
        : answers_(answers), during_(std::move(during)) {
        Install(this);
    }
    ~ActsWhileShown() override { Install(&answers_); }
    int Present(const MessageRequest& request) override {
        if (during_) std::exchange(during_, {})();
        return answers_.Present(request);
    }

private:
    MessageResponder& answers_;
    std::function<void()> during_;
};

INSTANTIATE_TEST_SUITE_P(Databases, FormManagerAfterWriteTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

// A person reading the message of a write that failed holds no lock: the
// other program (a process of its own on the same database) adds the same
// zone meanwhile, without waiting for the message to be closed.
class FailedWriteMessageTest : public WindowTest, public ::testing::WithParamInterface<Backend> {};

TEST_P(FailedWriteMessageTest, IsReadWithTheDatabaseFree) {
    if (GetParam() == Backend::MariaDB && !MariaDbAvailable())
        GTEST_SKIP() << "MERIDAN_TEST_MARIADB_SOCKET is not set";
    const TestDatabase company(GetParam());
    // Forked before this process opens the database, as two programs are.
    OtherProgram otherProgram([settings = company.Settings()] {
        Database other(settings);
        return other.Open({&TSTZONAS::Def()}) && AddZone("B01", "Otra estación", {}, 0, &other) == Level::Benign;
    });
    const auto db = company.Make();
    ASSERT_TRUE(db->Open({&TSTZONAS::Def()}));
    db->MakeCurrent();

    bool otherWrote = false;
    const ActsWhileShown reading(messages, [&] { otherWrote = otherProgram.Run(); });
    user.When("Zonas_Frm").Type(FEQ_CODIGO, "B01").Type(FEQ_NOMBRE, "Oriente").Press(FEQ_OK).Press(FEQ_CANCEL);
    ZNA = TSTZONAS{};
    ZonaForm form;
    form.setUp = [](ZonaForm& f) {
        f.SetAfterWrite([] {
            Message(QStringLiteral("No se pudo grabar la compañera."), QStringLiteral("Mensaje de Error"), Icon::Stop);
            return Level::Notify;
        });
    };
    GLOBALREQUEST = InsertRecord;
    form.Run();
    EXPECT_EQ(GLOBALRESPONSE, RequestCancelled);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("No se pudo grabar la compañera."));
    EXPECT_TRUE(otherWrote) << "the other program waited on the form's write and gave up";
    TSTZONAS stored;
    stored.CODIGO = QStringLiteral("B01");
    ASSERT_EQ(Access(stored).Fetch(TSTZONAS::KEYZON01), Level::Benign);
    EXPECT_EQ(stored.NOMBRE.Str(), QStringLiteral("Otra estación"));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    ZNA = TSTZONAS{};
}

INSTANTIATE_TEST_SUITE_P(Databases, FailedWriteMessageTest, ::testing::Values(Backend::SQLite, Backend::MariaDB),
                         [](const auto& info) { return std::string(BackendName(info.param)); });

}  // namespace
