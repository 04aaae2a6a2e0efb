// The portal's main window as a person meets it on a desktop (scripts/test
// runs these on Xvfb with a window manager): mouse clicks land where the
// person points, the focus moves as the desktop moves it, and the window
// stands where the desktop shows it.
#include "portal/Login.h"
#include "portal/Main_Administrativo.h"

#include "common/GlobalLibrary.h"
#include "common/data/FileManager.h"
#include "common/data/tables/SECUSUML.h"
#include "common/data/tables/VARDIRECTORIO.h"
#include "common/globals.h"
#include "common/testing/OnTheDesktop.h"
#include "common/testing/WorkstationTest.h"
#include "common/ui/WindowManager.h"
#include "portal/Update_DirectorioTLF.h"

#include <QScreen>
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
    }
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

// The window stands centred on the screen at one size whichever side panel
// it shows: opening a panel takes its room from the tiles, and every line of
// every tile stays whole and clear of the next.
TEST_F(MainPortalOnTheDesktop, APanelOpensInTheWindowAsItStandsCentred) {
    const auto centrada = [](WindowManager& w) {
        const QRect marco = w.Window().frameGeometry();
        const QRect pantalla = w.Window().screen()->availableGeometry();
        EXPECT_LE(std::abs(marco.center().x() - pantalla.center().x()), 1) << marco.x() << "," << marco.width();
        EXPECT_TRUE(pantalla.contains(marco));
    };
    QSize tamano;
    Script& s = user.When("Main_Administrativo").WaitActive().Do(centrada).Do([&tamano](WindowManager& w) {
        tamano = w.Window().frameGeometry().size();
    });
    for (int tile : {F::BtnAgenda, F::BtnContactos, F::BtnSms}) {
        s.Click(tile).Do(centrada).Do([&tamano, tile](WindowManager& w) {
            EXPECT_EQ(w.Window().frameGeometry().size(), tamano) << tile;
        });
    }
    s.Screenshot(QStringLiteral("portal_main_panel")).Do([](WindowManager& w) { w.End(); });
    Entra(QStringLiteral("ANA"), QStringLiteral("CLAVE1"));
    Main_Administrativo(LeeInstalacion());
}

// A user who may not use the accounting and payroll programs sees the
// administrative tile alone in its rows: its title and every line still
// show whole, one under the other, with a side panel open or not.
TEST_F(MainPortalOnTheDesktop, TheAdministrativeTileShowsEveryLineWholeWhenItStandsAlone) {
    SEC.CODUSER = "ANA";
    ASSERT_EQ(Access<SECUSUML>().Fetch(SECUSUML::KEYSEC01), Level::Benign);
    SEC.ACCNOMORU = 0;
    SEC.ACCCONTAB = 0;
    ASSERT_EQ(Access<SECUSUML>().Update(), Level::Benign);
    const auto enteras = [](WindowManager& w) {
        ::Window& v = w.Window();
        ASSERT_TRUE(v.Hidden(F::ImageNomina));
        const QRect tile = v.Find(F::ImageAdministrativo)->Widget()->geometry();
        QWidget* anterior = v.Find(F::TituloAdministrativo)->Widget();
        for (int linea = F::LineasAdministrativo; linea < F::LineasAdministrativo + 8; ++linea) {
            QWidget* texto = v.Find(linea)->Widget();
            EXPECT_GE(texto->height(), texto->sizeHint().height()) << linea;
            EXPECT_GT(texto->y(), anterior->geometry().bottom()) << linea;
            EXPECT_LE(texto->geometry().bottom(), tile.height()) << linea;
            anterior = texto;
        }
    };
    user.When("Main_Administrativo")
        .WaitActive()
        .Do(enteras)
        .Click(F::BtnContactos)
        .Do(enteras)
        .Screenshot(QStringLiteral("portal_main_tile_solo"))
        .Do([](WindowManager& w) { w.End(); });
    Entra(QStringLiteral("ANA"), QStringLiteral("CLAVE1"));
    Main_Administrativo(LeeInstalacion());
}

}  // namespace
