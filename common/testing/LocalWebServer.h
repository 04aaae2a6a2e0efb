#pragma once
// A web server on the loopback address for tests of the embedded browser:
// it answers each path it was given a page for with that page (whatever the
// query after it), anything else with 404, and keeps the requests. It serves on the test's own event
// loop, so the test must serve events while the browser loads.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>

class LocalWebServer {
public:
    LocalWebServer();
    bool Listening() const { return server_.isListening(); }
    // "http://127.0.0.1:<port>" followed by `path` ("/mapa").
    QString Address(const QString& path) const;
    void Serve(const QString& path, const QByteArray& html) { pages_[path] = html; }
    // The paths asked for so far with their queries, as sent, in order.
    const QStringList& Requests() const { return requests_; }

private:
    void Answer(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QString, QByteArray> pages_;
    QStringList requests_;
};
