/*
 * Provides the fixture that gives each start-up test its own workstation. SetUp moves the process
 * into a temporary folder, opens a database there and installs the message responder; TearDown
 * undoes this in reverse. The code under test finds its files through the working folder and its
 * data through the current database, both process-wide.
 */
#pragma once
// A workstation for the start-up tests: a temporary working folder, a fresh
// SQLite company database in it, and the message responder, which records
// every message shown.
#include "common/data/Database.h"
#include "common/globals.h"
#include "common/testing/MessageResponder.h"
#include "front/startup/ClavesEstacion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The embedded company database of a working folder.
inline ConnectionSettings BaseDePrueba(const QString& carpeta) {
    ConnectionSettings ajustes;
    ajustes.database = QStringLiteral("prueba.db");
    ajustes.folder = carpeta;
    return ajustes;
}

// Visits the global behind each key of the loader's table and assigns it an empty value of its own
// type, so numbers become 0 and texts empty.
inline void LimpiaGlobalesEstacion() {
    for (const admin::ClaveEstacion& c : admin::ClavesEnOrdenDeLectura())
        std::visit([](auto* global) { *global = {}; }, c.global);
}

class EntornoEstacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta_.isValid());
        carpetaAnterior_ = QDir::currentPath();
        QDir::setCurrent(carpeta_.path());
        base_ = std::make_unique<Database>(BaseDePrueba(carpeta_.path()));
        ASSERT_TRUE(base_->Open());
        base_->MakeCurrent();
        mensajes_ = std::make_unique<MessageResponder>();
        GLO::RUTAPROG = QDir::currentPath();
    }
    void TearDown() override {
        // The database is closed before leaving the folder that holds its file, and the folder
        // itself is removed later, with the fixture's members.
        mensajes_.reset();
        base_.reset();
        QDir::setCurrent(carpetaAnterior_);
    }

    QString Carpeta() const { return QDir::currentPath(); }
    QString Ruta(const QString& archivo) const { return QDir(Carpeta()).filePath(archivo); }
    void EscribeArchivo(const QString& archivo, const QByteArray& contenido) {
        QFile f(Ruta(archivo));
        // A failed assertion returns from this helper only; the calling test goes on, marked as
        // failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QString LeeArchivo(const QString& archivo) const {
        QFile f(Ruta(archivo));
        // A file that cannot be opened reads as an empty text, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    Database& Base() { return *base_; }
    const std::vector<ShownMessage>& Mensajes() const { return mensajes_->Messages(); }

private:
    QTemporaryDir carpeta_;
    QString carpetaAnterior_;
    std::unique_ptr<Database> base_;
    std::unique_ptr<MessageResponder> mensajes_;
};
