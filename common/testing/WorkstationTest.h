#pragma once
// A workstation for window tests: besides what every window test has (a
// scripted user, a message responder, manual timers, a standing clock), a
// temporary working folder that holds Meridan.ini and a fresh embedded
// company database, current for the whole test.
#include "common/data/Database.h"
#include "common/testing/WindowTest.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class WorkstationTest : public WindowTest {
protected:
    WorkstationTest();
    ~WorkstationTest() override;

    QString Folder() const { return folder_.path(); }
    QString PathOf(const QString& file) const;
    // Writes one key of the working folder's Meridan.ini.
    void SetStation(const QString& section, const QString& key, const QString& value);
    // Company record 1 with a name and a fiscal number.
    void AddCompany(const QString& name = QStringLiteral("Comercial Los Andes, C.A."),
                    const QString& fiscalNumber = QStringLiteral("J-30123456-7"));
    // A user with a password and every right of the administrative program.
    void AddUser(const QString& code, const QString& password, const QString& name = QStringLiteral("Usuario"));
    Database& Base() { return *database_; }

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    std::unique_ptr<Database> database_;
};
