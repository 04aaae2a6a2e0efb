#include "common/data/TableDef.h"

#include "common/data/Dictionary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Dictionary, EveryTableHasAnIdentityAndUniqueNames) {
    QSet<QString> names, prefixes;
    for (const TableDef* t : AllTables()) {
        EXPECT_NO_THROW(t->Identity()) << t->Name().toStdString();
        EXPECT_FALSE(names.contains(t->Name())) << t->Name().toStdString();
        EXPECT_FALSE(prefixes.contains(t->Prefix())) << t->Prefix().toStdString();
        names.insert(t->Name());
        prefixes.insert(t->Prefix());
    }
    EXPECT_NE(FindTable(QStringLiteral("secusuml")), nullptr);
}

TEST(Dictionary, TheUsersTableFollowsTheSharedRecordLayout) {
    const TableDef& def = SECUSUML::Def();
    struct Expected {
        const char* name;
        FieldKind kind;
        int length;
        int places;
    };
    const Expected cases[] = {
        {"CODUSER", FieldKind::Text, 10, 0},     {"DESCRIP", FieldKind::Text, 60, 0},
        {"CLAVE", FieldKind::Text, 10, 0},       {"CLAVEANT", FieldKind::Text, 8, 0},
        {"FECHACLAVE", FieldKind::Integer, 4, 0}, {"PORMAXDESPAR", FieldKind::Decimal, 5, 2},
        {"CLIRAPMTOCREDI", FieldKind::Decimal, 15, 2}, {"NIVELPERFIL", FieldKind::Integer, 1, 0},
    };
    for (const Expected& e : cases) {
        const int i = def.FieldIndex(QString::fromLatin1(e.name));
        ASSERT_GE(i, 0) << e.name;
        EXPECT_EQ(def.Fields()[i].kind, e.kind) << e.name;
        EXPECT_EQ(def.Fields()[i].length, e.length) << e.name;
        EXPECT_EQ(def.Fields()[i].places, e.places) << e.name;
    }
    // Record order: the previous password sits between the reports right and the expiry flag.
    EXPECT_EQ(def.FieldIndex(QStringLiteral("CLAVEANT")), def.FieldIndex(QStringLiteral("ACCREPORTES")) + 1);
    EXPECT_EQ(def.FieldIndex(QStringLiteral("VENCE")), def.FieldIndex(QStringLiteral("CLAVEANT")) + 1);
    EXPECT_EQ(def.Fields().front().name, QStringLiteral("CODUSER"));
    EXPECT_EQ(def.Fields().back().name, QStringLiteral("ACTIVARCOMORT2"));
    EXPECT_EQ(&ASECUSUML::Buffer(), &ASEC);
    EXPECT_NE(static_cast<SECUSUML*>(&ASEC), &SEC);
}

TEST(Dictionary, NonUniqueKeysAreOrderedByTheIdentityAfterTheirFields) {
    const TableDef& def = SECUSUML::Def();
    const std::vector<int> order = def.OrderFields(*def.FindKey(QStringLiteral("KEYSEC02")));
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(def.Fields()[order[0]].name, QStringLiteral("DESCRIP"));
    EXPECT_EQ(def.Fields()[order[1]].name, QStringLiteral("CODUSER"));
}

// A record with a field of every kind, reached through its description.
struct TSTKINDS {
    using Record = TSTKINDS;
    CString<6> CODE;
    String<4> PADDED;
    Byte SMALL = 0;
    Short MIDDLE = 0;
    Long WHOLE = 0;
    Dec<7, 3> AMOUNT;

    static const TableDef& Def() {
        static const TableDef def = TableDef::Of<TSTKINDS>("TSTKINDS", "KND")
                                        .Field("CODE", &TSTKINDS::CODE)
                                        .Field("PADDED", &TSTKINDS::PADDED)
                                        .Field("SMALL", &TSTKINDS::SMALL)
                                        .Field("MIDDLE", &TSTKINDS::MIDDLE)
                                        .Field("WHOLE", &TSTKINDS::WHOLE)
                                        .Field("AMOUNT", &TSTKINDS::AMOUNT)
                                        .Key("KEYKND01", {"CODE"}, KeyKind::Unique);
        return def;
    }
};

// Each field's value set through the description is the value its member
// holds, and reads back the same way through every form, at the bounds of
// its type: the units a field gives back without a record are those the
// member gives.
TEST(Dictionary, FieldsAreReachedThroughTheDescriptionAsTheirMembersHoldThem) {
    const TableDef& def = TSTKINDS::Def();
    const auto field = [&def](const char* name) -> const FieldDef& {
        return def.Fields()[def.FieldIndex(QString::fromLatin1(name))];
    };
    TSTKINDS r;
    field("CODE").setUtf8(&r, "ABCDEFG  ");
    EXPECT_EQ(r.CODE.Str(), "ABCDE");
    EXPECT_EQ(field("CODE").text(&r), "ABCDE");
    field("PADDED").setUtf8(&r, "z ");
    EXPECT_EQ(r.PADDED.Str(), "z   ");
    field("PADDED").set(&r, QStringLiteral("xy"));
    EXPECT_EQ(r.PADDED.Str(), "xy  ");
    EXPECT_EQ(field("PADDED").get(&r), QVariant(QStringLiteral("xy")));

    struct Case { const char* name; qlonglong units; qlonglong held; };
    const Case cases[] = {
        {"SMALL", 255, 255},          {"SMALL", 256, 0},
        {"MIDDLE", 32767, 32767},     {"MIDDLE", 32768, -32768},
        {"WHOLE", 2147483647, 2147483647}, {"WHOLE", -2147483648LL, -2147483648LL},
        {"AMOUNT", 9999999, 9999999}, {"AMOUNT", -1, -1},
    };
    for (const Case& c : cases) {
        const FieldDef& f = field(c.name);
        f.setUnits(&r, c.units);
        EXPECT_EQ(f.units(&r), c.held) << c.name << " " << c.units;
        EXPECT_EQ(f.get(&r), QVariant(c.held)) << c.name << " " << c.units;
        EXPECT_EQ(f.heldUnits(c.units), QVariant(c.held)) << c.name << " " << c.units;
        f.set(&r, QVariant(c.units));
        EXPECT_EQ(f.units(&r), c.held) << c.name << " " << c.units;
    }
    EXPECT_EQ(r.SMALL, 0);
    EXPECT_EQ(r.MIDDLE, -32768);
    EXPECT_EQ(r.AMOUNT.ToString(), "-0.001");
}

