#include "common/testing/WorkstationTest.h"

#include "common/data/FileManager.h"
#include "common/data/tables/PARAMEML.h"
#include "common/data/tables/SECUSUML.h"
#include "common/globals.h"
#include "common/settings/IniFile.h"

#include <QDir>

WorkstationTest::WorkstationTest() {
    previousFolder_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    GLO::RUTAPROG = folder_.path();
    ConnectionSettings settings;
    settings.folder = folder_.path();
    database_ = std::make_unique<Database>(settings);
    EXPECT_TRUE(database_->Open());
    database_->MakeCurrent();
}

WorkstationTest::~WorkstationTest() {
    database_.reset();
    QDir::setCurrent(previousFolder_);
}

QString WorkstationTest::PathOf(const QString& file) const { return QDir(folder_.path()).filePath(file); }

void WorkstationTest::SetStation(const QString& section, const QString& key, const QString& value) {
    EXPECT_TRUE(IniFile(PathOf(QStringLiteral("Meridan.ini"))).Write(section, key, value));
}

void WorkstationTest::AddCompany(const QString& name, const QString& fiscalNumber) {
    PAR = PARAMEML();
    PAR.NUMEMPRESA = 1;
    PAR.NOMBRE = name;
    PAR.NUMFISCAL = fiscalNumber;
    PAR.FECCIERRE = DateOf(2024, 2, 29);
    EXPECT_EQ(Access<PARAMEML>().Insert(), Level::Benign);
}

void WorkstationTest::AddUser(const QString& code, const QString& password, const QString& name) {
    SEC = SECUSUML();
    for (const FieldDef& field : SECUSUML::Def().Fields())
        if (field.kind == FieldKind::Integer && field.length == 1) field.set(&SEC, qlonglong(1));
    SEC.SOLOFAC = 0;
    SEC.FACTIPPOS = 0;
    SEC.VENCE = 0;
    SEC.CODUSER = code;
    SEC.DESCRIP = name;
    SEC.CLAVE = password;
    EXPECT_EQ(Access<SECUSUML>().Insert(), Level::Benign);
}
