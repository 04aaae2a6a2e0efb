// The portal's main window as a person meets it on a desktop (scripts/test
// runs these on Xvfb with a window manager): mouse clicks land where the
// person points, the focus moves as the desktop moves it, and the window
// stands where the desktop shows it.
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "portal/Update_DirectorioTLF.h"

#include <QTableView>
#include <QTest>
#include <QWindow>

using namespace portal;

namespace {

namespace F = portal::Main_AdministrativoFeq;
namespace L = portal::LoginFeq;
namespace C = portal::Update_DirectorioTLFFeq;

class MainPortalOnTheDesktop : public WorkstationTest {
protected:
    MainPortalOnTheDesktop() {
        AddCompany();
        AddUser(QStringLiteral("ANA"), QStringLiteral("CLAVE1"), QStringLiteral("Ana Pérez"));
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoA"), QStringLiteral("PRUEBA_A"));
        SetStation(QStringLiteral("Instalacion"), QStringLiteral("CodigoB"), QStringLiteral("PRUEBA_B"));
        DCT::DRIVER_MYSQL = QString();
        DCT::LANGUAGE = 0;
    }
    ~MainPortalOnTheDesktop() override { GLO::CODUSER = ""; }
    void SetUp() override { SkipUnlessOnARealDesktop(); }

    // The user and the password typed as a person does, and a click on
    // "Iniciar sesión".
    void Entra(const QString& usuario, const QString& clave) {
        user.When("Login").WaitActive().TypeKeys(usuario).Key(Qt::Key_Tab).TypeKeys(clave).Click(L::IniciarSesion);
    }

    static void Contacto(const QString& usuario, const QString& nombre) {
        VARDIRECTORIO fila;
        fila.CODUSER = usuario;
        fila.NOMBREDIR = nombre;
        ASSERT_EQ(Access(fila).Insert(), Level::Benign);
    }

    static QTableView* Lista(WindowManager& w, int feq) {
        return qobject_cast<QTableView*>(w.Window().Find(feq)->Widget());
    }

    // A click on the row that shows `texto` in the list's first column.
    static Script::Step ClickEnLaFila(int feq, const QString& texto) {
        return [feq, texto](WindowManager& w) {
            QTableView* lista = Lista(w, feq);
            for (int fila = 0; fila < lista->model()->rowCount(); ++fila) {
                const QModelIndex celda = lista->model()->index(fila, 0);
                if (celda.data().toString().trimmed() != texto) continue;
                const QPoint punto = lista->viewport()->mapTo(&w.Window(), lista->visualRect(celda).center());
                QTest::mouseClick(w.Window().windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
                return;
            }
            ADD_FAILURE() << "no row shows " << texto.toStdString();
        };
    }

    static std::string Resaltada(WindowManager& w, int feq) {
        return Lista(w, feq)->currentIndex().siblingAtColumn(0).data().toString().trimmed().toStdString();
    }
};

// The search moves the list only while the person searches: a click on a
// row, which takes the focus from the search, chooses the row clicked, and
// the buttons then act on it. Back in the search, Tab finds by name again.
TEST_F(MainPortalOnTheDesktop, AClickOnARowAfterASearchChoosesThatRow) {
    Contacto(QStringLiteral("ANA"), QStringLiteral("Andrés Bello"));
    Contacto(QStringLiteral("ANA"), QStringLiteral("Zoila Pérez"));
    Entra(QStringLiteral("ANA"), QStringLiteral("CLAVE1"));
    user.When("Main_Administrativo")
        .WaitActive()
        .Click(F::BtnContactos)
        .Click(F::Buscar)
        .TypeKeys(QStringLiteral("Zo"))
        .Do(ClickEnLaFila(F::ListContactos, QStringLiteral("Andrés Bello")))
        .Do([](WindowManager& w) {
            EXPECT_TRUE(w.Window().HasFocus(F::ListContactos));
            EXPECT_EQ(Resaltada(w, F::ListContactos), "Andrés Bello");
        })
        .Click(F::DeleteContacto)
        .Click(F::Buscar)
        .TypeKeys(QStringLiteral("i"))
        .Key(Qt::Key_Tab)
        .Do([](WindowManager& w) { EXPECT_EQ(Resaltada(w, F::ListContactos), "Zoila Pérez"); })
        .Do([](WindowManager& w) { w.End(); });
    user.When("Update_DirectorioTLF")
        .WaitActive()
        .Do([](WindowManager& w) { EXPECT_EQ(w.Window().TextOf(C::Nombre).trimmed().toStdString(), "Andrés Bello"); })
        .Click(C::Cancelar);
    Main_Administrativo(LeeInstalacion());
    EXPECT_EQ(user.OpenedWindows(), (QStringList{"Login", "Main_Administrativo", "Update_DirectorioTLF"}));
}

}  // namespace