TEST(Dictionary, ValidationFlagsAnAmountTooWideForItsColumn) {
    SEC = SECUSUML{};
    auto files = Access<SECUSUML>();
    EXPECT_EQ(files.ValidateRecord(), 0);
    SEC.PORMAXDESPAR = *Decimal::Parse(QStringLiteral("1234.5"));   // DECIMAL(5,2) holds 999.99
    const int field = SECUSUML::Def().FieldIndex(QStringLiteral("PORMAXDESPAR")) + 1;
    EXPECT_EQ(files.ValidateField(field), field);
    EXPECT_EQ(files.ValidateRecord(), field);
}

TEST(Dictionary, NamesThatCouldCarrySqlAreRefused) {
    struct Bad {
        Long X = 0;
    };
    EXPECT_THROW(TableDef(TableDef::Of<Bad>("BAD", "B").Field("X; DROP TABLE", &Bad::X)), std::logic_error);
    EXPECT_THROW(TableDef(TableDef::Of<Bad>("BAD", "B").Field("X", &Bad::X).Key("K", {"Y"}, KeyKind::Unique)),
                 std::logic_error);
    // A letter first, then letters, digits and underscores: nothing else.
    const struct {
        const char* name;   // UTF-8
        bool valid;
    } names[] = {
        {"A", true},      {"z", true},      {"A1", true},      {"A_B", true},   {"Za9_", true},
        {"", false},      {"1A", false},    {"_A", false},     {"A B", false},  {"A-B", false},
        {"A;", false},    {"A\n", false},   {"\nA", false},    {"AÑO", false},  {"[A", false},
        {"A`", false},    {"A{", false},    {"@A", false},     {"A'", false},   {"A.B", false},
        {"A/", false},    {"A:", false},    {"A0Z9az", true},
    };
    for (const auto& n : names) {
        const QString name = QString::fromUtf8(n.name);
        if (n.valid) {
            EXPECT_NO_THROW(TableDef(name, QStringLiteral("P"))) << n.name;
            EXPECT_NO_THROW(TableDef(QStringLiteral("T"), name)) << n.name;
        } else {
            EXPECT_THROW(TableDef(name, QStringLiteral("P")), std::logic_error) << n.name;
            EXPECT_THROW(TableDef(QStringLiteral("T"), name), std::logic_error) << n.name;
        }
    }
}

// A column name the database would take for one already declared is a
// dictionary fault, found when the table is declared.
TEST(Dictionary, AFieldDeclaredTwiceInAnyLetterCaseIsRefused) {
    const struct {
        const char* first;
        const char* second;
        bool refused;
    } cases[] = {
        {"NOMBRE", "NOMBRE", true},  {"NOMBRE", "nombre", true},  {"Cod_1", "cOD_1", true},
        {"NOMBRE", "NOMBRE1", false}, {"NOMBRE", "NOMBR", false},  {"A_1", "A_2", false},
        {"A1", "Q1", false},          {"A_", "A0", false},          {"Z9", "z9", true},
    };
    for (const auto& c : cases) {
        TableDef def(QStringLiteral("T"), QStringLiteral("P"));
        FieldDef first, second;
        first.name = QString::fromLatin1(c.first);
        second.name = QString::fromLatin1(c.second);
        def.AddField(first);
        if (c.refused)
            EXPECT_THROW(def.AddField(second), std::logic_error) << c.first << " " << c.second;
        else
            EXPECT_NO_THROW(def.AddField(second)) << c.first << " " << c.second;
    }
}

TEST(Dictionary, FieldsAndKeysAreFoundByNameInAnyLetterCaseAndByNoOtherName) {
    const TableDef& def = SECUSUML::Def();
    const int index = def.FieldIndex(QStringLiteral("CODUSER"));
    ASSERT_GE(index, 0);
    EXPECT_EQ(def.Fields()[index].name, "CODUSER");
    for (const char* same : {"coduser", "CodUser", "cODUSEr"}) EXPECT_EQ(def.FieldIndex(QString::fromLatin1(same)), index);
    for (const char* other : {"CODUSE", "CODUSERX", " CODUSER", "CODUSER ", ""})
        EXPECT_EQ(def.FieldIndex(QString::fromLatin1(other)), -1) << other;
    const KeyDef* key = def.FindKey(QStringLiteral("KEYSEC02"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->name, "KEYSEC02");
    for (const char* same : {"keysec02", "KeySec02"}) EXPECT_EQ(def.FindKey(QString::fromLatin1(same)), key) << same;
    for (const char* other : {"KEYSEC0", "KEYSEC02 ", "KEYSEC99", ""})
        EXPECT_EQ(def.FindKey(QString::fromLatin1(other)), nullptr) << other;
}

}  // namespace
