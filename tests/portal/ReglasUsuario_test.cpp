/*
 * Checks the rules for a user's code, name and password, each of which returns either nothing or a
 * Reparo with the message and the field to go back to. The code rules run from a table through
 * Revisa, which picks the rule for each trigger. The editable flag separates a new user, whose
 * code is checked, from an existing one. No window or database is needed.
 */
#include "portal/ReglasUsuario.h"

#include <gtest/gtest.h>

using namespace portal;

namespace {

const QString kCorto = QStringLiteral("El usuario debe contener mínimo (4) caracteres.");
const QString kSinUsuario = QStringLiteral("No ha indicado el Usuario");
const QString kSinNombre = QStringLiteral("No ha indicado el nombre del usuario.");
const QString kClaveCorta = QStringLiteral("La clave debe contener mínimo (4) caracteres.");

// The position in this list is the trigger number printed when a row of the table fails.
enum class Momento { CodigoAceptado, LlegaAlNombre, LlegaALaClave };

// One row of the table. The name is used only by LlegaALaClave, and foco is not compared when the
// row is expected to pass.
struct Caso {
    Momento momento;
    const char* codigo;
    const char* nombre;
    QString texto;   // empty: passes
    CampoUsuario foco;
};

// Calls the rule that belongs to the row's trigger. Every enumerator returns inside the switch, so
// a new one needs its own case here, or its rows would come back as passing.
std::optional<Reparo> Revisa(const Caso& caso, bool editable) {
    const QString codigo = QString::fromUtf8(caso.codigo);
    switch (caso.momento) {
    case Momento::CodigoAceptado: return CodigoAceptado(codigo, editable);
    case Momento::LlegaAlNombre: return LlegaAlNombre(codigo, editable);
    case Momento::LlegaALaClave: return LlegaALaClave(codigo, QString::fromUtf8(caso.nombre), editable);
    }
    return std::nullopt;
}

TEST(ReglasUsuario, CodesOfNoneToFourCharactersAtEachTriggerOfANewUser) {
    // Four characters is the first length that passes. An empty code gets a message of its own
    // only on reaching the name; the other triggers call it too short. On reaching the password
    // the name is looked at first: with both empty the complaint is about the name, and the code's
    // turn comes once "Ana" is filled in.
    const Caso casos[] = {
        {Momento::CodigoAceptado, "", "", kCorto, CampoUsuario::Codigo},
        {Momento::CodigoAceptado, "a", "", kCorto, CampoUsuario::Codigo},
        {Momento::CodigoAceptado, "ab", "", kCorto, CampoUsuario::Codigo},
        {Momento::CodigoAceptado, "abc", "", kCorto, CampoUsuario::Codigo},
        {Momento::CodigoAceptado, "abcd", "", {}, {}},
        {Momento::LlegaAlNombre, "", "", kSinUsuario, CampoUsuario::Codigo},
        {Momento::LlegaAlNombre, "a", "", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaAlNombre, "ab", "", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaAlNombre, "abc", "", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaAlNombre, "abcd", "", {}, {}},
        {Momento::LlegaALaClave, "", "", kSinNombre, CampoUsuario::Nombre},
        {Momento::LlegaALaClave, "abcd", "", kSinNombre, CampoUsuario::Nombre},
        {Momento::LlegaALaClave, "", "Ana", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaALaClave, "a", "Ana", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaALaClave, "ab", "Ana", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaALaClave, "abc", "Ana", kCorto, CampoUsuario::Codigo},
        {Momento::LlegaALaClave, "abcd", "Ana", {}, {}},
    };
    for (const Caso& caso : casos) {
        // All rows share one test, so the trace tells which one failed, as in "abc / Ana at
        // trigger 2".
        SCOPED_TRACE(std::string(caso.codigo) + " / " + caso.nombre + " at trigger " +
                     std::to_string(int(caso.momento)));
        const auto reparo = Revisa(caso, true);
        if (caso.texto.isEmpty()) {
            EXPECT_FALSE(reparo.has_value());
            continue;
        }
        // Reading an empty optional below would be undefined, so a missing Reparo ends the test
        // here and the remaining rows are not tried.
        ASSERT_TRUE(reparo.has_value());
        EXPECT_EQ(reparo->texto, caso.texto);
        EXPECT_EQ(reparo->foco, caso.foco);
    }
}

// A user made by the administrative program may have a shorter code; the
// portal cannot change a code, so it does not hold it against him.
TEST(ReglasUsuario, AnExistingUsersCodeIsNotLookedAt) {
    // "ANA" has three characters and would be refused as too short if editable were true.
    EXPECT_FALSE(CodigoAceptado("ANA", false).has_value());
    EXPECT_FALSE(LlegaAlNombre("ANA", false).has_value());
    EXPECT_FALSE(LlegaALaClave("ANA", "Ana Pérez", false).has_value());
    // The name is still required of an existing user; only the check of the code is dropped.
    const auto sinNombre = LlegaALaClave("ANA", "", false);
    ASSERT_TRUE(sinNombre.has_value());
    EXPECT_EQ(sinNombre->texto, kSinNombre);
}

TEST(ReglasUsuario, PasswordsOfThreeAreRefusedAndOfFourAccepted) {
    const auto corta = ClaveAceptada("abc");
    ASSERT_TRUE(corta.has_value());
    EXPECT_EQ(corta->texto, kClaveCorta);
    EXPECT_EQ(corta->foco, CampoUsuario::Clave);
    EXPECT_TRUE(ClaveAceptada("   ").has_value()) << "blanks are no password";
    EXPECT_FALSE(ClaveAceptada("abcd").has_value());
    // Ten characters still pass; the test sets no upper limit beyond that.
    EXPECT_FALSE(ClaveAceptada("abcdefghij").has_value());
}

TEST(ReglasUsuario, NoUserIsStoredWithoutAName) {
    // A name of blanks counts as no name. Only the presence of a Reparo is checked here, not its
    // text or field.
    EXPECT_TRUE(NombreAlGrabar("  ").has_value());
    EXPECT_FALSE(NombreAlGrabar("Ana").has_value());
}

}  // namespace
