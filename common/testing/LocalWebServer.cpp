/*
 * Accepts connections through Qt signals and answers each from the table of pages, looked up by
 * path. Every step runs as a slot on the event loop, so the pages and the request list need no
 * lock.
 */
#include "common/testing/LocalWebServer.h"

#include <QTcpSocket>
#include <QUrl>

LocalWebServer::LocalWebServer() {
    // No port is given, so the system picks a free one, which Address() reads back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LocalWebServer::Address(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

// Answers once the request's head is complete; one request per connection.
void LocalWebServer::Answer(QTcpSocket* socket) {
    // The head may arrive in several pieces. Peeking leaves the bytes in the socket until the
    // blank line is there, and the property stops later data from being answered again.
    if (socket->property("answered").toBool() || !socket->peek(socket->bytesAvailable()).contains("\r\n\r\n")) return;
    socket->setProperty("answered", true);
    // "GET /mapa?x=1 HTTP/1.1" gives the target "/mapa?x=1", which is recorded whole, while the
    // page is looked up under "/mapa".
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    requests_ << target;
    const auto page = pages_.constFind(QUrl(target).path());
    const QByteArray body = page != pages_.constEnd() ? *page : QByteArray("<html><body>no encontrada</body></html>");
    const QByteArray status = page != pages_.constEnd() ? "200 OK" : "404 Not Found";
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Qt sends the pending bytes before it closes, and the disconnected signal then deletes the
    // socket.
    socket->disconnectFromHost();
}
