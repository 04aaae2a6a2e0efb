#pragma once
// A workstation for the start-up tests: a temporary working folder, a fresh
// SQLite company database in it, and a message presenter that records every
// message and answers OK.
#include "common/data/Database.h"
#include "common/globals.h"
#include "common/ui/Message.h"
#include "front/startup/ClavesEstacion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class RegistroMensajes : public MessagePresenter {
public:
    int Present(const MessageRequest& request) override {
        mensajes.push_back(request);
        return Button::Ok;
    }
    std::vector<MessageRequest> mensajes;
};

// The embedded company database of a working folder.
inline ConnectionSettings BaseDePrueba(const QString& carpeta) {
    ConnectionSettings ajustes;
    ajustes.database = QStringLiteral("prueba.db");
    ajustes.folder = carpeta;
    return ajustes;
}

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
        MessagePresenter::Install(&mensajes_);
        LimpiaGlobalesEstacion();
        GLO::RUTAPROG = QDir::currentPath();
    }
    void TearDown() override {
        MessagePresenter::Install(nullptr);
        base_.reset();
        QDir::setCurrent(carpetaAnterior_);
    }

    QString Carpeta() const { return QDir::currentPath(); }
    QString Ruta(const QString& archivo) const { return QDir(Carpeta()).filePath(archivo); }
    void EscribeArchivo(const QString& archivo, const QByteArray& contenido) {
        QFile f(Ruta(archivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }
    QString LeeArchivo(const QString& archivo) const {
        QFile f(Ruta(archivo));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    Database& Base() { return *base_; }
    const std::vector<MessageRequest>& Mensajes() const { return mensajes_.mensajes; }

private:
    QTemporaryDir carpeta_;
    QString carpetaAnterior_;
    std::unique_ptr<Database> base_;
    RegistroMensajes mensajes_;
};
